#pragma once

#include "platform/render/GLSurface.h"
#include "platform/scene/GLView.h"

#include <cstdint>
#include <map>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace platform {

class AppLifecycle;

// The desktop window: an SDL2 window with an OpenGL ES 2.0 context. The left mouse
// button is touch 0; with Ctrl held, a second touch mirrors the mouse through the
// window's centre, for pinching and rotating. Touch screens give real fingers.
// Escape and AC Back are the back key, Backspace is key 7; minimising or losing the
// focus sends the application to the background and restoring brings it back.
class WindowView : public GLView, public GLSurface {
public:
    static constexpr const char* TITLE = "Plinkora";
    // The window's icon, a generated picture among the resources.
    static constexpr const char* ICON_FILE = "res/icon/window_icon.png";

    // Null with the reason in error when no window or context can be made. The window
    // cannot be made smaller than WindowSizeStore's minimum.
    static WindowView* create(int width, int height, AppLifecycle* lifecycle, std::string* error);
    ~WindowView() override;

    bool isOpenGLReady() override { return _context != nullptr; }
    void swapBuffers() override;
    void pollEvents() override;

    void bindDefaultFramebuffer() override;
    int getFramebufferWidth() const override;
    int getFramebufferHeight() const override;

    // A window point in pixels from the top-left, in design units from the bottom-left.
    Vec2 toDesignPoint(float windowX, float windowY) const;
    // In window points, which differ from frame pixels on high-density screens.
    void getWindowSize(int* width, int* height) const;

private:
    WindowView(SDL_Window* window, void* context, AppLifecycle* lifecycle);

    void setIcon();
    void handleEvent(const SDL_Event& event);
    void handleMouse(TouchPhase phase, int windowX, int windowY, bool mirrored);
    void handleFinger(TouchPhase phase, std::int64_t finger, float normalizedX, float normalizedY);
    int allocateFingerId() const;
    void updateTextInput();

    SDL_Window* _window;
    void* _context;
    AppLifecycle* _lifecycle;
    bool _mouseDown = false;
    bool _mirrorDown = false;
    std::map<std::int64_t, int> _fingers;
    bool _textInputOn = false;
};

} // namespace platform
