#pragma once

#include "platform/base/Rect.h"
#include "platform/base/Ref.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vector.h"
#include "platform/scene/EventTouch.h"

#include <map>

namespace platform {

class Touch;

enum class ResolutionPolicy {
    // The design width fills the frame and the design height follows the frame's aspect,
    // down to the height of the widest aspect, 16:9. A wider frame shows that design
    // area whole, centred between black bands at the sides.
    FIXED_WIDTH,
};

// Bits of the GL context the application asks for.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

// The view the director draws into: the frame in pixels, the design resolution, and
// the entry point of input, which it turns into events for the event dispatcher.
class GLView : public Ref {
public:
    static constexpr int MAX_TOUCHES = 10;

    ~GLView() override;

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static const GLContextAttrs& getGLContextAttrs();

    virtual bool isOpenGLReady() { return false; }
    virtual void swapBuffers() {}
    virtual void pollEvents() {}
    // Asks the view to close; the runner stops when it sees isEnded().
    virtual void end() { _ended = true; }
    bool isEnded() const { return _ended; }

    // While the director runs a scene on this view, the scene keeps the design size it
    // was laid out for, shown whole and centred in the new frame; the next scene built
    // is laid out for the new frame (layOutForFrame).
    virtual void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }
    // Under FIXED_WIDTH the design size becomes
    // width × max(ceil(frameH × width / frameW), ceil(width × 9 / 16)).
    virtual void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // Called when a scene is built: the design size follows the current frame.
    void layOutForFrame();
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    const Size& getVisibleSize() const { return _designSize; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    // Design units to frame-buffer pixels.
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Where the design area is drawn, in frame pixels from the bottom-left; the rest of
    // the frame is bands.
    const Rect& getViewport() const { return _viewport; }
    // A frame pixel position, from the top-left, in design units from the bottom-left.
    Vec2 frameToDesign(const Vec2& framePoint) const;

    // A touch phase at a design point (origin bottom-left). Up to MAX_TOUCHES at once;
    // phases of unknown touches and a began of an active one are ignored.
    void handleTouch(TouchPhase phase, int id, const Vec2& designPoint);
    void handleKey(int keyCode, bool pressed);
    // Cancels every active touch, e.g. when the window loses focus.
    void cancelAllTouches();

protected:
    GLView() = default;

private:
    bool holdsRunningLayout() const;
    void updateViewport();

    Size _frameSize;
    Size _requestedDesignSize;
    Size _designSize;
    ResolutionPolicy _policy = ResolutionPolicy::FIXED_WIDTH;
    bool _hasDesignResolution = false;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    Rect _viewport;
    bool _ended = false;
    std::map<int, Touch*> _activeTouches;
};

} // namespace platform
