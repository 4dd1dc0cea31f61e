// Story areas 12 to 43 in the hub: when they open, and their stage tables of live levels.
#include "game/area/AreaSelector.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneData.h"
#include "game/system/Ball.h"
#include "game/system/Level.h"
#include "game/system/line/UserLineView.h"
#include "platform/render/ClippingNode.h"
#include "tests/select/StageSelectLayerFixture.h"
#include "ui/LevelCard.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int FIRST_AREA = 11;
constexpr int LAST_AREA = AreaSelector::AREA_COUNT - 1;

class StageSelectLayerStoryAreasTest : public select_test::StageSelectLayerFixture {
protected:
    // Every area before the given one open.
    static void openUpTo(int area)
    {
        for (int earlier = 0; earlier < area; ++earlier) {
            LevelManager::getInstance()->setPlayable(earlier);
        }
    }

    // The children of a level other than its balls and its line drawer.
    static int objectCount(const Level* level)
    {
        int count = 0;
        for (const Node* child : level->getChildren()) {
            count += dynamic_cast<const Ball*>(child) == nullptr && dynamic_cast<const UserLineView*>(child) == nullptr;
        }
        return count;
    }

    // The level a card shows live, or null.
    static Level* liveLevelOf(const LevelCard* card)
    {
        for (Node* child : card->getChildren()) {
            if (auto* clipping = dynamic_cast<ClippingNode*>(child)) {
                for (Node* inner : clipping->getChildren()) {
                    if (auto* level = dynamic_cast<Level*>(inner)) {
                        return level;
                    }
                }
            }
        }
        return nullptr;
    }
};

// Nine of twelve cleared in the area before opens the next area; eight leave it locked.
TEST_F(StageSelectLayerStoryAreasTest, EachAreaOpensAtNineClearedInTheAreaBefore)
{
    LevelManager* levels = LevelManager::getInstance();
    openUpTo(FIRST_AREA);
    for (int area = FIRST_AREA; area <= LAST_AREA; ++area) {
        for (int stage = 0; stage < 8; ++stage) {
            levels->setLevelCleared(stage::Information(area - 1, stage));
        }
        EXPECT_EQ(levels->setLatestAreaPlayableIfNeeded(), LevelManager::NO_AREA) << area;
        EXPECT_FALSE(levels->isPlayable(area)) << area;
        levels->setLevelCleared(stage::Information(area - 1, 11));
        EXPECT_EQ(levels->setLatestAreaPlayableIfNeeded(), area) << area;
        EXPECT_TRUE(levels->isPlayable(area)) << area;
    }
}

// Each area's stage table holds one cell of its twelve stages as live levels with their
// objects, and a tapped card starts its stage, which the play scene shows as built.
TEST_F(StageSelectLayerStoryAreasTest, EveryStageTableShowsTwelveLiveStagesAndACardOpensItsStage)
{
    platform::Vector<GameScene*> plays;
    openUpTo(LAST_AREA + 1);
    // A window tall enough for a cell of twelve cards.
    view->setFrameSize(1136, 852);
    view->setDesignResolutionSize(1136, 640, ResolutionPolicy::FIXED_WIDTH);
    for (int area = FIRST_AREA; area <= LAST_AREA; ++area) {
        SCOPED_TRACE("area " + std::to_string(area));
        events.clear();
        open(Folder::BASIC, LevelSelect::STAGE_SELECT, StageData::create(stage::Information(area, 0)));
        for (int index = 0; index < 12; ++index) {
            const LevelCard* card = layer->getStageTable()->getStageCard(stage::Index(area, index));
            ASSERT_NE(card, nullptr) << index;
            const Level* level = liveLevelOf(card);
            ASSERT_NE(level, nullptr) << index;
            const Level* built = AreaSelector::getStageInArea(stage::Information(area, index));
            ASSERT_NE(built, nullptr) << index;
            EXPECT_EQ(objectCount(level), objectCount(built)) << index;
        }
        LevelCard* card = layer->getStageTable()->getStageCard(stage::Index(area, 4));
        ASSERT_NE(card, nullptr);
        press(card);
        EXPECT_EQ(events, (std::vector<std::string> {"stage " + std::to_string(area) + ",4"}));
        GameScene* play = GameScene::create(GameSceneData::create(card->getStageData(), 0));
        ASSERT_NE(play, nullptr);
        // Kept to the end: a play scene gives up its atlases when it goes.
        plays.pushBack(play);
        EXPECT_EQ(objectCount(play->getLevel()),
                  objectCount(AreaSelector::getStageInArea(stage::Information(area, 4))));
        closeLayer();
    }
}

} // namespace
