/*
 * Runs the director frame by frame against a fake render host and checks what happens in which
 * part of a frame: scene entry, tick, scene switch, rendering and the draining of the autorelease
 * pool. Scenes and callbacks write to a log or to counters, and the tests compare these after each
 * frame, so the order of the entries is the result. The host is attached after the base fixture is
 * set up and detached before it is torn down. A test that destroys the director itself has to
 * fetch a new one and attach the host again, because the tear-down still uses the fixture's
 * pointer.
 */
#include "platform/scene/Director.h"

#include "platform/scene/EventDispatcher.h"
#include "platform/scene/GLView.h"
#include "platform/scene/RenderHost.h"
#include "platform/scene/Scheduler.h"

#include "tests/platform/scene/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace platform::test {
namespace {

// A host that draws nothing: it counts frames and lets a test run code at the moment rendering
// begins.
class FakeRenderHost : public RenderHost {
public:
    Renderer* beginFrame() override
    {
        // Counted before the hook runs, so a hook that reads the counter already sees the current
        // frame in it.
        ++frames;
        if (onBeginFrame) {
            onBeginFrame();
        }
        // There is no renderer to hand out. The first-frame test still expects one present for a
        // frame that got null here.
        return nullptr;
    }
    void endFrame() override {}
    void present() override { ++presented; }

    std::function<void()> onBeginFrame;
    int frames = 0;
    int presented = 0;
};

// The smallest scene that takes over the hooks the way transition scenes do: its entry
// enters the incoming scene, its exit leaves the outgoing one.
class HandOverScene : public Scene {
public:
    // Call this only while a scene is running, because the constructor retains the director's
    // running scene as the outgoing one.
    static HandOverScene* create(Scene* incoming)
    {
        auto* scene = new HandOverScene(incoming);
        return autoreleaseIfInitialized(scene, scene->init());
    }
    ~HandOverScene() override
    {
        _incoming->release();
        safeRelease(_outgoing);
    }
    bool isTransition() const override { return true; }
    // The first half of the hand-over. The outgoing scene only hears that its exit starts and the
    // incoming one is only entered; the remaining hooks of both wait for onExit. Input stays off
    // in between.
    void onEnter() override
    {
        Scene::onEnter();
        getEventDispatcher()->setInputEnabled(false);
        _outgoing->onExitTransitionDidStart();
        _incoming->onEnter();
    }
    // The second half. The outgoing scene leaves and is cleaned up before the incoming one hears
    // that the transition finished, which gives the log "out.onExit", "out.cleanup",
    // "in.enterDone".
    void onExit() override
    {
        Scene::onExit();
        getEventDispatcher()->setInputEnabled(true);
        _outgoing->onExit();
        _outgoing->cleanup();
        _incoming->onEnterTransitionDidFinish();
    }

private:
    explicit HandOverScene(Scene* incoming) : _incoming(incoming), _outgoing(Director::getInstance()->getRunningScene())
    {
        // Both scenes are held until the destructor, since their hooks are still called from here
        // after the director has moved on to this scene.
        _incoming->retain();
        _outgoing->retain();
    }
    Scene* _incoming;
    Scene* _outgoing;
};

class DirectorTest : public DirectorFixture {
protected:
    void SetUp() override
    {
        DirectorFixture::SetUp();
        director->setRenderHost(&host);
    }
    void TearDown() override
    {
        // The host is a member of the fixture, so the director has to drop its pointer before the
        // fixture goes away.
        director->setRenderHost(nullptr);
        DirectorFixture::TearDown();
    }

    // Runs the function from an update callback in the next frame's tick.
    void duringNextTick(std::function<void()> function)
    {
        Scheduler* scheduler = director->getScheduler();
        // The host's address serves only as the key of the callback. A second call before the tick
        // would use the same key, so queue one function at a time.
        scheduler->scheduleUpdateCallback(
            [scheduler, function, this](float) {
                // Unscheduled before the function runs, so the function is called in one tick
                // only.
                scheduler->unscheduleUpdate(&host);
                function();
            },
            &host, 0, false);
    }

