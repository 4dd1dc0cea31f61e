#include "platform/desktop/DesktopRunner.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/bridge/JavaStandIns.h"
#include "platform/bridge/PlatformSettings.h"
#include "platform/desktop/HeadlessView.h"
#include "platform/desktop/RunnerRenderHost.h"
#include "platform/desktop/TreeDumper.h"
#include "platform/desktop/WindowSizeStore.h"
#include "platform/desktop/WindowView.h"
#include "platform/render/FramebufferReader.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/Image.h"
#include "platform/render/ImageFileWriter.h"
#include "platform/render/MissingResources.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Application.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/storage/Clock.h"
#include "platform/storage/FileUtils.h"

#include <malloc.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace platform {

namespace {

// The size of the space the game lays itself out in, whatever the pixel size of the window.
constexpr float kDesignWidth = 1136.0f;
constexpr float kDesignHeight = 640.0f;

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A path from the command line as an absolute one without "." or ".." segments, which
// the file writers refuse in relative names.
std::string commandLinePath(const std::string& path)
{
    return std::filesystem::absolute(path).lexically_normal().string();
}

// The output's full path, with its folder made, so "out/shot.png" works in a fresh folder.
std::string prepareOutput(const std::string& path)
{
    std::string fullPath = commandLinePath(path);
    // A folder that cannot be made is not reported here: the write that follows fails, and its
    // caller reports that.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(fullPath).parent_path(), ignored);
    return fullPath;
}

} // namespace

DesktopRunner::DesktopRunner(const RunnerOptions& options, StartHook start, StandInOverlay::Localize localize)
    : _options(options), _start(start), _localize(std::move(localize))
{
    // Without a localize function the overlay gets the keys themselves as texts, so _localize can
    // be called without a check.
    if (!_localize) {
        _localize = [](const std::string& key) { return key; };
    }
}

DesktopRunner::~DesktopRunner()
{
    // After run() the view is already gone and this does little more than clear the audio device;
    // it matters when run() was left early.
    tearDown();
}

// Does not stop the run: the message goes to stderr, and run() returns 1 at its end.
void DesktopRunner::reportFailure(const std::string& message)
{
    std::fprintf(stderr, "plinkora: %s\n", message.c_str());
    _failed = true;
}

int DesktopRunner::run()
{
    // The start hook comes first because setUp gives up when no application object exists by then.
    if (_start != nullptr) {
        _start(nullptr, nullptr);
    }
    std::string error;
    if (!setUp(&error)) {
        reportFailure(error);
        // Set-up can stop at any step, so tearDown has to cope with parts that were not made yet.
        tearDown();
        return 1;
    }
    runFrames();
    reportUnreachedOutputs();
    reportMissingResources();
    tearDown();
    // The summary goes to stdout, apart from the failure messages on stderr.
    if (_options.stats) {
        std::fputs(_stats.summary().c_str(), stdout);
        std::fflush(stdout);
    }
    return _failed ? 1 : 0;
}

