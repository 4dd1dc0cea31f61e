/*
 * Drives scene transitions frame by frame through the director and checks which scene hears which
 * hook, when input is off and when the incoming scene takes over. The recording scenes write their
 * hooks into one shared log, so a test compares the whole sequence at once. A typical run starts a
 * scene, replaces it with a transition that wraps the incoming scene, then runs frames until the
 * director reports the incoming scene as running. Time moves in steps of FRAME_DT, which is what
 * makes the exact frame counts possible.
 */
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListenerKeyboard.h"
#include "platform/scene/EventListenerTouchOneByOne.h"
#include "platform/scene/EventTouch.h"
#include "platform/scene/GLView.h"
#include "platform/transition/TransitionMoveIn.h"
#include "platform/transition/TransitionTiles.h"
#include "tests/platform/scene/SceneTestSupport.h"

#include <limits>

using namespace platform;
using namespace platform::test;

namespace {

// The view's input entry without a window.
class InputView : public GLView {
public:
    static InputView* create()
    {
        // The autorelease pool takes over the reference that new creates, so callers must not
        // delete the view.
        auto* view = new InputView();
        view->autorelease();
        return view;
    }
};

class TransitionSceneTest : public DirectorFixture {
protected:
    // Runs frames until the scene runs (at most `limit`); returns how many ran.
    int framesUntilRunning(Scene* scene, int limit)
    {
        // A scene that does not run in time gives back `limit` itself, so callers check that the
        // result is less than the limit. A scene that runs already gives 0 without a frame.
        int frames = 0;
        while (director->getRunningScene() != scene && frames < limit) {
            director->runFrame(FRAME_DT);
            ++frames;
        }
        return frames;
    }

    std::vector<std::string> log; // outlives the scenes the director still runs
};

TEST_F(TransitionSceneTest, InputStaysOffUntilTheHandOverTicksAfterFinishRunTheIncomingScene)
{
    auto* outgoing = RecordingScene::create("out", &log);
    director->runWithScene(outgoing);
    director->runFrame(FRAME_DT);
    // Drops the hooks logged while "out" started, so the comparisons below hold just what the
    // transition causes.
    log.clear();

    auto* incoming = RecordingScene::create("in", &log);
    TransitionMoveIn* transition = TransitionMoveIn::create(0.5f, incoming, TransitionEdge::LEFT);
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->getOutScene(), outgoing);
    EXPECT_EQ(log, std::vector<std::string> {}) << "building the transition calls no hook";

    director->replaceScene(transition);
    // One frame puts the transition on as the running scene. At this point both scenes have been
    // told, but the animation has not made its first step.
    director->runFrame(FRAME_DT);
    EXPECT_EQ(log, (std::vector<std::string> {"out.exitStart", "in.onEnter"}))
        << "the outgoing scene hears of its exit before the incoming one enters";
    EXPECT_EQ(director->getRunningScene(), transition);

    // The animation's first step comes in the next tick with elapsed 0; 30 more ticks of
    // 1/60 s reach 0.5 s and finish. The hand-over timer then starts its clock in the
    // next tick and fires in the one after.
    int framesOff = 0;
    // The bound of 100 turns a transition that does not end into a wrong frame count instead of an
    // endless loop. Input is checked before each frame, so the two frames between the finish and
    // the hand-over are covered too.
    while (director->getRunningScene() == transition && framesOff < 100) {
        EXPECT_FALSE(director->getEventDispatcher()->isInputEnabled()) << "frame " << framesOff;
        director->runFrame(FRAME_DT);
        ++framesOff;
    }
    EXPECT_EQ(framesOff, 1 + 30 + 2);
    EXPECT_EQ(director->getRunningScene(), incoming);
    EXPECT_TRUE(director->getEventDispatcher()->isInputEnabled());
    // The outgoing scene is exited and cleaned up before the incoming one hears enterDone, so
    // enterDone must stay the last entry.
    EXPECT_EQ(log,
              (std::vector<std::string> {"out.exitStart", "in.onEnter", "out.onExit", "out.cleanup", "in.enterDone"}));
    EXPECT_EQ(incoming->getPosition(), Vec2::ZERO);
    EXPECT_TRUE(incoming->isVisible());
}

