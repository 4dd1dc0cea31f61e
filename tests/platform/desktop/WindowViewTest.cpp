// Runs under Xvfb (see CMakeLists.txt): a real SDL window, fed with SDL events.
#include "platform/desktop/DesktopRunner.h"

#include "platform/render/Image.h"
#include "platform/render/LayerColor.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TextInput.h"
#include "platform/storage/FileUtils.h"

#include "tests/platform/desktop/RecordingApplication.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;
using desktop_test::RecordingApplication;

namespace {

void pushMouseButton(Uint32 type, int x, int y)
{
    SDL_Event event {};
    event.type = type;
    // An ordinary mouse. SDL gives the id SDL_TOUCH_MOUSEID to mouse events it makes out of
    // touches, so this value keeps the two apart.
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void pushMouseMotion(int x, int y)
{
    SDL_Event event {};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = 0;
    // Reports the left button as held, which makes the motion a drag and not a hover.
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

// Finger positions are fractions of the window from 0 to 1 with y downwards, unlike the mouse
// helpers, which take pixels.
void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y)
{
    SDL_Event event {};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
}

// Pushes a press and its release together, so both are polled in the same frame.
void pushKey(SDL_Keycode key)
{
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event {};
        event.type = type;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
}

void pushWindowEvent(Uint8 which)
{
    SDL_Event event {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = which;
    SDL_PushEvent(&event);
}

void pushText(const char* utf8)
{
    SDL_Event event {};
    event.type = SDL_TEXTINPUT;
    // Cuts text that doesn't fit the event's fixed buffer and always ends it with a NUL.
    // SDL_PushEvent copies the event, so the local one may go out of scope.
    SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
    SDL_PushEvent(&event);
}

void pushQuit()
{
    SDL_Event event {};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

} // namespace

// Events pushed during frame k are polled at the start of frame k + 1.
TEST(WindowView, MapsMouseKeysAndWindowEventsAndTakesAScreenshot)
{
    // An emptied folder makes sure the screenshot read at the end comes from this run.
    std::filesystem::path folder = std::filesystem::path(PLINKORA_TEST_OUTPUT_DIR) / "window";
    std::filesystem::remove_all(folder);
    FileUtils::getInstance()->setResourceRoot(PLINKORA_SOURCE_DIR);
    // The runner isn't handed the application, so this object has to exist before the run and
    // outlive it.
    RecordingApplication app;
    std::vector<std::string> typed;
    Size runningWindow;
    // Its zero height means "not measured yet" to the default branch below, which therefore
    // measures and quits only once.
    Size resizedWindow;
    app.onTick = [&](unsigned int frame) {
        switch (frame) {
        case 3:
            // Added in frame 3 so that it is in place for the screenshot of frame 4. The order -1
            // puts it behind the scene's other children.
            Director::getInstance()->getRunningScene()->addChild(LayerColor::create(Color4B(10, 20, 30, 255)), -1);
            pushMouseButton(SDL_MOUSEBUTTONDOWN, 480, 270);
            pushMouseMotion(96, 54);
            pushMouseButton(SDL_MOUSEBUTTONUP, 96, 54);
            break;
        case 5:
            // The pushed button event carries no modifiers, so the key state has to be set here
            // and still hold when frame 6 polls the press.
            SDL_SetModState(KMOD_LCTRL);
            pushMouseButton(SDL_MOUSEBUTTONDOWN, 240, 135);
            break;
        case 6:
            // Control is already up when the release is polled in frame 7, yet both touches must
            // end there. The pair depends on how it began, not on the key at its end.
            SDL_SetModState(KMOD_NONE);
            pushMouseButton(SDL_MOUSEBUTTONUP, 240, 135);
            break;
        case 7:
            // Finger 77 gets touch id 0 and finger 78 gets 1. Finger 99 moves without having gone
            // down, so no touch belongs to it.
            pushFinger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
            pushFinger(SDL_FINGERDOWN, 78, 0.25f, 0.75f);
            pushFinger(SDL_FINGERMOTION, 99, 0.1f, 0.1f);
            break;
        case 8:
            // Finger 77 lifts first. Finger 78 must keep id 1 for its move and its end, although 0
            // has become free.
            pushFinger(SDL_FINGERUP, 77, 0.5f, 0.5f);
            pushFinger(SDL_FINGERMOTION, 78, 0.5f, 0.0f);
            pushFinger(SDL_FINGERUP, 78, 0.5f, 0.0f);
            pushKey(SDLK_ESCAPE);
            pushKey(SDLK_BACKSPACE);
            pushKey(SDLK_AC_BACK);
            pushKey(SDLK_a);
            break;
        case 9:
            // Losing focus and being minimized both mean leaving, and the other two both mean
            // coming back. Four events must give just one background and one foreground hook.
            pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
            pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
            pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
            pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        case 11:
            // The text pushed here is polled in frame 12, before that frame's tick stops the
            // input. The text pushed after the stop is polled in frame 13 and must not arrive.
            TextInput::getInstance()->start([&](const std::string& text) { typed.push_back(text); });
            pushText("h\xC3\xA9");
            break;
        case 12:
            TextInput::getInstance()->stop();
            pushText("dropped");
            SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1136, 852);
            break;
        default:
            // The X server reports the new size when it has applied it.
            if (frame >= 14 && resizedWindow.height == 0.0f &&
                (Director::getInstance()->getOpenGLView()->getFrameSize().height != 540.0f || frame == 250)) {
                // Reached once the frame height is no longer 540, or in frame 250 at the latest,
                // so a resize that doesn't arrive shows up as wrong sizes below and not as a run
                // to the frame limit.
                runningWindow = Director::getInstance()->getWinSize();
                // A scene takes its size when it is created, so a new one shows the layout for the
                // resized window while the running one keeps the old.
                resizedWindow = Scene::create()->getContentSize();
                pushQuit();
            }
            break;
        }
    };
    RunnerOptions options;
    options.width = 960;
    options.height = 540;
    // Marks the size as asked for, so that it counts and not one kept from an earlier run.
    options.sizeGiven = true;
    // Only an upper bound: the quit event should end the run earlier, which the check on the last
    // tick relies on.
    options.frames = 300;
    options.dataDir = (folder / "data").string();
    options.screenshots = {{4, (folder / "window.png").string()}};
    DesktopRunner runner(options);
    ASSERT_EQ(runner.run(), 0);

    // 960x540 pixels show 1136x639 design units. Fingers take the lowest free ids; an
    // unknown finger is ignored.
    struct Expected {
        unsigned int frame;
        TouchPhase phase;
        int id;
        float x, y;
    };
    // The scale is 1136 / 960 and y is flipped. Pixel (96, 54) gives x = 113.6 and y = 639 - 63.9
    // = 575.1. With Control held, a second touch mirrors the first through the centre: (284,
    // 479.25) gives (1136 - 284, 639 - 479.25) = (852, 159.75). Finger 78 at (0.25, 0.75) gives
    // (284, 639 - 479.25) = (284, 159.75).
    const Expected expected[] = {
        {4, TouchPhase::BEGAN, 0, 568.0f, 319.5f},  {4, TouchPhase::MOVED, 0, 113.6f, 575.1f},
        {4, TouchPhase::ENDED, 0, 113.6f, 575.1f},  {6, TouchPhase::BEGAN, 0, 284.0f, 479.25f},
        {6, TouchPhase::BEGAN, 1, 852.0f, 159.75f}, {7, TouchPhase::ENDED, 0, 284.0f, 479.25f},
        {7, TouchPhase::ENDED, 1, 852.0f, 159.75f}, {8, TouchPhase::BEGAN, 0, 568.0f, 319.5f},
        {8, TouchPhase::BEGAN, 1, 284.0f, 159.75f}, {9, TouchPhase::ENDED, 0, 568.0f, 319.5f},
        {9, TouchPhase::MOVED, 1, 568.0f, 639.0f},  {9, TouchPhase::ENDED, 1, 568.0f, 639.0f},
    };
    // Stops on a wrong count, since the loop indexes both lists together.
    ASSERT_EQ(app.touched.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(app.touched[i].frame, expected[i].frame) << i;
        EXPECT_EQ(app.touched[i].phase, expected[i].phase) << i;
        EXPECT_EQ(app.touched[i].id, expected[i].id) << i;
        EXPECT_NEAR(app.touched[i].location.x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(app.touched[i].location.y, expected[i].y, 1e-3) << i;
    }

    const std::vector<std::pair<unsigned int, int>> keys = {{9, 6}, {9, 7}, {9, 6}};
    EXPECT_EQ(app.keyReleases, keys) << "Escape and AC Back are the back key, Backspace is 7, others are dropped";
    const std::vector<std::pair<unsigned int, std::string>> hooks = {{10, "background"}, {10, "foreground"}};
    EXPECT_EQ(app.hooks, hooks);
    ASSERT_FALSE(app.ticks.empty());
    EXPECT_LT(app.ticks.back().frame, 300u) << "closing the window ends the run";
    EXPECT_EQ(typed, std::vector<std::string> {"h\xC3\xA9"}) << "text reaches the edit box only while it takes input";
    EXPECT_EQ(runningWindow, Size(1136, 639)) << "the running scene keeps its layout";
    EXPECT_EQ(resizedWindow, Size(1136, 852)) << "the next scene is laid out for the resized window";

    auto* shot = new Image();
    ASSERT_TRUE(shot->initWithImageFile((folder / "window.png").string()));
    EXPECT_EQ(shot->getWidth(), 960);
    EXPECT_EQ(shot->getHeight(), 540);
    // The layer's colour as red, green, blue and alpha bytes: 10, 20, 30 and 255 are 0A, 14, 1E
    // and FF.
    EXPECT_EQ(shot->getPixel(0, 0), 0x0A141EFFu);
    EXPECT_EQ(shot->getPixel(959, 539), 0x0A141EFFu) << "the layer fills the resized design window";
    shot->release();
}

// Runs the application twice on one data folder. The first run is given a size and leaves it
// behind; the second is given none and must open with it, then tries to shrink the window below
// its limit.
TEST(WindowView, OpensAtTheSizeItLastHadAndNoSmallerThanTheMinimum)
{
    std::filesystem::path folder = std::filesystem::path(PLINKORA_TEST_OUTPUT_DIR) / "last_size";
    std::filesystem::remove_all(folder);
    FileUtils::getInstance()->setResourceRoot(PLINKORA_SOURCE_DIR);
    RunnerOptions options;
    options.dataDir = (folder / "data").string();
    options.frames = 2;
    options.width = 700;
    options.height = 500;
    options.sizeGiven = true;
    {
        // The block destroys the first application and its runner before the second pair is made.
        RecordingApplication first;
        DesktopRunner runner(options);
        ASSERT_EQ(runner.run(), 0);
    }

    // A size other than 700x500, so the second window can only get that size from what the first
    // run kept.
    options.width = 1136;
    options.height = 640;
    options.sizeGiven = false;
    options.frames = 5;
    RecordingApplication app;
    Size opened;
    int shrunkWidth = 0;
    int shrunkHeight = 0;
    app.onTick = [&](unsigned int) {
        // True in the first tick only, because the size is set right here.
        if (opened.width == 0.0f) {
            opened = Director::getInstance()->getOpenGLView()->getFrameSize();
            SDL_Window* window = SDL_GL_GetCurrentWindow();
            SDL_SetWindowSize(window, 100, 100);
            // Read back at once: the minimum is applied to the 100x100 asked for, giving 568x320,
            // half of 1136x640 on each side.
            SDL_GetWindowSize(window, &shrunkWidth, &shrunkHeight);
        }
    };
    DesktopRunner runner(options);
    ASSERT_EQ(runner.run(), 0);
    EXPECT_EQ(opened, Size(700, 500));
    EXPECT_EQ(shrunkWidth, 568);
    EXPECT_EQ(shrunkHeight, 320);
}
