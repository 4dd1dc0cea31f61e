// The hub's main road as a new player walks it, run through the game program headless:
// title, the turn-over into the hub, the story area strip, the stage table, a stage
// card expanding into the play scene, a line that clears the stage, its result and the
// way back onto the played card. The back
// key is pressed at every step; the screenshots stay in the test's folder for a person
// to look at.
#ifndef PLINKORA_RESOURCE_ROOT
#define PLINKORA_RESOURCE_ROOT PLINKORA_TEST_OUTPUT_DIR "/../.."
#endif

#include "game/scene/GameScene.h"
#include "game/scene/StageData.h"
#include "game/scene/result/GameResultScene.h"
#include "game/scene/result/GameResultSceneData.h"
#include "game/scene/result/ResultMenuLayer.h"
#include "game/system/Level.h"
#include "platform/render/Image.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/scene/EventTouch.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "select/StageSelectLayer.h"
#include "select/table/AreaTable.h"
#include "select/table/AreaTableCell.h"
#include "select/table/StageTable.h"
#include "select/table/StageTableCell.h"
#include "tests/select/HubFixture.h"
#include "tests/support/DrawnBox.h"
#include "tests/support/RoadScript.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/TreeDump.h"
#include "ui/LevelCard.h"
#include "ui/menu/HorizontalMenu.h"
#include "ui/menu/VerticalMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using road::Step;

bool isWhite(const platform::Image& shot, int x, int y)
{
    const std::uint32_t rgba = shot.getPixel(x, y);
    return (rgba >> 24) > 235 && ((rgba >> 16) & 0xFF) > 235 && ((rgba >> 8) & 0xFF) > 235;
}

// The steps along the top-left corner of the white window around the point: places where
// the window's left edge stands still for a row or more and then jumps three pixels or
// more. A smooth corner does either, never both; a stencil shown magnified does both at
// every texel.
int cornerSteps(const platform::Image& shot, int insideX, int insideY)
{
    int top = insideY;
    while (top > 0 && isWhite(shot, insideX, top - 1)) {
        --top;
    }
    int left = insideX;
    while (left > 0 && isWhite(shot, left - 1, insideY)) {
        --left;
    }
    int steps = 0;
    int run = 0;
    int previous = -1;
    for (int y = top; y < insideY; ++y) {
        int edge = left;
        while (edge < insideX && !isWhite(shot, edge, y)) {
            ++edge;
        }
        if (edge == previous) {
            ++run;
            continue;
        }
        steps += previous >= 0 && run >= 2 && previous - edge >= 3;
        previous = edge;
        run = 1;
    }
    return steps;
}

class HubRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = scratchPathForTest("road");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }

    int run(const std::string& input, const std::vector<Step>& steps, std::string& output) const
    {
        return road::run(PLINKORA_RESOURCE_ROOT, folder, folder / "data", input, steps, output);
    }

    TreeDump tree(const char* step) const { return TreeDump(folder / (std::string(step) + ".json")); }

    std::filesystem::path folder;
};

