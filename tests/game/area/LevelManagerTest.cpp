/*
 * Checks how story stages are numbered, when areas open and which clears count, over 43 areas of
 * 12 stages. Most tests record clears through the player manager and read the outcome back through
 * LevelManager, so the two have to work on the same record. Opening an area is a separate step
 * from clearing its stages.
 */
#include "game/area/LevelManager.h"

#include "tests/player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class LevelManagerTest : public player_test::PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        progress = LevelManager::getInstance();
        progress->setFirstClear(false);
    }

    // Clears stages 0 to count - 1, whether or not the area is open. Clearing a stage again adds
    // nothing: clear(0, 8) and then clear(0, 9) count as 9 stages, not 17.
    void clear(stage::Area area, int count)
    {
        for (int index = 0; index < count; ++index) {
            manager->setLevelCleared(stage::Information(area, index));
        }
    }

    LevelManager* progress = nullptr;
};

TEST_F(LevelManagerTest, NumbersAndStagesConvertBothWays)
{
    // The number is area * 12 + stage + 1, so {42, 11} is 504 + 11 + 1 = 516. Numbers below 1 fall
    // back to {0, 0}, while 517 runs on into area 43, which does not exist.
    const std::vector<std::pair<int, std::pair<int, int>>> cases = {
        {1, {0, 0}}, {12, {0, 11}}, {13, {1, 0}}, {516, {42, 11}}, {0, {0, 0}}, {-5, {0, 0}}, {517, {43, 0}},
    };
    for (const auto& [number, expected] : cases) {
        const stage::Information stage = LevelManager::convertToStageInformationFromNumber(number);
        EXPECT_EQ(stage.area, expected.first) << number;
        EXPECT_EQ(stage.stage, expected.second) << number;
        // Numbers outside the range do not convert back: 0 becomes {0, 0}, whose number is 1.
        if (number >= 1 && number <= 516) {
            EXPECT_EQ(LevelManager::getStageNumber(stage), number);
        }
    }
    EXPECT_EQ(LevelManager::getAllStageNum(), 516);
    EXPECT_TRUE(LevelManager::isLastLevelInArea({3, 11}));
    EXPECT_FALSE(LevelManager::isLastLevelInArea({3, 10}));

    const stage::Information inArea = LevelManager::getNextStageInformation({0, 4});
    const stage::Information nextArea = LevelManager::getNextStageInformation({0, 11});
    const stage::Information pastLast = LevelManager::getNextStageInformation({42, 11});
    EXPECT_EQ(std::make_pair(inArea.area, inArea.stage), std::make_pair(0, 5));
    EXPECT_EQ(std::make_pair(nextArea.area, nextArea.stage), std::make_pair(1, 0));
    EXPECT_EQ(std::make_pair(pastLast.area, pastLast.stage), std::make_pair(43, 0));
    EXPECT_FALSE(progress->isPlayable(pastLast.area));
}

TEST_F(LevelManagerTest, NineClearedStagesOpenTheNextAreaOnce)
{
    EXPECT_TRUE(progress->isInTutorial());
    EXPECT_EQ(progress->setLatestAreaPlayableIfNeeded(), LevelManager::NO_AREA);

    clear(0, 8);
    EXPECT_FALSE(progress->isInTutorial());
    EXPECT_FALSE(progress->canUnlock(0));
    EXPECT_EQ(progress->setLatestAreaPlayableIfNeeded(), LevelManager::NO_AREA);

    clear(0, 9);
    EXPECT_TRUE(progress->canUnlock(0));
    EXPECT_EQ(progress->setLatestAreaPlayableIfNeeded(), 1);
    EXPECT_TRUE(progress->isPlayable(1));
    EXPECT_EQ(progress->setLatestAreaPlayableIfNeeded(), LevelManager::NO_AREA);
    EXPECT_EQ(progress->countClearedStage(), 9);

    // The opened area survives a reload of the record.
    manager->restoreUserData();
    EXPECT_TRUE(progress->isPlayable(1));
}

TEST_F(LevelManagerTest, TheLatestAreaIsTheEndOfTheUnbrokenRun)
{
    // Area 2 stays closed, so the run ends at area 1 and its nine clears open 2, although 3 is
    // already open.
    progress->setPlayable(1);
    progress->setPlayable(3);
    clear(1, 9);
    EXPECT_EQ(progress->setLatestAreaPlayableIfNeeded(), 2);

    progress->setPlayable(41);
    clear(41, 9);
    EXPECT_TRUE(progress->canUnlock(41));
    progress->setPlayable(42);
    // Even all twelve clears unlock nothing here, as no area follows 42.
    clear(42, 12);
    EXPECT_FALSE(progress->canUnlock(42));
}

TEST_F(LevelManagerTest, StagesOfClosedAreasNeverCountAsCleared)
{
    manager->setLevelCleared(stage::Information(5, 0));
    EXPECT_FALSE(progress->isLevelCleared({5, 0}));
    EXPECT_EQ(progress->countClearedStage(), 0);

    const stage::Information before = progress->getCurrentStageInformation();
    progress->setCurrentStageInformation({5, 3});
    EXPECT_EQ(progress->getCurrentStageInformation().area, before.area);
    progress->setCurrentStageInformation({0, 3});
    EXPECT_EQ(progress->getCurrentStageNumber(), 4);
}

TEST_F(LevelManagerTest, RangesAndWholeAreas)
{
    clear(0, 12);
    clear(1, 2);
    // Opened after its clears were recorded; they count from now on.
    progress->setPlayable(1);
    EXPECT_TRUE(progress->isAreaAllCleared(0));
    EXPECT_FALSE(progress->isAreaAllCleared(1));
    // Both ends are included: 13 and 14 are the two cleared stages of area 1, and 15 is {1, 2},
    // not cleared.
    EXPECT_TRUE(progress->isAllCleared(1, 14));
    EXPECT_FALSE(progress->isAllCleared(1, 15));
    // Stage 5 is cleared, yet a range must end above its start to count.
    EXPECT_FALSE(progress->isAllCleared(5, 5));
    EXPECT_FALSE(progress->isAllCleared(7, 3));
}

} // namespace