TEST_F(TransitionSceneTest, FinishResetsBothScenesAndHandsOverOnlyAfterTheNextTicks)
{
    startScene();
    Scene* incoming = Scene::create();
    // Ten seconds are far more than the three frames run below (about 0.05 s), so the transition
    // cannot end by itself before finish() is called.
    TransitionMoveIn* transition = TransitionMoveIn::create(10.0f, incoming, TransitionEdge::TOP);
    director->replaceScene(transition);
    runFrames(3);
    ASSERT_NE(incoming->getPosition(), Vec2::ZERO) << "still moving in";
    // A move-in has no need to scale or turn a scene, so these values are set by hand. Without
    // them the scale and rotation checks after finish() would pass on values that were not
    // touched.
    transition->getOutScene()->setScale(0.5f);
    transition->getOutScene()->setRotation(30.0f);

    // Finished from outside the animation, between frames.
    transition->finish();
    for (Scene* scene : {transition->getInScene(), transition->getOutScene()}) {
        EXPECT_EQ(scene->getPosition(), Vec2::ZERO);
        EXPECT_EQ(scene->getScale(), 1.0f);
        EXPECT_EQ(scene->getRotation(), 0.0f);
    }
    EXPECT_TRUE(incoming->isVisible());
    // The outgoing scene is hidden as soon as finish() returns, although the transition stays the
    // running scene for two more frames.
    EXPECT_FALSE(transition->getOutScene()->isVisible());
    // Asked before the frame's tick, like an input handler: the hand-over timer belongs
    // to this frame, starts its clock in the next tick and fires in the one after.
    for (int frame = 0; frame < 2; ++frame) {
        director->runFrame(FRAME_DT);
        EXPECT_EQ(director->getRunningScene(), transition) << "frame " << frame;
    }
    director->runFrame(FRAME_DT);
    EXPECT_EQ(director->getRunningScene(), incoming);
}

TEST_F(TransitionSceneTest, ASceneThatReplacesAnUnfinishedTransitionTakesBothScenesOff)
{
    struct Case {
        const char* name;
        bool replacedByTransition;
    };
    for (const Case& replacement : {Case {"plain scene", false}, Case {"another transition", true}}) {
        SCOPED_TRACE(replacement.name);
        // Called by hand so that each case starts from a fresh fixture. The order matters: the
        // framework has already run SetUp once and runs TearDown once more after the test, so the
        // calls stay paired. The log is a member that survives this, hence the clear.
        TearDown();
        SetUp();
        log.clear();
        director->runWithScene(RecordingScene::create("out", &log));
        director->runFrame(FRAME_DT);
        auto* abandoned = RecordingScene::create("abandoned", &log);
        director->replaceScene(TransitionMoveIn::create(1.0f, abandoned, TransitionEdge::LEFT));
        // Ten frames are about 0.17 s of the 1 s animation, so the transition is replaced well
        // before its end. The log is cleared afterwards, which leaves out the hooks of its start.
        runFrames(10);
        log.clear();

        // The replacing transition outlasts the abandoned one's animation.
        auto* next = RecordingScene::create("next", &log);
        if (replacement.replacedByTransition) {
            // About 0.83 s of the abandoned animation are left, so its end would fall inside these
            // 1.5 s if it still ran.
            director->replaceScene(TransitionMoveIn::create(1.5f, next, TransitionEdge::RIGHT));
        } else {
            director->replaceScene(next);
        }
        EXPECT_LT(framesUntilRunning(next, 200), 200);
        EXPECT_EQ(director->getRunningScene(), next);
        EXPECT_TRUE(director->getEventDispatcher()->isInputEnabled());
        // Two more seconds exceed what the abandoned animation had left, so a timer that survived
        // the replacement would have swapped the scene by the next check.
        runFrames(120);
        EXPECT_EQ(director->getRunningScene(), next) << "the abandoned transition never hands over";
        // A replacing transition enters "next" while the two old scenes are still up and takes
        // them off when it ends. A plain scene enters only after both are gone. In either case
        // "abandoned" gets no enterDone, because it did not become the running scene.
        std::vector<std::string> expected = replacement.replacedByTransition
            ? std::vector<std::string> {"abandoned.exitStart", "next.onEnter",      "out.onExit",    "out.cleanup",
                                        "abandoned.onExit",    "abandoned.cleanup", "next.enterDone"}
            : std::vector<std::string> {"abandoned.exitStart", "out.onExit",   "out.cleanup",   "abandoned.onExit",
                                        "abandoned.cleanup",   "next.onEnter", "next.enterDone"};
        EXPECT_EQ(log, expected);
    }
}