TEST_F(HubRoadTest, ANewPlayerWalksFromTheTitleThroughTheHubAndTheFirstClearBackOntoThePlayedCard)
{
    // The area strip centres the focused area 20 points above the middle of the browser,
    // which is the window less the 110-point home menu.
    constexpr float AREA_X = 568.0f;
    constexpr float AREA_Y = (640.0f - 110.0f) / 2.0f + 20.0f;
    const std::vector<Step> steps = {
        {330, "1-turning-over-into-the-hub"},
        {400, "2-area-strip-after-back-key"},
        {480, "3-stage-table-after-back-key"},
        {520, "4-card-expanding"},
        {600, "5-play-scene"},
        {815, "6-clear-ripple"},
        {1290, "7-result"},
        {1320, "8-leaving-the-result"},
        {1390, "9-hub-on-the-played-card"},
        {1440, "10-hub-after-back-key"},
    };
    // The first tap cuts the title's opening short, the second leads into the hub.
    std::string input = road::tap(160, 100, 100) + road::tap(300, 100, 100);
    input += road::backKey(380) + road::tap(420, AREA_X, AREA_Y);
    input += road::backKey(470);
    // The first stage's card (tag 0), where the stage table of the run before showed it.
    input += road::tap(510, 213, 380);
    // A funnel under both balls rolls them together; the back key leaves the result.
    input += road::stroke(620, {{200, 380}, {568, 250}, {936, 380}});
    input += road::backKey(1300) + road::backKey(1400);

    std::string output;
    ASSERT_EQ(run(input, steps, output), 0) << output;

    EXPECT_EQ(tree("1-turning-over-into-the-hub").sceneClass(), "TransitionCardTurnOver");

    const TreeDump strip = tree("2-area-strip-after-back-key");
    ASSERT_TRUE(strip.loaded()) << output;
    EXPECT_EQ(strip.sceneClass(), "LevelSelectScene") << "during the story tutorial the back key stays";
    EXPECT_TRUE(strip.shows("HomeMenuLayer"));
    EXPECT_TRUE(strip.shows("AreaTable"));
    EXPECT_FALSE(strip.shows("StageTable"));
    EXPECT_TRUE(strip.shows("TutorialMask") && strip.shows("Cursor"))
        << "the mask points at the first area with a hand";

    const TreeDump stages = tree("3-stage-table-after-back-key");
    EXPECT_EQ(stages.sceneClass(), "LevelSelectScene");
    EXPECT_TRUE(stages.shows("StageTable"));
    EXPECT_FALSE(stages.shows("AreaTable"));
    EXPECT_TRUE(stages.shows("TutorialMask")) << "the mask points at the first stage";
    EXPECT_TRUE(stages.shows("Cursor")) << "with a tapping hand";
    platform::Image stagesShot;
    ASSERT_TRUE(stagesShot.initWithImageFile((folder / "3-stage-table-after-back-key.png").string()));
    // Inside the first stage's picture, clear of its number, its balls and the cursor.
    EXPECT_EQ(cornerSteps(stagesShot, 120, 260), 0) << "the picture's rounded corner is smooth";
    float cardX = 0.0f;
    float cardY = 0.0f;
    ASSERT_TRUE(stages.cardAt(0, cardX, cardY));
    EXPECT_NEAR(cardX, 213.0f, 2.0f);
    EXPECT_NEAR(cardY, 380.0f, 2.0f);

    EXPECT_EQ(tree("4-card-expanding").sceneClass(), "TransitionCardExpand");
    EXPECT_EQ(tree("5-play-scene").sceneClass(), "GameScene");
    const TreeDump ripple = tree("6-clear-ripple");
    EXPECT_EQ(ripple.sceneClass(), "GameScene");
    EXPECT_TRUE(ripple.shows("BallContactEffect")) << "the balls met";
    const TreeDump result = tree("7-result");
    EXPECT_EQ(result.sceneClass(), "GameResultScene");
    EXPECT_TRUE(result.shows("HorizontalMenu")) << "the result's buttons";
    EXPECT_TRUE(result.shows("ResultCardCoin")) << "the result's cards";
    EXPECT_TRUE(result.shows("ResultThumbnail"));
    EXPECT_EQ(tree("8-leaving-the-result").sceneClass(), "TransitionCardBlurOff");

    const TreeDump back = tree("9-hub-on-the-played-card");
    EXPECT_EQ(back.sceneClass(), "LevelSelectScene");
    EXPECT_TRUE(back.shows("StageTable")) << "the hub opens again on the stages of the played area";
    ASSERT_TRUE(back.cardAt(0, cardX, cardY));
    EXPECT_NEAR(cardX, 213.0f, 2.0f);

    const TreeDump after = tree("10-hub-after-back-key");
    EXPECT_EQ(after.sceneClass(), "LevelSelectScene");
    EXPECT_TRUE(after.shows("StageTable"));
}

// The same road in the running game for a player past the tutorial, who can pick areas:
// a tap on the next area centres it, a tap on the centred one opens it, and the first
// stage is cleared on the way.
class HubRoadInGameTest : public select_test::HubFixture {
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        for (const char* sheet : PLAY_SHEETS) {
            ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(playSheet(sheet))) << sheet;
        }
    }

    void TearDown() override
    {
        HubFixture::TearDown();
        for (const char* sheet : PLAY_SHEETS) {
            platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(playSheet(sheet));
        }
    }

    // The finger moves through the points in steps of at most 5 points, all in one frame.
    void draw(const std::vector<platform::Vec2>& points)
    {
        constexpr float STEP = 5.0f;
        view->handleTouch(platform::TouchPhase::BEGAN, 0, points.front());
        for (std::size_t leg = 1; leg < points.size(); ++leg) {
            const platform::Vec2 way = points[leg] - points[leg - 1];
            const int steps = std::max(1, static_cast<int>(std::ceil(way.length() / STEP)));
            for (int step = 1; step <= steps; ++step) {
                view->handleTouch(platform::TouchPhase::MOVED, 0,
                                  points[leg - 1] + way * (static_cast<float>(step) / static_cast<float>(steps)));
            }
        }
        view->handleTouch(platform::TouchPhase::ENDED, 0, points.back());
        runFrames(1);
    }

    // Frames until the result scene runs, at most ten seconds of them.
    GameResultScene* playUntilResult()
    {
        for (int frame = 0; frame < 600; ++frame) {
            runFrames(1);
            if (auto* result = dynamic_cast<GameResultScene*>(director->getRunningScene())) {
                return result;
            }
        }
        return nullptr;
    }

    void tap(const platform::Vec2& point)
    {
        view->handleTouch(platform::TouchPhase::BEGAN, 1, point);
        runFrames(1);
        view->handleTouch(platform::TouchPhase::ENDED, 1, point);
        runFrames(1);
    }

    void pressBackKey()
    {
        view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), true);
        view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), false);
        runFrames(1);
    }

    // The running screen as "<name>.png" in the test's own writable folder.
    void shoot(const std::string& name)
    {
        platform::RenderTexture* shot = platform::RenderTexture::create(1136, 640);
        ASSERT_NE(shot, nullptr);
        shot->begin();
        director->getRunningScene()->visit(platform::Renderer::getInstance(), platform::AffineTransform::IDENTITY,
                                           platform::Node::FLAGS_TRANSFORM_DIRTY);
        shot->end();
        shot->saveToFile(name + ".png");
        runFrames(2);
        EXPECT_TRUE(std::filesystem::exists(writableDir + name + ".png")) << name;
    }

    LevelSelectScene* hub() const { return dynamic_cast<LevelSelectScene*>(director->getRunningScene()); }