bool DesktopRunner::setUp(std::string* error)
{
    Application* application = Application::getInstance();
    if (application == nullptr) {
        *error = "no application object";
        return false;
    }
    if (!_options.dataDir.empty()) {
        FileUtils::getInstance()->setWritablePath(commandLinePath(_options.dataDir));
    }
    // The player's progress is kept there: a run that could not keep it does not start.
    const std::string writablePath = FileUtils::getInstance()->getWritablePath();
    std::string reason;
    if (!FileUtils::getInstance()->canWriteIn(writablePath, &reason)) {
        *error = "the writable folder " + writablePath + " cannot be written: " + reason;
        return false;
    }
    // Read before any view is made, so a bad script ends the run without opening a window.
    if (!_options.inputFile.empty() && !_script.loadFile(_options.inputFile, error)) {
        return false;
    }

    // Context attributes have to be chosen before the view creates its GL context.
    application->initGLContextAttrs();
    if (_options.headless) {
        // Frames nobody watches are drawn on this thread: rasteriser threads would cost more
        // CPU and keep more frames' memory. A thread count the user set stays.
        ::setenv("LP_NUM_THREADS", "0", 0);
        auto* view = HeadlessView::create(_options.width, _options.height, error);
        _view = view;
        _surface = view != nullptr ? view->getSurface() : nullptr;
    } else {
        WindowSizeStore::WindowSize size {_options.width, _options.height};
        // A size given on the command line wins over the one kept from an earlier run.
        if (!_options.sizeGiven) {
            size = WindowSizeStore(writablePath).load(size);
        }
        auto* view = WindowView::create(size.width, size.height, &_lifecycle, error);
        if (view == nullptr) {
            *error += " (--headless runs without a display)";
        }
        _view = view;
        _window = view;
        // A window is its own surface, while a headless view hands out a separate one. Either way
        // _surface is a plain pointer that must not be used once the view is gone.
        _surface = view;
    }
    if (_view == nullptr) {
        return false;
    }
    // Keeps the view alive when the autorelease pool is drained; tearDown releases it.
    _view->retain();
    _view->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::FIXED_WIDTH);
    Director* director = Director::getInstance();
    director->setOpenGLView(_view);
    _glHost = std::make_unique<GLRenderHost>(_surface);
    _glHost->setLeavesUnchangedFramesUndrawn(true);
    // Wraps the GL host by plain pointer, so _renderHost has to be destroyed before _glHost.
    _renderHost = std::make_unique<RunnerRenderHost>(_glHost.get());
    // Captured before presenting, because the back buffer's content is undefined after a swap. The
    // frame number is read when the callback runs, not now.
    _renderHost->setBeforePresent([this] { writeScreenshots(_frame); });
    // True when something needs the pixels of this frame: a waiting thumbnail, a running recording
    // or a screenshot due now. Since unchanged frames may stay undrawn, any new reader of the
    // frame belongs in this condition.
    _renderHost->setReadsFrame([this] {
        const auto due = [this](const RunnerOptions::FrameOutput& output) { return output.frame == _frame; };
        return !_thumbnailRequests.empty() || (_standIns != nullptr && _standIns->video().isRecording()) ||
            std::any_of(_options.screenshots.begin(), _options.screenshots.end(), due);
    });
    // Thumbnails and the replay show the game, without the stand-ins' cards over it.
    _renderHost->setAfterScene([this] {
        fillThumbnails();
        recordReplayFrame();
    });
    director->setRenderHost(_renderHost.get());
    _overlay = StandInOverlay::create(_localize);
    if (_overlay == nullptr) {
        *error = "cannot make the stand-ins' overlay";
        return false;
    }
    _overlay->retain();
    // The overlay is entered by hand, as it belongs to no scene that would do it; takeDownOverlay
    // makes the matching onExit and cleanup calls.
    _overlay->onEnter();
    _renderHost->setOverlay(_overlay);

    if (_options.headless) {
        auto silent = std::make_unique<SilentAudioDevice>();
        // The engine takes ownership in the next step; this pointer stays valid only while the
        // engine keeps the device.
        _silentAudio = silent.get();
        AudioEngine::getInstance()->setDevice(std::move(silent));
        // A start of 0 or more sets the clock. With a negative one, a running clock is pinned to
        // its present time, and one already stopped keeps the time it has. Headless frames then
        // count on from _clockStart.
        if (_options.clockStart >= 0) {
            Clock::setTime(static_cast<std::time_t>(_options.clockStart));
        } else if (!Clock::isStopped()) {
            Clock::setMicroseconds(Clock::microseconds());
        }
        _clockStart = Clock::microseconds();
    } else {
        AudioEngine::getInstance()->setDevice(std::make_unique<SdlAudioDevice>());
    }

    if (!setUpStandIns(error)) {
        return false;
    }
    if (!application->applicationDidFinishLaunching()) {
        *error = "the application did not finish launching";
        return false;
    }
    return true;
}

