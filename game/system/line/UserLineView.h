#pragma once

#include "pen/Pen.h"

#include "core/Uncopyable.h"
#include "platform/base/Vec2.h"
#include "platform/scene/Node.h"

#include <functional>

namespace platform {
class DrawNode;
class EventListenerTouchOneByOne;
class Touch;
} // namespace platform

class ActiveFeather;
class UserLine;

// The view the player draws through. It covers the level, follows one finger, samples
// its path every 20 points into the current line, refuses every piece of path whose
// pen-wide band overlaps a shape of the physics world (showing a translucent guide band
// while blocked) and turns the line into a body when the finger lifts.
class UserLineView : public platform::Node {
public:
    // The owner's callbacks of each drawing touch.
    class EventListener : public platform::Ref, private zf::core::Uncopyable {
    public:
        static EventListener* create();

        void setEnabled(bool enabled) { _enabled = enabled; }
        bool isEnabled() const { return _enabled; }

        // On every claimed touch, also when no point could be taken.
        std::function<void()> onDrawingBegan;
        // On every end or cancel of a claimed touch while enabled.
        std::function<void()> onDrawingEnded;

    private:
        EventListener() = default;
        bool _enabled = true;
    };

    static constexpr int INVALID_TOUCH_ID = 9999;
    static constexpr float SAMPLING_DISTANCE = 20.0f;
    static constexpr float CREEP_THRESHOLD = 30.0f;
    static constexpr float CREEP_STEP = 28.0f;
    static constexpr float OVERLAY_GLOBAL_Z = 9.0f;
    static constexpr float GUIDE_ALPHA = 0.5f;

    static UserLineView* create(EventListener* listener);
    ~UserLineView() override;

    void onExit() override;

    // Switches the listener's flag and the touch handling.
    void setEnabled(bool enabled);
    ActiveFeather* getFeather() const { return _feather; }
    // Lines drawn from now on use the pen.
    void setPen(const Pen& pen);
    // Lets go of the touch, hides the pen and clears the guide; makes no body.
    void prepareForFinishDrawing();
    // The same, then turns the current line into a body when it took a point.
    void finishDrawing();
    // Ends the drawing without a body and removes every line.
    void clearAllLine();

    // One sample of the finger's path, in the view's coordinates.
    void updateLine(const platform::Vec2& point);
    // Whether the pen-wide band from `from` to `to` overlaps any shape of the world.
    bool canRenderLine(const platform::Vec2& from, const platform::Vec2& to) const;
    // Shows the blocked band from the last taken point towards `point`.
    void renderGuideLine(const platform::Vec2& point);

    UserLine* getCurrentLine() const { return _currentLine; }
    platform::DrawNode* getGuide() const { return _guide; }
    bool isDrawing() const { return _touchId != INVALID_TOUCH_ID; }

private:
    UserLineView() = default;
    bool initWithListener(EventListener* listener);

    bool onTouchBegan(platform::Touch* touch);
    void onTouchMoved(platform::Touch* touch);
    void onTouchEnded(platform::Touch* touch);
    void onTouchCancelled(platform::Touch* touch);
    bool isTracked(const platform::Touch* touch) const;
    void reportDrawingEnded() const;

    platform::DrawNode* _guide = nullptr;
    ActiveFeather* _feather = nullptr;
    UserLine* _currentLine = nullptr;
    bool _started = false;
    platform::Vec2 _lastPoint;
    int _touchId = INVALID_TOUCH_ID;
    EventListener* _listener = nullptr;
    platform::EventListenerTouchOneByOne* _touchListener = nullptr;
    // The pen category whose sprites the view loaded.
    int _loadedPenCategory = 0;
};