private:
    // The balls, the in-play menu, the result's cards and the player's pencil.
    static constexpr const char* PLAY_SHEETS[] = {"objects", "game_scene", "game_result_scene", "category1_pen"};

    static std::string playSheet(const char* sheet)
    {
        return std::filesystem::weakly_canonical(std::string(PLINKORA_RESOURCE_ROOT) + "/res/texture/" + sheet +
                                                 ".plist")
            .string();
    }
};

TEST_F(HubRoadInGameTest, AreasAreCentredThenOpenedAndTheClearedPlayReturnsOntoItsCard)
{
    for (int i = 0; i < 12; ++i) {
        manager->setLevelCleared(stage::Information(0, i));
    }
    manager->setPlayable(1);
    director->replaceScene(LevelSelectScene::create(
        LevelSelectSceneData::create(Folder::BASIC, LevelSelect::AREA_SELECT, stage::Index(0, 0))));
    runFor(1.0f);
    ASSERT_NE(hub(), nullptr);
    StageSelectLayer* browser = hub()->getStageSelectLayer();
    AreaTable* areas = browser->getAreaTable();
    const auto focusedArea = [areas] {
        AreaTableCell* focused = areas->getFocusedCell();
        return focused != nullptr && focused->getStageData() != nullptr ? focused->getStageData()->getIndex().area : -1;
    };
    ASSERT_EQ(focusedArea(), 0);
    shoot("1-area-strip");

    // The next area's cell peeks in at the right.
    tap(platform::Vec2(1100.0f, 285.0f));
    runFor(0.8f);
    EXPECT_EQ(focusedArea(), 1) << "a tap on the next area centres it";
    EXPECT_EQ(browser->getMode(), LevelSelect::AREA_SELECT);
    shoot("2-next-area-centred");

    tap(platform::Vec2(568.0f, 285.0f));
    runFor(0.8f);
    ASSERT_EQ(browser->getMode(), LevelSelect::STAGE_SELECT) << "a tap on the centred area opens it";
    StageTableCell* cell = browser->getStageTable()->getFocusedCell();
    ASSERT_NE(cell, nullptr);
    LevelCard* first = cell->getStageCard(stage::Index(1, 0));
    ASSERT_NE(first, nullptr);
    shoot("3-stages-of-the-area");

    tap(test_support::drawnCentre(first));
    runFor(0.6f);
    auto* play = dynamic_cast<GameScene*>(director->getRunningScene());
    ASSERT_NE(play, nullptr);
    shoot("4-play");

    // A ramp from the left down onto a long shelf leads the balls together.
    const int coins = manager->getCoin();
    draw({{200.0f, 300.0f}, {470.0f, 262.0f}, {1100.0f, 262.0f}});
    ASSERT_TRUE(play->getLevel()->isStarted());
    shoot("5-line-drawn");
    GameResultScene* result = playUntilResult();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->getData()->isCompleted());
    EXPECT_EQ(manager->getCoin(), coins + GameScene::FIRST_CLEAR_COINS);
    manager->restoreUserData();
    EXPECT_TRUE(manager->isLevelCleared(stage::Information(1, 0))) << "the save data records the clear";
    runFor(3.4f);
    EXPECT_NE(result->getResultMenu()->getButtonRow()->getChildByTag(ResultMenuLayer::NEXT), nullptr);
    EXPECT_GT(result->getResultMenu()->getCardColumn()->getChildrenCount(), 0u);
    shoot("6-result");

    pressBackKey();
    runFor(1.5f);
    ASSERT_NE(hub(), nullptr);
    EXPECT_EQ(hub()->getStageSelectLayer()->getMode(), LevelSelect::STAGE_SELECT);
    LevelCard* played = hub()->getPlayedStageCard();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->getStageData()->getIndex(), stage::Index(1, 0));
    shoot("7-back-on-the-played-card");

    pressBackKey();
    runFor(0.8f);
    EXPECT_EQ(hub()->getStageSelectLayer()->getMode(), LevelSelect::AREA_SELECT) << "back one view";
    pressBackKey();
    runFor(0.8f);
    EXPECT_EQ(hub()->getStageSelectLayer()->getMode(), LevelSelect::FOLDER_SELECT);
    shoot("8-folders");
}

} // namespace