bool DesktopRunner::setUpStandIns(std::string* error)
{
    _standIns = std::make_unique<JavaStandIns>();
    StandInHooks& hooks = _standIns->hooks();
    hooks.runOnEngineThread = [](std::function<void()> work) { Director::runInEngineThread(std::move(work)); };
    // Leaving for another app and coming back happens after the call that left.
    hooks.backgroundCycle = [this] { ++_pendingBackgroundCycles; };
    hooks.exitApplication = [] { Director::getInstance()->end(); };
    hooks.savingFailed = &Application::reportFailedSave;
    // The frame is copied once the scene is drawn, before the stand-ins' cards.
    hooks.fillThumbnailTexture = [this](int texture, int width, int height) {
        _thumbnailRequests.push_back({texture, width, height});
    };
    setUpOverlayHooks(hooks);
    const std::string writablePath = FileUtils::getInstance()->getWritablePath();
    // Saved games outlive the run; the settings file's saved games are applied over them.
    _standIns->gameServices().setStorageFolder(writablePath + "saved_games/");
    // The desktop takes a share for every target and keeps it.
    _standIns->social().setInstalledTargets({1, 2, 3, 4, 5, 6});
    _standIns->social().setShareFolder(writablePath + "shares/");
    if (!_options.headless) {
        // Ads a person can see and plays recorded for their replay; scripted runs keep
        // answering at once and recording nothing unless their settings say otherwise.
        _standIns->ads().setInterstitialAnswer({1, WINDOW_INTERSTITIAL_SECONDS, 1});
        _standIns->ads().setVideoAnswer({1, WINDOW_VIDEO_SECONDS, 1});
        // The script is read, changed and written back, so its other fields keep their defaults.
        VideoRecordingStandIn::Script recording = _standIns->video().getScript();
        recording.supported = true;
        _standIns->video().setScript(recording);
    }
    if (_beforeLaunch) {
        _beforeLaunch(*_standIns);
    }
    if (!_options.platformFile.empty()) {
        *error = PlatformSettings::applyFile(_options.platformFile, *_standIns);
        // An empty text means that the file was applied; anything else is the reason for the
        // failure and ends the set-up.
        if (!error->empty()) {
            return false;
        }
    }
    _standIns->install();
    return true;
}

void DesktopRunner::setUpOverlayHooks(StandInHooks& hooks)
{
    // Each runs on the engine thread; work still queued when the run ends finds no overlay.
    hooks.showShare = [this](const std::string& file) {
        if (_overlay != nullptr) {
            _overlay->showShare(file);
        }
    };
    hooks.showAchievements = [this](const std::vector<std::string>& unlocked) {
        if (_overlay != nullptr) {
            _overlay->showAchievements(unlocked);
        }
    };
    hooks.showReplay = [this] {
        if (_overlay != nullptr) {
            // The recorder's step times the fixed frame length gives the replay its time per
            // picture in seconds; a window uses the same length, whatever its real pace.
            _overlay->showReplay(_recorder.getFrames(),
                                 static_cast<float>(_recorder.getStep() * HEADLESS_FRAME_SECONDS));
        }
    };
    hooks.showAd = [this](bool video, float seconds) {
        if (_overlay != nullptr) {
            _overlay->showAd(video, seconds);
        }
    };
    hooks.endAd = [this] {
        if (_overlay != nullptr) {
            _overlay->endAd();
        }
    };
}

void DesktopRunner::recordReplayFrame()
{
    if (_standIns == nullptr) {
        return;
    }
    const VideoRecordingStandIn& video = _standIns->video();
    // Drawing the scene may have left another framebuffer bound. The recorder is called for each
    // scene drawn, recording or not, and gets both flags to decide by.
    _surface->bindDefaultFramebuffer();
    _recorder.frameDrawn(video.isRecording(), video.isPaused(), _view->getViewport());
}

void DesktopRunner::takeDownOverlay()
{
    // The render host lets go of the overlay and the callback first, so that it does not hold a
    // pointer to a released object.
    if (_renderHost != nullptr) {
        _renderHost->setOverlay(nullptr);
        _renderHost->setAfterScene(nullptr);
    }
    if (_overlay != nullptr) {
        _overlay->onExit();
        _overlay->cleanup();
        safeRelease(_overlay);
    }
    // The recording's textures go while the context still exists.
    _recorder = ReplayRecorder();
}

void DesktopRunner::fillThumbnails()
{
    if (_thumbnailRequests.empty()) {
        return;
    }
    // The design area, without the bands beside it.
    const Rect& shown = _view->getViewport();
    for (const ThumbnailRequest& request : _thumbnailRequests) {
        // Bound anew for each request, since the copy before it may have changed the binding.
        _surface->bindDefaultFramebuffer();
        if (!FramebufferReader::copyIntoTexture(static_cast<GLuint>(request.texture), request.width, request.height,
                                                static_cast<int>(shown.origin.x), static_cast<int>(shown.origin.y),
                                                static_cast<int>(shown.size.width),
                                                static_cast<int>(shown.size.height))) {
            // Only a message: unlike a failed screenshot, this does not change the exit status,
            // and the request is dropped with the others.
            std::fprintf(stderr, "plinkora: cannot fill the thumbnail texture %d\n", request.texture);
        }
    }
    _thumbnailRequests.clear();
}

