#pragma once

#include "platform/bridge/StartHook.h"
#include "platform/desktop/AppLifecycle.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/FrameStats.h"
#include "platform/desktop/InputScript.h"
#include "platform/desktop/ReplayRecorder.h"
#include "platform/desktop/RunnerOptions.h"
#include "platform/desktop/StandInOverlay.h"

#include "platform/bridge/StandInHooks.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GLRenderHost;
class GLSurface;
class GLView;
class JavaStandIns;
class RunnerRenderHost;
class Scene;
class SilentAudioDevice;
class WindowView;

// Runs the application object that the start hook makes (without one, the one that
// exists when run() is called), in a window or headless, frame by frame through the
// director. A window opens at the size it had when the last run ended, unless the
// options give one.
//   input (window events, then the script's events of the frame), runFrame(dt),
//   then the frame's screenshots and tree dumps.
// Window frames are paced to the director's animation interval when the swap does not
// wait for the display. Headless frames run unpaced and are exactly 1/60 s apart: the
// game's wall clock, the silent audio output and the stand-ins' answer clock advance by
// that much after every frame; the answers due are fired before the next frame starts.
// What the Java side would show (shares, achievements, replays, ads) the stand-in
// overlay shows over the game, its texts looked up through `localize`.
class DesktopRunner {
public:
    static constexpr double HEADLESS_FRAME_SECONDS = 1.0 / 60.0;

    // Ad lengths in a window when the settings give none (headless ads answer at once);
    // a window also records plays unless the settings say otherwise.
    static constexpr float WINDOW_INTERSTITIAL_SECONDS = 3.0f;
    static constexpr float WINDOW_VIDEO_SECONDS = 5.0f;

    // Without `localize` the overlay shows the string-table keys themselves.
    explicit DesktopRunner(const RunnerOptions& options, StartHook start = nullptr,
                           StandInOverlay::Localize localize = nullptr);
    ~DesktopRunner();

    // 0 when the run ended normally; 1 when something could not be set up or an
    // output could not be written (the reasons go to stderr).
    int run();

    const FrameStats& getStats() const { return _stats; }

    // Run once the writable folder is known, before the --platform file is applied over the
    // stand-ins and before the game starts.
    using BeforeLaunch = std::function<void(JavaStandIns& standIns)>;
    void setBeforeLaunch(BeforeLaunch beforeLaunch) { _beforeLaunch = std::move(beforeLaunch); }

private:
    bool setUp(std::string* error);
    bool setUpStandIns(std::string* error);
    void setUpOverlayHooks(StandInHooks& hooks);
    void takeDownOverlay();
    void runFrames();
    void deliverScriptEvents(GLView* view, unsigned int frame);
    // Once another scene runs alone (a transition's end, not its start), and every second
    // within a scene, the freed heap pages go back to the system.
    void returnFreedHeap(const Scene* running);
    void writeScreenshots(unsigned int frame);
    void fillThumbnails();
    void recordReplayFrame();
    void writeTreeDumps(unsigned int frame);
    // An output asked for a frame the run never reached is a failure.
    void reportUnreachedOutputs();
    // Names each sprite frame and shader the run asked for and did not find, once.
    static void reportMissingResources();
    void advanceHeadlessTime(unsigned int frame);
    void tearDown();
    void reportFailure(const std::string& message);

    RunnerOptions _options;
    StartHook _start;
    StandInOverlay::Localize _localize;
    BeforeLaunch _beforeLaunch;
    InputScript _script;
    AppLifecycle _lifecycle;
    FrameStats _stats;
    FramePacer _pacer;
    GLView* _view = nullptr;
    GLSurface* _surface = nullptr;
    // The same view as _view when it is a window; its size is kept when the run ends.
    WindowView* _window = nullptr;
    std::unique_ptr<GLRenderHost> _glHost;
    std::unique_ptr<RunnerRenderHost> _renderHost;
    std::unique_ptr<JavaStandIns> _standIns;
    StandInOverlay* _overlay = nullptr;
    ReplayRecorder _recorder;
    SilentAudioDevice* _silentAudio = nullptr;
    std::int64_t _clockStart = 0;
    struct ThumbnailRequest {
        int texture;
        int width;
        int height;
    };
    std::vector<ThumbnailRequest> _thumbnailRequests;
    int _pendingBackgroundCycles = 0;
    unsigned int _frame = 0;
    const Scene* _shownScene = nullptr;
    unsigned int _framesSinceHeapReturn = 0;
    bool _screenshotsTaken = false;
    bool _failed = false;
};

} // namespace platform
