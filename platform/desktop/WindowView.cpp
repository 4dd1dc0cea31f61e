/*
 * Turns SDL's window, input and focus events into the engine's touches, keys, text and lifecycle
 * calls, and owns the window with its GL context. create builds the parts in a fixed order and
 * undoes them on failure. After that pollEvents drives everything: it brings SDL's text input in
 * step, then drains the queue through handleEvent. Mouse and fingers share one set of touch ids,
 * and both reach design space through toDesignPoint.
 */
#include "platform/desktop/WindowView.h"

#include "platform/desktop/AppLifecycle.h"
#include "platform/desktop/WindowSizeStore.h"
#include "platform/render/GL.h"
#include "platform/render/GLExtensions.h"
#include "platform/render/Image.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/scene/TextInput.h"
#include "platform/storage/FileUtils.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

namespace {

// Touch ids of the left button and of its mirrored twin; allocateFingerId passes over them while
// they are down.
constexpr int kMouseTouch = 0;
constexpr int kMirrorTouch = 1;

int keyCodeFor(SDL_Keycode key)
{
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return static_cast<int>(EventKeyboard::KeyCode::KEY_BACK);
    case SDLK_BACKSPACE:
        return static_cast<int>(EventKeyboard::KeyCode::KEY_BACKSPACE);
    default:
        // handleEvent drops KEY_NONE, so other keys reach the game only as typed text through
        // SDL_TEXTINPUT.
        return static_cast<int>(EventKeyboard::KeyCode::KEY_NONE);
    }
}

} // namespace

WindowView* WindowView::create(int width, int height, AppLifecycle* lifecycle, std::string* error)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both.
    const GLContextAttrs& attrs = GLView::getGLContextAttrs();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (window == nullptr) {
        *error = std::string("no window: ") + SDL_GetError();
        // Each failure undoes just what was made before it, balancing the SDL_InitSubSystem above.
        // The error text is taken first, while SDL_GetError still tells of the failed call.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        *error = std::string("no OpenGL ES 2.0 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    // Creating the context also made it current, which the lookup of GL functions relies on.
    GLExtensions::load(SDL_GL_GetProcAddress);
    // SDL may begin with text input on; stopping it matches _textInputOn, which starts false, so
    // updateTextInput sees the first real change.
    SDL_StopTextInput();
    SDL_SetWindowMinimumSize(window, WindowSizeStore::MIN_WIDTH, WindowSizeStore::MIN_HEIGHT);
    auto* view = new WindowView(window, context, lifecycle);
    view->setIcon();
    // The frame is measured in drawable pixels, not in the width and height asked for, as the two
    // differ on high-density screens.
    view->setFrameSize(static_cast<float>(view->getFramebufferWidth()),
                       static_cast<float>(view->getFramebufferHeight()));
    view->autorelease();
    return view;
}

WindowView::WindowView(SDL_Window* window, void* context, AppLifecycle* lifecycle)
    : _window(window), _context(context), _lifecycle(lifecycle)
{
}

WindowView::~WindowView()
{
    // The reverse of the order in create: the context goes before the window it draws to, and the
    // video subsystem last.
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowView::setIcon()
{
    std::string path = FileUtils::getInstance()->fullPathForFilename(ICON_FILE);
    auto* icon = new Image();
    // A picture that is missing or cannot be read leaves the window with its default icon; it is
    // not an error.
    if (!path.empty() && icon->initWithImageFile(path)) {
        // The surface borrows the image's pixels without copying them, so the image must live
        // until the surface is freed. A row is width * 4 bytes, one byte for each RGBA channel: 64
        // pixels take 256 bytes.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon->getData()), icon->getWidth(),
                                               icon->getHeight(), 32, icon->getWidth() * 4, SDL_PIXELFORMAT_RGBA32);
        if (surface != nullptr) {
            SDL_SetWindowIcon(_window, surface);
            SDL_FreeSurface(surface);
        }
    }
    icon->release();
}

void WindowView::getWindowSize(int* width, int* height) const
{
    SDL_GetWindowSize(_window, width, height);
}

void WindowView::swapBuffers()
{
    SDL_GL_SwapWindow(_window);
}

void WindowView::bindDefaultFramebuffer()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

int WindowView::getFramebufferWidth() const
{
    int width = 0;
    SDL_GL_GetDrawableSize(_window, &width, nullptr);
    return width;
}

int WindowView::getFramebufferHeight() const
{
    int height = 0;
    SDL_GL_GetDrawableSize(_window, nullptr, &height);
    return height;
}

// Scales by frame size over window size, then leaves the rest to frameToDesign. In a window of
// 800x600 points with a frame of 1600x1200 pixels, (400, 150) becomes frame point (800, 300). The
// lower bound of 1 avoids a division by zero when a side is reported as 0.
Vec2 WindowView::toDesignPoint(float windowX, float windowY) const
{
    // Window points to drawable pixels, which differ on high-density screens.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(_window, &width, &height);
    const Size& frame = getFrameSize();
    return frameToDesign(Vec2(windowX * frame.width / static_cast<float>(std::max(width, 1)),
                              windowY * frame.height / static_cast<float>(std::max(height, 1))));
}