void DesktopRunner::runFrames()
{
    Director* director = Director::getInstance();
    auto lastFrame = std::chrono::steady_clock::now();
    // A frame limit of 0 means no limit. Frames count from 1, so a limit of 3 runs frames 1, 2 and
    // 3.
    while (!_view->isEnded() && (_options.frames == 0 || _frame < _options.frames)) {
        if (!_options.headless) {
            // Without vsync the swap returns at once: the frames keep the game's pace.
            _pacer.waitForFrame(director->getAnimationInterval());
        }
        // Raised before anything else in the frame, because the render callbacks and the script
        // events compare against it.
        ++_frame;
        _screenshotsTaken = false;
        auto inputStart = std::chrono::steady_clock::now();
        _view->pollEvents();
        // Cycles asked for by earlier calls run here, between frames. The count drops after each
        // cycle, so one requested during a cycle is run in this loop too.
        for (; _pendingBackgroundCycles > 0; --_pendingBackgroundCycles) {
            _lifecycle.enterBackground();
            _lifecycle.enterForeground();
        }
        deliverScriptEvents(_view, _frame);
        auto frameStart = std::chrono::steady_clock::now();
        // Headless frames advance by a fixed step, so a scripted run does not depend on the
        // machine's speed. In a window the step is the real time since the last frame's start,
        // waiting included.
        double dt =
            _options.headless ? HEADLESS_FRAME_SECONDS : std::chrono::duration<double>(frameStart - lastFrame).count();
        lastFrame = frameStart;

        director->runFrame(static_cast<float>(dt));

        double frameSeconds = secondsSince(frameStart);
        double renderSeconds = _renderHost->takeRenderSeconds();
        FrameStats::Sample sample;
        sample.inputSeconds = std::chrono::duration<double>(frameStart - inputStart).count();
        sample.renderSeconds = renderSeconds;
        // The update time is what drawing leaves of the frame: 16 ms with 10 ms of rendering gives
        // 6 ms. The floor of 0 covers a render time measured slightly longer than the frame.
        sample.updateSeconds = std::max(0.0, frameSeconds - renderSeconds);
        sample.drawCalls = _renderHost->takeDrawCalls();
        sample.renderCpuSeconds = _renderHost->takeRenderCpuSeconds();
        // The values are taken from the host for every frame, but a frame that was not presented
        // does not enter the statistics.
        if (_renderHost->takePresented()) {
            _stats.add(sample);
        }
        if (!_screenshotsTaken) {
            // No frame was drawn (the director is stopped): capture what is shown.
            writeScreenshots(_frame);
        }
        writeTreeDumps(_frame);
        returnFreedHeap(director->getRunningScene());
        _standIns->advanceTime(static_cast<float>(dt));
        if (_options.headless) {
            advanceHeadlessTime(_frame);
            // Lets the Java thread finish its work before the next frame, so that a headless run
            // does not vary with thread timing.
            _standIns->waitForJavaThread();
        }
    }
}

void DesktopRunner::returnFreedHeap(const Scene* running)
{
    // A transition still holds the scene it leaves: that one is freed once the next runs alone.
    // Within a scene, what a sheet read over several frames or a file written on a worker
    // freed goes back within a second.
    constexpr unsigned int FRAMES_BETWEEN_RETURNS = 60;
    // A running transition does not count as a change. Going from scene A through a transition to
    // B counts once, when B runs alone; having no scene at all counts as well.
    const bool sceneChanged = running != _shownScene && (running == nullptr || !running->isTransition());
    if (sceneChanged) {
        // Kept for comparison only: the scene may be freed by now, so this pointer must not be
        // followed.
        _shownScene = running;
    }
    // A scene change trims at once and restarts the count; otherwise the heap is trimmed on every
    // 60th frame.
    if (sceneChanged || ++_framesSinceHeapReturn >= FRAMES_BETWEEN_RETURNS) {
        malloc_trim(0);
        _framesSinceHeapReturn = 0;
    }
}

void DesktopRunner::deliverScriptEvents(GLView* view, unsigned int frame)
{
    using Kind = InputScript::Event::Kind;
    const int back = static_cast<int>(EventKeyboard::KeyCode::KEY_BACK);
    // Takes the events due by this frame, so they reach the game before its update.
    for (const InputScript::Event& event : _script.takeEventsUpTo(frame)) {
        switch (event.kind) {
        case Kind::TOUCH:
            view->handleTouch(event.phase, event.touchId, event.point);
            break;
        case Kind::KEY_BACK:
            // Press and release arrive in the same frame, as one complete key stroke.
            view->handleKey(back, true);
            view->handleKey(back, false);
            break;
        case Kind::BACKGROUND:
            // Shares _lifecycle with the window's events, so a second BACKGROUND in a row has no
            // effect.
            _lifecycle.enterBackground();
            break;
        case Kind::FOREGROUND:
            _lifecycle.enterForeground();
            break;
        }
    }
}

