/*
 * Steps the director frame by frame to check how SceneManager turns transition data into a timed
 * scene change and passes background and foreground events on. Scenes write their hooks into a
 * log, and tests compare it with the running and next scene after a known number of frames. The
 * manager is one shared object, so settings made in one test would reach the next unless TearDown
 * put them back. Enter actions are deferred, which is why their tests run extra frames after the
 * event.
 */
#include "core/scene/SceneManager.h"
#include "core/scene/Scene.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/transition/TransitionCrossFade.h"
#include "platform/transition/TransitionFade.h"
#include "platform/transition/TransitionMoveIn.h"
#include "tests/platform/scene/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::test::DirectorFixture;
using platform::test::FRAME_DT;
using platform::test::RecordingScene;
using zf::core::SceneManager;
using zf::core::SceneTransitionData;

namespace {

// One of our scenes that logs the background and foreground events it hears.
class ListeningScene : public zf::core::Scene {
public:
    static ListeningScene* create(std::vector<std::string>* log)
    {
        auto* scene = new ListeningScene(log);
        return platform::autoreleaseIfInitialized(scene, scene->init());
    }
    void onEnterBackground() override { _log->push_back("scene: background"); }
    void onEnterForeground() override { _log->push_back("scene: foreground"); }

private:
    explicit ListeningScene(std::vector<std::string>* log) : _log(log) {}
    std::vector<std::string>* _log;
};

class SceneManagerTest : public DirectorFixture {
protected:
    // Restores the one-second cross fade that another test expects as the initial default, and
    // turns both event switches on again. Two tests also call this by hand between their passes.
    void TearDown() override
    {
        manager->setDefaultTransition(SceneTransitionData(SceneTransitionData::CrossFade, 1.0f));
        manager->setBackgroundActionEnabled(true);
        manager->setForegroundActionEnabled(true);
        DirectorFixture::TearDown();
    }

    // Frames until the scene runs, at most `limit`.
    int framesUntilRunning(platform::Scene* scene, int limit)
    {
        // Gives 0 if the scene already runs and `limit` if it never does, so a stuck transition
        // fails a count check instead of hanging the test.
        int frames = 0;
        while (director->getRunningScene() != scene && frames < limit) {
            director->runFrame(FRAME_DT);
            ++frames;
        }
        return frames;
    }

    ListeningScene* runListeningScene()
    {
        ListeningScene* scene = ListeningScene::create(&log);
        manager->run(scene);
        // run() only asks for the scene; this frame makes it the running one.
        director->runFrame(FRAME_DT);
        return scene;
    }

