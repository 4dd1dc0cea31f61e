// A play while automatic recording is allowed: a refused start leaves nothing to stop, so
// the play neither retries the start for ever nor waits on it; an accepted one records
// from the opening, paused until the first line.
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneData.h"
#include "game/scene/StageData.h"
#include "tests/support/PlayFixture.h"

#include "platform/scene/Director.h"
#include "service/video/EveryplayManager.h"

#include <gtest/gtest.h>

namespace {

class PlayRecordingTest : public PlayFixture {
protected:
    void TearDown() override
    {
        // The manager is shared through getInstance, so a setting left on would carry over into
        // the next test.
        EveryplayManager::getInstance()->setAutoRecordingEnabled(false);
        PlayFixture::TearDown();
    }
};

TEST_F(PlayRecordingTest, ARefusedStartLeavesThePlayRunningWithoutRecording)
{
    // Changes a copy of the current script and hands it back, which keeps the other scripted
    // answers as they were.
    platform::VideoRecordingStandIn::Script script = javaSide->video().getScript();
    script.supported = true;
    // An answer of 0 is the refusal, and it comes at once, so this test has no Java thread to wait
    // for.
    script.startAnswer = platform::ScriptedAnswer<int>::atOnce(0);
    javaSide->video().setScript(script);
    EveryplayManager* recorder = EveryplayManager::getInstance();
    recorder->setAutoRecordingEnabled(true);
    GameScene* scene = GameScene::create(GameSceneData::create(StageData::create({0, 4}), 0));
    ASSERT_NE(scene, nullptr);
    director->runWithScene(scene);
    runFrames(60);

    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_EQ(scene->getPlayState(), GameScene::PLAYING);
    // The refusal has to clear the automatic state as well as the recording state; otherwise the
    // play would still believe it had something to stop.
    EXPECT_FALSE(recorder->isAutoRecording());
    EXPECT_FALSE(recorder->isRecording());
}

} // namespace

TEST_F(PlayRecordingTest, AnAcceptedStartRecordsFromTheOpeningPausedUntilTheFirstLine)
{
    platform::VideoRecordingStandIn::Script script = javaSide->video().getScript();
    // Only the support flag changes here; the start answer stays as the script had it, and that
    // one accepts.
    script.supported = true;
    javaSide->video().setScript(script);
    EveryplayManager* recorder = EveryplayManager::getInstance();
    recorder->setAutoRecordingEnabled(true);
    GameScene* scene = GameScene::create(GameSceneData::create(StageData::create({0, 4}), 0));
    ASSERT_NE(scene, nullptr);
    director->runWithScene(scene);
    // The first frames let the opening request the recording, the wait lets the Java side carry it
    // out, and the second run gives the game time to react to the answer.
    runFrames(60);
    javaSide->waitForJavaThread();
    runFrames(60);
    EXPECT_TRUE(recorder->isAutoRecording());
    // A paused recording still counts as recording, so both checks hold together.
    EXPECT_TRUE(javaSide->video().isRecording());
    EXPECT_TRUE(javaSide->video().isPaused()) << "paused until the first line";
    // The recording is still open here, so it is stopped and the Java thread and a few frames are
    // allowed to finish before the teardown.
    recorder->stopRecording(nullptr);
    javaSide->waitForJavaThread();
    runFrames(5);
}