void WindowView::pollEvents()
{
    updateTextInput();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handleEvent(event);
    }
}

void WindowView::updateTextInput()
{
    bool wanted = TextInput::getInstance()->isActive();
    // SDL is called only when the wish changes, not on every poll.
    if (wanted != _textInputOn) {
        _textInputOn = wanted;
        if (wanted) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
}

void WindowView::handleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        end();
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL also makes mouse events out of touches; skipping those with SDL_TOUCH_MOUSEID keeps
        // one finger from counting as a finger and a mouse at once.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Ctrl matters only at the press. Letting go of it during a drag does not end the
            // mirrored touch.
            handleMouse(down ? TouchPhase::BEGAN : TouchPhase::ENDED, event.button.x, event.button.y,
                        down && (SDL_GetModState() & KMOD_CTRL) != 0);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && _mouseDown) {
            handleMouse(TouchPhase::MOVED, event.motion.x, event.motion.y, false);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::BEGAN
            : event.type == SDL_FINGERUP                ? TouchPhase::ENDED
                                                        : TouchPhase::MOVED;
        handleFinger(phase, static_cast<std::int64_t>(event.tfinger.fingerId), event.tfinger.x, event.tfinger.y);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        int keyCode = keyCodeFor(event.key.keysym.sym);
        // Held keys send repeated key-downs; only the first press and the release pass.
        if (keyCode != static_cast<int>(EventKeyboard::KeyCode::KEY_NONE) && event.key.repeat == 0) {
            handleKey(keyCode, event.type == SDL_KEYDOWN);
        }
        break;
    }
    case SDL_TEXTINPUT:
        TextInput::getInstance()->deliverText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        TextInput::getInstance()->deliverComposition(event.edit.text);
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Drops the touches held at this moment: their later moves and releases find no record
            // here and are ignored until a new press. Minimising can bring both events, so
            // enterBackground may be called twice in a row.
            _mouseDown = false;
            _mirrorDown = false;
            _fingers.clear();
            _lifecycle->enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _lifecycle->enterForeground();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The size is asked for again because the event carries window points, while the frame
            // is in pixels.
            setFrameSize(static_cast<float>(getFramebufferWidth()), static_cast<float>(getFramebufferHeight()));
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

// Follows one press from BEGAN to ENDED. A second BEGAN while the button is down, or a move or
// release without a press, is ignored. The mirrored flag counts only at BEGAN and is kept in
// _mirrorDown for the whole drag.
void WindowView::handleMouse(TouchPhase phase, int windowX, int windowY, bool mirrored)
{
    if (phase == TouchPhase::BEGAN) {
        if (_mouseDown) {
            return;
        }
        _mouseDown = true;
        _mirrorDown = mirrored;
    } else if (!_mouseDown) {
        return;
    }
    Vec2 point = toDesignPoint(static_cast<float>(windowX), static_cast<float>(windowY));
    handleTouch(phase, kMouseTouch, point);
    if (_mirrorDown) {
        const Size& design = getDesignResolutionSize();
        // Mirrors through the centre: in a design of 1136x640, a mouse at (300, 200) puts the
        // second touch at (836, 440).
        handleTouch(phase, kMirrorTouch, Vec2(design.width - point.x, design.height - point.y));
    }
    if (phase == TouchPhase::ENDED) {
        // Cleared only after both touches have ended; clearing _mirrorDown sooner would leave the
        // mirrored touch without its end.
        _mouseDown = false;
        _mirrorDown = false;
    }
}

// Finds the lowest id that neither the mouse, its mirror nor a finger holds, or -1 when all are
// taken. With fingers on 0 and 2 the next one gets 1, so ids are used again as fingers lift.
int WindowView::allocateFingerId() const
{
    for (int id = 0; id < MAX_TOUCHES; ++id) {
        bool taken = (_mouseDown && id == kMouseTouch) || (_mirrorDown && id == kMirrorTouch);
        for (const auto& [finger, touchId] : _fingers) {
            taken = taken || touchId == id;
        }
        if (!taken) {
            return id;
        }
    }
    return -1;
}

void WindowView::handleFinger(TouchPhase phase, std::int64_t finger, float normalizedX, float normalizedY)
{
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(_window, &width, &height);
    // SDL gives finger positions as fractions of the window: (0.5, 0.25) in an 800x600 window is
    // point (400, 150).
    Vec2 point = toDesignPoint(normalizedX * static_cast<float>(width), normalizedY * static_cast<float>(height));
    auto known = _fingers.find(finger);
    if (phase == TouchPhase::BEGAN) {
        // A finger that is already down, or one too many, gets no id. The latter is never stored,
        // so its moves and its release are dropped below.
        int id = known == _fingers.end() ? allocateFingerId() : -1;
        if (id >= 0) {
            _fingers[finger] = id;
            handleTouch(phase, id, point);
        }
        return;
    }
    if (known == _fingers.end()) {
        return;
    }
    int id = known->second;
    if (phase == TouchPhase::ENDED) {
        // The id was copied out above, since erasing makes the iterator invalid. The entry goes
        // before handleTouch runs, so the id is already free by then.
        _fingers.erase(known);
    }
    handleTouch(phase, id, point);
}

} // namespace platform