    SceneManager* manager = SceneManager::getInstance();
    std::vector<std::string> log;
};

TEST_F(SceneManagerTest, EveryKindLastsItsDurationAndEndsInTheIncomingSceneWithTheHooksInOrder)
{
    constexpr float DURATION = 0.5f;
    // Walks the enum by its integer values, both ends included, so a kind placed between
    // RotateZoom and Custom is tested without a change here.
    for (int kind = SceneTransitionData::RotateZoom; kind <= SceneTransitionData::Custom; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        // Gives each kind a fresh director. The framework's own SetUp and TearDown still surround
        // the loop, so the calls stay paired.
        TearDown();
        SetUp();
        log.clear();
        director->runWithScene(RecordingScene::create("out", &log));
        director->runFrame(FRAME_DT);
        // Drops what "out" logged while entering, leaving only the hooks of the change itself.
        log.clear();
        auto* incoming = RecordingScene::create("in", &log);
        SceneTransitionData data(static_cast<SceneTransitionData::Type>(kind), DURATION);
        // The custom kind has no built-in transition and needs a function, so the data made above
        // is replaced.
        if (kind == SceneTransitionData::Custom) {
            data = SceneTransitionData(DURATION, [](float duration, platform::Scene* scene) {
                return platform::TransitionMoveIn::create(duration, scene, platform::TransitionEdge::TOP);
            });
        }
        // Only builds the transition; the change starts with the replaceScene() call below.
        platform::TransitionScene* transition = manager->createTransition(incoming, data);
        ASSERT_NE(transition, nullptr);
        EXPECT_EQ(transition->getDuration(), DURATION);
        director->replaceScene(transition);

        // The switch frame, the animation's first step (elapsed 0), 30 ticks of 1/60 s
        // and the two ticks of the hand-over.
        int frames = 0;
        bool inputStayedOff = true;
        while (director->getRunningScene() != incoming && frames < 100) {
            director->runFrame(FRAME_DT);
            ++frames;
            // Once false, the flag stays false. The frame in which the incoming scene takes over
            // is exempt, since input is on again by then.
            inputStayedOff = inputStayedOff &&
                (director->getRunningScene() == incoming || !director->getEventDispatcher()->isInputEnabled());
        }
        EXPECT_EQ(frames, 1 + 1 + 30 + 2);
        EXPECT_TRUE(inputStayedOff);
        EXPECT_TRUE(director->getEventDispatcher()->isInputEnabled());
        EXPECT_EQ(
            log,
            (std::vector<std::string> {"out.exitStart", "in.onEnter", "out.onExit", "out.cleanup", "in.enterDone"}));
        // Transitions may hide, move, scale or turn the incoming scene, and whatever they did must
        // be undone at the end.
        EXPECT_TRUE(incoming->isVisible());
        EXPECT_EQ(incoming->getPosition(), platform::Vec2::ZERO);
        EXPECT_EQ(incoming->getScale(), 1.0f);
        EXPECT_EQ(incoming->getRotation(), 0.0f);
    }
}

TEST_F(SceneManagerTest, KindsOutsideTheTableAndCustomWithoutAFunctionLeaveTheRunningScene)
{
    ListeningScene* running = runListeningScene();
    // The three ways to be unusable: a number above the known kinds, one below them, and the
    // custom kind with an empty function.
    const SceneTransitionData unusable[] = {
        SceneTransitionData(static_cast<SceneTransitionData::Type>(34), 1.0f),
        SceneTransitionData(static_cast<SceneTransitionData::Type>(-1), 1.0f),
        SceneTransitionData(1.0f, SceneTransitionData::Function()),
    };
    for (const SceneTransitionData& data : unusable) {
        SCOPED_TRACE(data.type);
        EXPECT_EQ(manager->createTransition(ListeningScene::create(&log), data), nullptr);
        // With no transition to show, nothing may be queued: the next scene stays null and a
        // further frame leaves the running scene in place.
        manager->replaceScene(ListeningScene::create(&log), data);
        EXPECT_EQ(director->getNextScene(), nullptr);
        director->runFrame(FRAME_DT);
        EXPECT_EQ(director->getRunningScene(), running);
    }
}

TEST_F(SceneManagerTest, TheCustomKindBuildsFromTheDurationAndTheIncomingScene)
{
    runListeningScene();
    ListeningScene* incoming = ListeningScene::create(&log);
    float givenDuration = 0.0f;
    platform::Scene* givenScene = nullptr;
    platform::TransitionScene* built = nullptr;
    // The function runs inside replaceScene(), not in a later frame, so the captured locals can be
    // checked straight after the call.
    manager->replaceScene(incoming, SceneTransitionData(0.4f, [&](float duration, platform::Scene* scene) {
                              givenDuration = duration;
                              givenScene = scene;
                              built =
                                  platform::TransitionMoveIn::create(duration, scene, platform::TransitionEdge::LEFT);
                              return built;
                          }));
    EXPECT_EQ(givenDuration, 0.4f);
    EXPECT_EQ(givenScene, incoming);
    // Without this check, a function that was never called would leave `built` null, and comparing
    // it with a null next scene would pass.
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(director->getNextScene(), built);
}

TEST_F(SceneManagerTest, TheDefaultTransitionIsAOneSecondCrossFadeUntilChanged)
{
    runListeningScene();
    ListeningScene* incoming = ListeningScene::create(&log);
    manager->replaceScene(incoming);
    // The cast gives null for a missing next scene as well as for another kind of transition, so
    // one check covers both.
    auto* crossFade = dynamic_cast<platform::TransitionCrossFade*>(director->getNextScene());
    ASSERT_NE(crossFade, nullptr);
    EXPECT_EQ(crossFade->getDuration(), 1.0f);
    // One second is 60 ticks of 1/60 s. With the switch frame, the first step and two frames of
    // hand-over that makes 64, well under the limit of 100.
    EXPECT_EQ(framesUntilRunning(incoming, 100), 1 + 1 + 60 + 2);

    manager->setDefaultTransition(SceneTransitionData(SceneTransitionData::Fade, 0.3f, platform::Color3B::WHITE));
    // Passes no data, so the new default applies. The transition is only inspected here, never
    // run.
    manager->replaceScene(ListeningScene::create(&log));
    auto* fade = dynamic_cast<platform::TransitionFade*>(director->getNextScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getDuration(), 0.3f);
}

TEST_F(SceneManagerTest, EnterActionsRunOnceInALaterFrameInTheOrderTheyCameAfterTheSceneHeard)
{
    struct Case {
        const char* name;
        bool foregroundForwarded;
    };
    for (const Case& setting : {Case {"scene told", true}, Case {"scene not told", false}}) {
        SCOPED_TRACE(setting.name);
        TearDown();
        SetUp();
        log.clear();
        runListeningScene();
        // Must follow the restart above, because TearDown turns the switch on. It governs only the
        // call to the scene; the enter actions run in both cases.
        manager->setForegroundActionEnabled(setting.foregroundForwarded);
        manager->setApplicationEnterAction([this] {
            log.push_back("A");
            // Registered while the actions run: it waits for the next foreground.
            manager->setApplicationEnterAction([this] { log.push_back("C"); });
        });
        manager->setApplicationEnterAction([this] { log.push_back("B"); });

        manager->onEnterForeground();
        // The lines expected right after the event: one from the scene if it is told, otherwise
        // none.
        std::vector<std::string> told;
        if (setting.foregroundForwarded) {
            told.push_back("scene: foreground");
        }
        EXPECT_EQ(log, told) << "no action runs within the foreground event";
        director->runFrame(FRAME_DT);
        EXPECT_EQ(log, told) << "nor within the frame it came in";
        // Three more frames are enough for the deferred run. A and B appear in the order they were
        // registered, while C has only been registered.
        for (int frame = 0; frame < 3; ++frame) {
            director->runFrame(FRAME_DT);
        }
        std::vector<std::string> afterFirst = told;
        afterFirst.insert(afterFirst.end(), {"A", "B"});
        EXPECT_EQ(log, afterFirst);

        manager->onEnterForeground();
        for (int frame = 0; frame < 4; ++frame) {
            director->runFrame(FRAME_DT);
        }
        // With the scene told, the whole log reads foreground, A, B, foreground, C; otherwise it
        // reads A, B, C.
        std::vector<std::string> afterSecond = afterFirst;
        afterSecond.insert(afterSecond.end(), told.begin(), told.end());
        afterSecond.push_back("C");
        EXPECT_EQ(log, afterSecond) << "A and B ran once; C waited for this foreground";
    }
}

TEST_F(SceneManagerTest, BackgroundAndForegroundReachOnlyOurRunningSceneWhileEnabled)
{
    runListeningScene();
    manager->onEnterBackground();
    manager->setBackgroundActionEnabled(false);
    // Sent with the switch off, so the log keeps the single line from the first event.
    manager->onEnterBackground();
    EXPECT_EQ(log, std::vector<std::string> {"scene: background"});

    manager->setBackgroundActionEnabled(true);
    log.clear();
    manager->replaceScene(ListeningScene::create(&log), SceneTransitionData(SceneTransitionData::MoveInFromLeft, 1.0f));
    director->runFrame(FRAME_DT);
    // If the transition were not the running scene yet, the empty log below would prove nothing.
    ASSERT_TRUE(director->getRunningScene()->isTransition());
    manager->onEnterBackground();
    manager->onEnterForeground();
    EXPECT_EQ(log, std::vector<std::string> {}) << "a transition scene is not told";
    runFrames(3); // lets the foreground's deferred run finish
}

} // namespace
