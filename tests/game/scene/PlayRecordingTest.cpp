// A play while automatic recording is allowed: the recording manager refuses every start
// and has nothing to stop, so the play neither retries the start for ever nor waits on it.
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneData.h"
#include "game/scene/StageData.h"
#include "tests/game/scene/PlayFixture.h"

#include "app/standin/EveryplayManager.h"
#include "platform/scene/Director.h"

#include <gtest/gtest.h>

namespace {

class PlayRecordingTest : public PlayFixture {
protected:
    void TearDown() override
    {
        EveryplayManager::getInstance()->setAutoRecordingEnabled(false);
        PlayFixture::TearDown();
    }
};

TEST_F(PlayRecordingTest, ARefusedStartLeavesThePlayRunningWithoutRecording)
{
    EveryplayManager* recorder = EveryplayManager::getInstance();
    recorder->setAutoRecordingEnabled(true);
    GameScene* scene = GameScene::create(GameSceneData::create(StageData::create({0, 4}), 0));
    ASSERT_NE(scene, nullptr);
    director->runWithScene(scene);
    runFrames(60);

    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_EQ(scene->getPlayState(), GameScene::PLAYING);
    EXPECT_FALSE(recorder->isAutoRecording());
    EXPECT_FALSE(recorder->isRecording());
}

} // namespace