void DesktopRunner::writeScreenshots(unsigned int frame)
{
    // Set even when no screenshot is due: it marks the frame as handled, so runFrames does not
    // call this a second time after drawing.
    _screenshotsTaken = true;
    for (const RunnerOptions::FrameOutput& output : _options.screenshots) {
        if (output.frame != frame) {
            continue;
        }
        // Several outputs may name the same frame; each gets its own capture. A failure is
        // reported, and the remaining ones are still written.
        Image* image = _glHost->captureFrame();
        if (image == nullptr || !image->saveToFile(prepareOutput(output.path))) {
            reportFailure("cannot write the screenshot \"" + output.path + "\"");
        }
    }
}

void DesktopRunner::writeTreeDumps(unsigned int frame)
{
    Director* director = Director::getInstance();
    for (const RunnerOptions::FrameOutput& output : _options.treeDumps) {
        if (output.frame != frame) {
            continue;
        }
        // Runs after the director's frame, so the dump shows the tree as this frame's update left
        // it.
        if (!TreeDumper::writeFile(prepareOutput(output.path), director->getRunningScene(), frame,
                                   director->getWinSize())) {
            reportFailure("cannot write the tree dump \"" + output.path + "\"");
        }
    }
}

void DesktopRunner::reportUnreachedOutputs()
{
    for (const auto* outputs : {&_options.screenshots, &_options.treeDumps}) {
        for (const RunnerOptions::FrameOutput& output : *outputs) {
            // An output due at the last frame was handled. For a run that ended at frame 10, one
            // due at frame 12 is reported and makes the exit status 1.
            if (output.frame > _frame) {
                reportFailure("the run ended at frame " + std::to_string(_frame) + ", before frame " +
                              std::to_string(output.frame) + " of \"" + output.path + "\"");
            }
        }
    }
}

void DesktopRunner::reportMissingResources()
{
    // Takes the names by value because it sorts them; std::unique removes only neighbouring
    // duplicates. These messages leave the exit status alone.
    const auto report = [](const char* kind, std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        for (const std::string& name : names) {
            std::fprintf(stderr, "plinkora: missing %s \"%s\"\n", kind, name.c_str());
        }
    };
    report("sprite frame", MissingResources::frames());
    report("shader", MissingResources::shaders());
}

// Sets the time that the finished frame ends at. If a frame lasted 1/60 s, frame 3 would be at
// 50000 microseconds, while three rounded steps of 16667 would add up to 50001.
void DesktopRunner::advanceHeadlessTime(unsigned int frame)
{
    // From the start, not by steps, so that rounding never drifts.
    Clock::setMicroseconds(_clockStart + std::llround(frame * HEADLESS_FRAME_SECONDS * 1e6));
    // The silent device has no playback of its own to keep time, so it is moved on by the same
    // step as the clock.
    _silentAudio->advance(HEADLESS_FRAME_SECONDS);
}

// Called by run() and again by the destructor, so it must bear being repeated; a null _view ends
// the second call early.
void DesktopRunner::tearDown()
{
    AudioEngine::getInstance()->setDevice(nullptr);
    // The engine owned the device, so this pointer is dropped along with it.
    _silentAudio = nullptr;
    if (_view == nullptr) {
        return;
    }
    if (_window != nullptr) {
        WindowSizeStore::WindowSize size {0, 0};
        // The size has to be read while the window still exists. _window is the same object as
        // _view and is released below.
        _window->getWindowSize(&size.width, &size.height);
        if (!WindowSizeStore(FileUtils::getInstance()->getWritablePath()).save(size)) {
            std::fprintf(stderr, "plinkora: cannot keep the window size\n");
        }
        _window = nullptr;
    }
    // Files still being written are finished before anything goes.
    ImageFileWriter::getInstance()->waitForAll();
    Director::getInstance()->setRenderHost(nullptr);
    _standIns.reset();
    takeDownOverlay();
    _renderHost.reset();
    _glHost.reset();
    // Scenes and every GL object go while the context still exists.
    Director::destroyInstance();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    GLProgramCache::destroyInstance();
    Renderer::destroyInstance();
    // What set-up autoreleased (the view, when no frame ran) goes now, with its context.
    AutoreleasePool::getInstance().drain();
    // Gives back the reference taken in setUp, after everything that needed the context is gone.
    safeRelease(_view);
    _surface = nullptr;
}

} // namespace platform