    FakeRenderHost host;
    std::vector<std::string> log; // outlives the scenes the director still runs
};

// A scene that asks for the director as it leaves.
class DirectorAskingScene : public Scene {
public:
    static DirectorAskingScene* create(Director** seen)
    {
        auto* scene = new DirectorAskingScene(seen);
        return autoreleaseIfInitialized(scene, scene->init());
    }
    // Asks before the base class exits. The answer goes through a pointer to the test's own
    // variable, so it can still be read once the scene is gone.
    void onExit() override
    {
        *_seen = Director::getInstance();
        Scene::onExit();
    }

private:
    explicit DirectorAskingScene(Director** seen) : _seen(seen) {}
    Director** _seen;
};

// Destroying the director makes its running scene leave, and that scene calls getInstance() from
// its exit hook. The call has to return the director that is going, not create another.
TEST_F(DirectorTest, ASceneLeavingAsTheDirectorGoesMeetsThatDirector)
{
    Director* seen = nullptr;
    director->runWithScene(DirectorAskingScene::create(&seen));
    director->runFrame(FRAME_DT);
    director->setRenderHost(nullptr);
    // Kept for comparing addresses only; the object is gone by the time of the check.
    Director* going = director;
    Director::destroyInstance();
    EXPECT_EQ(seen, going) << "a second director was made while the first one went";
    // The fixture's tear-down works on this member, so it needs a live director with the host
    // attached.
    director = Director::getInstance();
    director->setRenderHost(&host);
}

TEST_F(DirectorTest, WorkHandedOverFromAnotherThreadRunsInTheNextTickAndOutlivesNoDirector)
{
    int ran = 0;
    // Joined before the check, so a count of 0 shows that the work was queued and not run on the
    // thread that handed it over.
    std::thread([&ran] { Director::runInEngineThread([&ran] { ++ran; }); }).join();
    EXPECT_EQ(ran, 0);
    director->runFrame(FRAME_DT);
    EXPECT_EQ(ran, 1);

    // Directors come and go while another thread keeps handing work over.
    auto token = std::make_shared<int>(0);
    std::atomic<bool> done {false};
    // The token is captured by reference here and by copy in each piece of work, so the use count
    // rises only with work that is still held somewhere.
    std::thread sender([&done, &token] {
        while (!done.load()) {
            Director::runInEngineThread([token] {});
        }
    });
    director->setRenderHost(nullptr);
    // No frame is run in these rounds, so queued work can only go away together with a director.
    for (int round = 0; round < 50; ++round) {
        Director::getInstance();
        Director::destroyInstance();
    }
    done = true;
    sender.join();
    // The sender may have queued more after the last round. Once it is joined nothing new can
    // arrive, so this last destruction has to drop whatever is left, leaving the test's own token
    // as the single owner.
    Director::destroyInstance();
    EXPECT_EQ(token.use_count(), 1) << "handed-over work was kept past its director";
    director = Director::getInstance();
    director->setRenderHost(&host);
}

TEST_F(DirectorTest, RunWithSceneEntersAtTheStartOfTheFirstFrame)
{
    auto* scene = RecordingScene::create("first", &log);
    director->runWithScene(scene);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    bool runningDuringTick = false;
    // Handed-over functions run inside the tick, so the flag shows that the scene was entered
    // before the tick and not after it.
    director->getScheduler()->performFunctionInEngineThread(
        [&] { runningDuringTick = director->getRunningScene() == scene && scene->isRunning(); });
    director->runFrame(FRAME_DT);
    EXPECT_TRUE(runningDuringTick);
    EXPECT_EQ(log, (std::vector<std::string> {"first.onEnter", "first.enterDone"}));
    EXPECT_EQ(host.frames, 1);
    EXPECT_EQ(host.presented, 1);
}

TEST_F(DirectorTest, ReplaceSceneSwitchesAfterTheTickAndBeforeRendering)
{
    auto* oldScene = RecordingScene::create("old", &log);
    director->runWithScene(oldScene);
    director->runFrame(FRAME_DT);
    int schedulerOwned = 0;
    Scheduler* scheduler = director->getScheduler();
    // The scheduler itself is the target, so the timer belongs to no scene. With interval 0 it
    // fires once a frame after its clock has started, which is why two frames are run before the
    // switch.
    scheduler->schedule([&schedulerOwned](float) { ++schedulerOwned; }, scheduler, 0.0f, false, "festival_schedule");
    runFrames(2);
    log.clear();

    auto* newScene = RecordingScene::create("new", &log);
    // The replacement is asked for in an update callback, and the function queued there still runs
    // in the same tick. It must find the old scene running, which places the switch after the
    // whole tick.
    duringNextTick([&] {
        director->replaceScene(newScene);
        director->getScheduler()->performFunctionInEngineThread([&] {
            log.push_back(director->getRunningScene() == oldScene ? "tick end: old running" : "tick end: wrong");
        });
    });
    host.onBeginFrame = [&] { log.push_back(director->getRunningScene() == newScene ? "render: new" : "render: old"); };
    director->runFrame(FRAME_DT);
    EXPECT_EQ(log,
              (std::vector<std::string> {"tick end: old running", "old.exitStart", "old.onExit", "old.cleanup",
                                         "new.onEnter", "new.enterDone", "render: new"}));
    EXPECT_EQ(director->getNextScene(), nullptr);

    int before = schedulerOwned;
    director->runFrame(FRAME_DT);
    EXPECT_EQ(schedulerOwned, before + 1) << "timers the scheduler owns survive scene changes";

    // Replacing with null is ignored: the current scene keeps running.
    director->replaceScene(nullptr);
    director->runFrame(FRAME_DT);
    EXPECT_EQ(director->getRunningScene(), newScene);
}

TEST_F(DirectorTest, ATransitionSceneTakesOverTheHooksOfBothScenes)
{
    auto* outgoing = RecordingScene::create("out", &log);
    director->runWithScene(outgoing);
    director->runFrame(FRAME_DT);
    log.clear();

    auto* incoming = RecordingScene::create("in", &log);
    director->replaceScene(HandOverScene::create(incoming));
    director->runFrame(FRAME_DT);
    EXPECT_EQ(log, (std::vector<std::string> {"out.exitStart", "in.onEnter"}));
    EXPECT_TRUE(director->getRunningScene()->isTransition());
    EXPECT_FALSE(director->getEventDispatcher()->isInputEnabled());

    log.clear();
    // Replacing the transition by its own incoming scene ends it. The transition's exit runs the
    // remaining hooks, and the director must not call onEnter on a scene that was already entered.
    director->replaceScene(incoming);
    director->runFrame(FRAME_DT);
    EXPECT_EQ(log, (std::vector<std::string> {"out.onExit", "out.cleanup", "in.enterDone"}))
        << "the incoming scene is not entered a second time";
    EXPECT_EQ(director->getRunningScene(), incoming);
    EXPECT_TRUE(director->getEventDispatcher()->isInputEnabled());

    // A scene that replaces a transition other than by its incoming scene is entered
    // by the director.
    director->replaceScene(HandOverScene::create(RecordingScene::create("skipped", &log)));
    director->runFrame(FRAME_DT);
    log.clear();
    director->replaceScene(RecordingScene::create("other", &log));
    director->runFrame(FRAME_DT);
    // Here "in" is the outgoing scene of the second transition. That transition still finishes its
    // hand-over to "skipped" as it leaves, and then "other" gets both entry hooks.
    EXPECT_EQ(log,
              (std::vector<std::string> {"in.onExit", "in.cleanup", "skipped.enterDone", "other.onEnter",
                                         "other.enterDone"}));
}

TEST_F(DirectorTest, ATimerRegisteredInAnyPhaseOfAFrameStartsItsClockInTheNextFrame)
{
    enum class Phase { INPUT_BEFORE_TICK, UPDATE, TIMER, HAND_OFF, SCENE_SWITCH };
    const std::pair<Phase, const char*> phases[] = {
        {Phase::INPUT_BEFORE_TICK, "input handler before the tick"},
        {Phase::UPDATE, "update callback"},
        {Phase::TIMER, "timer callback"},
        {Phase::HAND_OFF, "hand-off queue"},
        {Phase::SCENE_SWITCH, "hook of the scene switched to after the tick"},
    };
    for (const auto& [phase, name] : phases) {
        SCOPED_TRACE(name);
        // Each phase gets a fresh director. The framework's own SetUp and TearDown enclose the
        // loop, so tearing down has to come first here.
        TearDown();
        SetUp();
        startScene();
        Scheduler* scheduler = director->getScheduler();
        int target = 0;
        unsigned int registeredIn = 0;
        std::vector<unsigned int> firedIn;
        auto registerTimer = [&] {
            registeredIn = director->getTotalFrames();
            // Interval, repeat and delay are all 0, so the timer fires once. Comparing the whole
            // list also catches a second firing.
            scheduler->schedule([&](float) { firedIn.push_back(director->getTotalFrames()); }, &target, 0.0f, 0, 0.0f,
                                false, "probe");
        };
        switch (phase) {
        case Phase::INPUT_BEFORE_TICK:
            registerTimer();
            break;
        case Phase::UPDATE:
            duringNextTick(registerTimer);
            break;
        case Phase::TIMER:
            // The starter shares the target with the probe timer, and their different keys keep
            // them apart.
            scheduler->schedule([&](float) { registerTimer(); }, &target, 0.0f, 0, 0.0f, false, "starter");
            break;
        case Phase::HAND_OFF:
            scheduler->performFunctionInEngineThread(registerTimer);
            break;
        case Phase::SCENE_SWITCH: {
            Scene* next = Scene::create();
            next->setOnEnterTransitionDidFinishCallback(registerTimer);
            duringNextTick([this, next] { director->replaceScene(next); });
            break;
        }
        }
        runFrames(6);
        // The next frame's tick only starts the clock; interval 0 fires in the one after.
        EXPECT_EQ(firedIn, (std::vector<unsigned int> {registeredIn + 2}));
    }
}

// Reports its own destruction through a flag, which has to outlive it.
class Probe : public Ref {
public:
    explicit Probe(bool* freed) : _freed(freed) {}
    ~Probe() override { *_freed = true; }

private:
    bool* _freed;
};

TEST_F(DirectorTest, ThePoolDrainsAtFrameEndAfterRendering)
{
    startScene();
    bool freed = false;
    auto* probe = new Probe(&freed);
    Scheduler* scheduler = director->getScheduler();
    // Created autoreleased, then run from a tick: retained for a one-shot timer that
    // releases it when it fires.
    duringNextTick([&] {
        // The reference from new now belongs to the pool and the retain adds one for the timer.
        // The count is therefore 2 while rendering, 1 after the pool drained at the end of the
        // frame, and 0 once the timer has fired.
        probe->autorelease();
        probe->retain();
        scheduler->schedule(
            [scheduler, probe](float) {
                // The probe is the timer's target, so it is unscheduled before the release that
                // may destroy it.
                scheduler->unschedule("call", probe);
                probe->release();
            },
            probe, 0.0f, 0, 0.0f, false, "call");
    });
    unsigned int countWhileRendering = 0;
    host.onBeginFrame = [&] { countWhileRendering = probe->getReferenceCount(); };
    director->runFrame(FRAME_DT);
    // The hook reads the probe, which is destroyed two frames later, so it must not run again.
    host.onBeginFrame = nullptr;
    EXPECT_EQ(countWhileRendering, 2u);
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    director->runFrame(FRAME_DT); // the timer's clock starts
    EXPECT_FALSE(freed);
    director->runFrame(FRAME_DT);
    EXPECT_TRUE(freed);
}

TEST_F(DirectorTest, StoppedAnimationRunsNothingAndPauseStillRenders)
{
    startScene();
    int updates = 0;
    int handOffs = 0;
    int target = 0;
    Scheduler* scheduler = director->getScheduler();
    scheduler->scheduleUpdateCallback([&updates](float) { ++updates; }, &target, 0, false);
    scheduler->performFunctionInEngineThread([&handOffs] { ++handOffs; });
    int framesBefore = host.frames;

    director->stopAnimation();
    runFrames(3);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(handOffs, 0);
    EXPECT_EQ(host.frames, framesBefore);

    director->startAnimation();
    director->pause();
    runFrames(2);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(host.frames, framesBefore + 2);

    director->resume();
    runFrames(1);
    EXPECT_EQ(updates, 1);
    // The function queued before the stop was kept and ran once. Whether it ran during the pause
    // or after it is not checked.
    EXPECT_EQ(handOffs, 1);
}

class SizedView : public GLView {
public:
    static SizedView* create(float width, float height)
    {
        auto* view = new SizedView();
        view->setFrameSize(width, height);
        view->setDesignResolutionSize(1136, 640, ResolutionPolicy::FIXED_WIDTH);
        return autoreleaseIfInitialized(view, true);
    }
};

TEST_F(DirectorTest, WindowSizeFollowsTheFrameUnderFixedWidth)
{
    struct Case {
        float frameWidth;
        float frameHeight;
        float winHeight;
    };
    // The width stays 1136 and the height follows the frame's shape: 1536 * 1136 / 2048 = 852, and
    // 1080 * 1136 / 1920 = 639.
    const Case cases[] = {{2048, 1536, 852}, {1920, 1080, 639}, {1280, 800, 710}, {1136, 640, 640}};
    EXPECT_EQ(director->getWinSize(), Size(1136, 640)) << "without a view";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameWidth);
        GLView* view = SizedView::create(c.frameWidth, c.frameHeight);
        director->setOpenGLView(view);
        EXPECT_EQ(director->getWinSize(), Size(1136, c.winHeight));
        EXPECT_EQ(director->getVisibleSize(), Size(1136, c.winHeight));
        EXPECT_EQ(director->getVisibleOrigin(), Vec2::ZERO);
        EXPECT_EQ(view->getFrameSize(), Size(c.frameWidth, c.frameHeight));
        // Both axes use the scale of the width, so the picture is not stretched: a frame 2048 wide
        // gives about 1.803 for x and y.
        EXPECT_FLOAT_EQ(view->getScaleX(), c.frameWidth / 1136.0f);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.frameWidth / 1136.0f);
        EXPECT_EQ(Scene::create()->getContentSize(), Size(1136, c.winHeight));
    }
}

TEST_F(DirectorTest, ReportsAndroidUnlessTestsSayOtherwise)
{
    EXPECT_EQ(director->getTargetPlatform(), 3);
    director->setTargetPlatform(1);
    EXPECT_EQ(director->getTargetPlatform(), 1);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
}

} // namespace
} // namespace platform::test
