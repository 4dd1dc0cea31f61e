// What a finished story play unlocks, against a new player's save data.
#include "game/scene/result/ResultEventData.h"
#include "game/area/LevelManager.h"
#include "game/scene/StageData.h"
#include "player/data/UserDataManager.h"
#include "tests/game/scene/SceneTestPlayer.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Progress and categories live in singletons, so what one helper call records still counts in the
// next one within a test.
class ResultEventDataTest : public SceneTestPlayer {
protected:
    // Stage numbers count from 1 and both ends are included. With twelve stages to an area, number
    // 37 becomes area 36 / 12 = 3, stage 0, and number 47 becomes stage 10 of the same area.
    static void clearStages(int firstNumber, int lastNumber)
    {
        for (int number = firstNumber; number <= lastNumber; ++number) {
            const stage::Information stage((number - 1) / 12, (number - 1) % 12);
            progress()->setPlayable(stage.area);
            progress()->setLevelCleared(stage);
        }
    }

    // Plays one stage to its end. The create call is given no stage, so the current stage and its
    // clear have to be in the progress before it. The 4 is a retry count, which a completed play
    // reports as 0.
    static ResultEventData* clearOf(const stage::Information& stage)
    {
        progress()->setPlayable(stage.area);
        progress()->setCurrentStageInformation(stage);
        progress()->setLevelCleared(stage);
        return ResultEventData::create(true, 4);
    }

    static LevelManager* progress() { return LevelManager::getInstance(); }
};

TEST_F(ResultEventDataTest, AFailureCarriesItsRetryCountAndUnlocksNothing)
{
    // Eight clears are one short of opening the next area, so area 1 would open here if the
    // failure counted as a clear.
    clearStages(1, 8);
    progress()->setCurrentStageInformation({0, 8});
    ResultEventData* failed = ResultEventData::create(false, 7);
    EXPECT_EQ(failed->getRetryCount(), 7);
    EXPECT_THAT(failed->getCategories(), IsEmpty());
    EXPECT_THAT(failed->getUnlockAreas(), IsEmpty());
    EXPECT_FALSE(progress()->isPlayable(1));
}

TEST_F(ResultEventDataTest, TheNinthClearOfAnAreaOpensTheNextOnce)
{
    clearStages(1, 8);
    ResultEventData* ninth = clearOf({0, 8});
    EXPECT_EQ(ninth->getRetryCount(), 0);
    EXPECT_THAT(ninth->getUnlockAreas(), ElementsAre(1));
    EXPECT_TRUE(progress()->isPlayable(1));
    EXPECT_THAT(clearOf({0, 9})->getUnlockAreas(), IsEmpty());

    ninth->clearArea();
    EXPECT_THAT(ninth->getUnlockAreas(), IsEmpty());
}

TEST_F(ResultEventDataTest, TheLastAreaOpensNothing)
{
    // Numbers 505 to 515 are the first eleven stages of area 42, and {42, 11} is the twelfth, so
    // the area is cleared completely and still opens no area 43.
    clearStages(42 * 12 + 1, 42 * 12 + 11);
    ResultEventData* last = clearOf({42, 11});
    EXPECT_THAT(last->getUnlockAreas(), IsEmpty());
    EXPECT_FALSE(progress()->isPlayable(43));
}

TEST_F(ResultEventDataTest, AWholeAreaOrBandGrantsItsCategoryOnce)
{
    // The numbers from first to last are cleared beforehand, then the played stage through
    // clearOf. Stage {8, 3} is number 8 * 12 + 3 + 1 = 100 and completes 1 to 100. That run also
    // contains the whole of area 3, yet category 5 is not listed, because the played stage lies in
    // another area.
    struct Case {
        const char* name;
        int firstCleared;
        int lastCleared;
        stage::Information played;
        std::vector<int> categories;
    };
    const Case cases[] = {
        {"area 3 all cleared", 37, 47, {3, 11}, {5}},         {"stage 100 closes band 1", 1, 99, {8, 3}, {12}},
        {"stage 150 closes band 2", 101, 200, {12, 5}, {13}}, {"area 8 all cleared", 97, 107, {8, 11}, {10}},
        {"above 500 no band", 401, 515, {42, 11}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new player, or the clears and categories of the case before would
        // count in it.
        resetPlayer();
        clearStages(c.firstCleared, c.lastCleared);
        ResultEventData* events = clearOf(c.played);
        EXPECT_EQ(events->getCategories(), c.categories);
        for (int category : c.categories) {
            EXPECT_TRUE(UserDataManager::getInstance()->isAvailable(category));
        }
        // Once granted, the same clear grants nothing again.
        EXPECT_THAT(clearOf(c.played)->getCategories(), IsEmpty());
    }
}

TEST_F(ResultEventDataTest, AnAlreadyAvailableCategoryIsNotListed)
{
    UserDataManager::getInstance()->setAvailable(5);
    clearStages(37, 47);
    EXPECT_THAT(clearOf({3, 11})->getCategories(), IsEmpty());
}

TEST(StageDataTest, ListPositionsSplitIntoRowsOfTwelve)
{
    // Integer division cuts towards zero, so -1 gives row 0 and place -1 rather than row -1; 25
    // gives 25 / 12 = 2 with 1 left over.
    const std::pair<int, std::pair<int, int>> cases[] = {
        {0, {0, 0}}, {11, {0, 11}}, {12, {1, 0}}, {25, {2, 1}}, {-1, {0, -1}},
    };
    for (const auto& [position, index] : cases) {
        StageData* data = StageData::create(stage::remote::Information {}, position);
        EXPECT_EQ(data->getType(), StageData::USER);
        EXPECT_EQ(data->getIndex().area, index.first) << position;
        EXPECT_EQ(data->getIndex().stage, index.second) << position;
    }
    // No fixture stands behind this test, so it empties the pool of created objects itself.
    platform::AutoreleasePool::getInstance().drain();
}

TEST(StageDataTest, KindsAndStoryStagesRoundTrip)
{
    StageData* story = StageData::create(stage::Information(7, 4));
    EXPECT_EQ(story->getType(), StageData::STORY);
    EXPECT_EQ(story->getStageInformation().area, 7);
    EXPECT_EQ(story->getStageInformation().stage, 4);
    // For the same index the flag decides the kind: true makes a story stage, false a user stage.
    EXPECT_EQ(StageData::create(stage::Index(2, 3), false)->getType(), StageData::USER);
    EXPECT_EQ(StageData::create(stage::Index(2, 3), true)->getType(), StageData::STORY);
    stage::remote::Information liked;
    liked.like = true;
    StageData* user = StageData::create(liked, stage::Index(1, 2));
    EXPECT_TRUE(user->getRemoteInformation().like);
    EXPECT_FALSE(StageData::create()->getRemoteInformation().like);
    EXPECT_NE(StageData::create(), StageData::create());
    platform::AutoreleasePool::getInstance().drain();
}

} // namespace