TEST_F(TransitionSceneTest, NoTouchOrKeyReachesEitherSceneWhileTheTransitionRuns)
{
    InputView* view = InputView::create();
    director->setOpenGLView(view);
    // Each scene logs the touches and keys it hears, as "<scene>: touch" and "<scene>: key".
    auto listening = [this](const std::string& name) {
        Scene* scene = Scene::create();
        auto* touches = EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this, name](Touch*, Event*) {
            log.push_back(name + ": touch");
            // Returning true claims the touch, as a button would.
            return true;
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, scene);
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [this, name](EventKeyboard::KeyCode, Event*) { log.push_back(name + ": key"); };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
        return scene;
    };
    director->runWithScene(listening("out"));
    director->runFrame(FRAME_DT);
    Scene* incoming = listening("in");
    director->replaceScene(TransitionMoveIn::create(0.2f, incoming, TransitionEdge::BOTTOM));
    int touchId = 0;
    // Each tap gets a new touch id, so it is not taken for a continuation of an earlier one. The
    // listeners log keys on release, so one press and release give one "key" entry.
    auto tapAndPressBack = [&] {
        view->handleTouch(TouchPhase::BEGAN, touchId, Vec2(100, 100));
        view->handleTouch(TouchPhase::ENDED, touchId, Vec2(100, 100));
        ++touchId;
        view->handleKey(static_cast<int>(EventKeyboard::KeyCode::KEY_ESCAPE), true);
        view->handleKey(static_cast<int>(EventKeyboard::KeyCode::KEY_ESCAPE), false);
    };
    // Puts the transition on before the first tap. Until then the outgoing scene is the running
    // one and may still hear input.
    director->runFrame(FRAME_DT);
    while (director->getRunningScene() != incoming) {
        tapAndPressBack();
        director->runFrame(FRAME_DT);
    }
    EXPECT_EQ(log, std::vector<std::string> {});
    // The same input now reaches the incoming scene exactly once. This shows that the listeners
    // work and that the empty log above comes from input being off.
    tapAndPressBack();
    EXPECT_EQ(log, (std::vector<std::string> {"in: touch", "in: key"}));
}

TEST_F(TransitionSceneTest, RefusesScenesAndDurationsItCannotPlay)
{
    Scene* running = startScene();
    struct Case {
        const char* name;
        Scene* scene;
        float duration;
    };
    // Each refused argument must give nullptr. NaN has its own case because every ordered
    // comparison with it is false: a check for `duration < 0` alone would let it through.
    const Case cases[] = {
        {"no incoming scene", nullptr, 1.0f},
        {"the running scene", running, 1.0f},
        {"negative duration", Scene::create(), -0.5f},
        {"NaN duration", Scene::create(), std::numeric_limits<float>::quiet_NaN()},
    };
    for (const Case& refused : cases) {
        EXPECT_EQ(TransitionMoveIn::create(refused.duration, refused.scene, TransitionEdge::LEFT), nullptr)
            << refused.name;
    }
    EXPECT_NE(TransitionMoveIn::create(0.0f, Scene::create(), TransitionEdge::LEFT), nullptr) << "0 s is allowed";
}

TEST_F(TransitionSceneTest, ATransitionIntoTheFirstSceneLeavesAnEmptySceneBehind)
{
    auto* first = RecordingScene::create("first", &log);
    director->runWithScene(TransitionTiles::create(0.1f, first, TransitionTiles::Style::FADE_UP));
    EXPECT_LT(framesUntilRunning(first, 100), 100);
    EXPECT_EQ(log, (std::vector<std::string> {"first.onEnter", "first.enterDone"}));
}

} // namespace
