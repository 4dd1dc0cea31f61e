/*
 * Walks the hub through its folder, area, stage and builder views and checks which touches are
 * accepted, what is reported and where the tables come to rest. Story progress sets the rules:
 * with nothing cleared the tutorial leads, below BEGINNER_LIMIT the stage view cannot be left, and
 * from there on navigation is free. A view change animates for about half a second and further
 * navigation is refused meanwhile, so tests let frames run between steps. Tests that loop over
 * cases close the layer after each pass, so that the next one starts on a new view.
 */
#include "game/area/LevelManager.h"
#include "game/area/hint/TutorialMask.h"
#include "game/area/stages/Area1.h"
#include "select/table/AreaTableCell.h"
#include "select/table/StageTableCell.h"
#include "tests/game/area/ReplacedStageBuild.h"
#include "tests/select/StageSelectLayerFixture.h"
#include "tests/support/DrawnBox.h"
#include "ui/LevelCard.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int BEGINNER_LIMIT = StageSelectLayer::BEGINNER_CLEAR_COUNT;

class StageSelectLayerTest : public select_test::StageSelectLayerFixture {
protected:
    int areaCellOf(int area) const
    {
        // Goes through the area's first stage, since a cell's position in the table need not equal
        // the area number.
        return StageDataUtil::getAreaCellIdxFromStageDataIndex(stage::Index(area, 0), Folder::BASIC);
    }

    // Centres an area cell once the table's own centring of an earlier tap is over.
    void centreArea(int area)
    {
        runFor(AreaTable::MAX_CENTRING_DURATION);
        layer->getAreaTable()->focus(areaCellOf(area));
        runFrames(1);
    }

    void tapStageCard(const stage::Index& index)
    {
        LevelCard* card = layer->getStageTable()->getStageCard(index);
        // A failed assertion leaves only this helper; the test itself goes on with the failure
        // recorded.
        ASSERT_NE(card, nullptr);
        press(card);
    }
};

TEST_F(StageSelectLayerTest, TheStoryFolderOpensOnTheLatestPlayableArea)
{
    // With twelve stages to an area, 30 splits into 12 + 12 + 6, which makes area 2 the latest
    // playable one.
    clearStoryStages(30); // areas 0 and 1 all, area 2 in part
    open(Folder::BASIC, LevelSelect::AREA_SELECT);

    EXPECT_EQ(layer->getMode(), LevelSelect::AREA_SELECT);
    EXPECT_EQ(layer->getAreaTable()->getFocusIdx(), areaCellOf(2));
    ASSERT_NE(layer->getAreaTable()->getFocusedCell(), nullptr);
    EXPECT_EQ(layer->getAreaTable()->getFocusedCell()->getStageData()->getIndex().area, 2);
    EXPECT_TRUE(layer->getFolderButton()->isVisible());
    EXPECT_FALSE(layer->getStageTable()->isVisible());
    // Cleared stages mean no tutorial.
    EXPECT_EQ(layer->getTutorialMask(), nullptr);
}

TEST_F(StageSelectLayerTest, TheTutorialLeadsToTheFirstAreaAndStageAndNowhereElse)
{
    // Area 5 is made playable so that its refusal below comes from the tutorial and not from the
    // area lock.
    LevelManager::getInstance()->setPlayable(5);
    open(Folder::BASIC, LevelSelect::AREA_SELECT);

    TutorialMask* areaMask = layer->getTutorialMask();
    ASSERT_NE(areaMask, nullptr);
    EXPECT_EQ(areaMask->getParent(), scene);
    // Keeps the mask alive after the layer has let go of it, so that its parent can still be read
    // below. The release further down balances this.
    areaMask->retain();
    EXPECT_FALSE(layer->getFolderButton()->isVisible());
    EXPECT_EQ(layer->getAreaTable()->getFocusIdx(), areaCellOf(0));

    // The back step, the logo and the cancelling gesture all end here during the tutorial.
    layer->onFolderButtonTouched(nullptr);
    EXPECT_TRUE(openPopups().empty());

    centreArea(5);
    tapCentredArea();
    EXPECT_EQ(layer->getMode(), LevelSelect::AREA_SELECT) << "a playable area other than 0 is refused";

    centreArea(0);
    tapCentredArea();
    EXPECT_EQ(layer->getMode(), LevelSelect::STAGE_SELECT);
    runFor(0.2f);
    EXPECT_EQ(areaMask->getParent(), nullptr) << "the area mask fades out and goes";
    areaMask->release();

    // The stage mask is a different node from the area mask; 0.7 s after the tap it is fully
    // opaque.
    runFor(0.5f);
    TutorialMask* stageMask = layer->getTutorialMask();
    ASSERT_NE(stageMask, nullptr);
    EXPECT_EQ(stageMask->getParent(), scene);
    EXPECT_EQ(stageMask->getOpacity(), 255);

    // Card 1 is tapped first and is missing from the events, so the tutorial lets card 0 through
    // and nothing else. The back step is swallowed as well.
    tapStageCard(stage::Index(0, 1));
    tapStageCard(stage::Index(0, 0));
    layer->onFolderButtonTouched(nullptr);
    EXPECT_EQ(events, (std::vector<std::string> {"area", "stage 0,0"}));
    EXPECT_EQ(layer->getMode(), LevelSelect::STAGE_SELECT);
    EXPECT_TRUE(openPopups().empty());
}

TEST_F(StageSelectLayerTest, BeginnersCannotStepBackUntilTwelveStagesAreCleared)
{
    struct Case {
        int cleared;
        LevelSelect::Mode after;
        std::vector<Popup::Type> popups;
        std::vector<std::string> events;
    };
    // The limit itself is already enough: one stage fewer keeps the stage view and raises the
    // popup, the exact count steps back to the areas with folder 0 and mode 2 in the report.
    const Case cases[] = {
        {BEGINNER_LIMIT - 1, LevelSelect::STAGE_SELECT, {Popup::BASIC_FOLDER_LOCKED}, {}},
        {BEGINNER_LIMIT, LevelSelect::AREA_SELECT, {}, {"back 0 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cleared);
        clearStoryStages(c.cleared);
        open(Folder::BASIC, LevelSelect::STAGE_SELECT, StageData::create(stage::Information(0, 3)));
        // The button is shown in both cases, so the refusal happens on the touch and not by hiding
        // the button.
        ASSERT_TRUE(layer->getFolderButton()->isVisible());

        tapFolderButton();
        EXPECT_EQ(layer->getMode(), c.after);
        EXPECT_EQ(openPopups(), c.popups);
        EXPECT_EQ(events, c.events);
        closeLayer();
    }
}

TEST_F(StageSelectLayerTest, LockedStoryAreasAndCardsIgnoreTouches)
{
    clearStoryStages(BEGINNER_LIMIT); // area 0 only
    open(Folder::BASIC, LevelSelect::AREA_SELECT, StageData::create(stage::Information(0, 0)));

    // Centring works for a locked area too; only the tap on it is ignored.
    centreArea(3);
    tapCentredArea();
    EXPECT_EQ(layer->getMode(), LevelSelect::AREA_SELECT);
    EXPECT_TRUE(events.empty());

    centreArea(0);
    tapCentredArea();
    runFor(AreaTable::MAX_CENTRING_DURATION);
    EXPECT_EQ(layer->getMode(), LevelSelect::STAGE_SELECT);
    // Lets the change to the stage view finish before a card is tapped.
    runFor(0.6f);
    tapStageCard(stage::Index(0, 4));
    EXPECT_EQ(events, (std::vector<std::string> {"area", "stage 0,4"}));
    // Starting a stage also makes it the focused one.
    EXPECT_EQ(layer->getFocusStageData()->getIndex(), stage::Index(0, 4));
    closeLayer();

    // A story stage table opened on a locked area shows its cards but starts nothing.
    open(Folder::BASIC, LevelSelect::STAGE_SELECT, StageData::create(stage::Information(3, 0)));
    tapStageCard(stage::Index(3, 0));
    EXPECT_TRUE(events.empty());
}

TEST_F(StageSelectLayerTest, ACardWhoseLevelDoesNotBuildIsLockedUntilItsBuilderExists)
{
    clearStoryStages(BEGINNER_LIMIT);
    // The area is playable in both passes, so a locked card can only come from the missing level.
    LevelManager::getInstance()->setPlayable(11);
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written);
        // Made anew in each pass: the first gives area 11 no builder, the second gives it the one
        // of Area1, whose levels do build.
        const ReplacedStageBuild build(11, written ? Area1::getLevelinArea : nullptr);
        open(Folder::BASIC, LevelSelect::STAGE_SELECT, StageData::create(stage::Information(11, 0)));
        LevelCard* card = layer->getStageTable()->getStageCard(stage::Index(11, 0));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->isLocked(), !written);
        tapStageCard(stage::Index(11, 0));
        EXPECT_EQ(events, written ? std::vector<std::string> {"stage 11,0"} : std::vector<std::string> {});
        closeLayer();
    }
}

TEST_F(StageSelectLayerTest, TheBackStepOfEveryView)
{
    // Expectations come in two parts, right after the back step and once the animations are over,
    // because the builder view changes its mode only at the end.
    struct Case {
        Folder::Type folder;
        LevelSelect::Mode mode;
        LevelSelect::Mode modeAtOnce;
        std::string report;
        LevelSelect::Mode modeAtRest;
        Folder::Type folderAtRest;
    };
    // Reports read as folder type and the mode right after the step. The story folder goes from
    // stages to areas (0 2), the own stages have no areas and go straight to the folders (7 1),
    // and the builder view still reports its own mode (10 5) before it ends on the basic folder.
    const Case cases[] = {
        {Folder::BASIC, LevelSelect::FOLDER_SELECT, LevelSelect::FOLDER_SELECT, "back 0 1", LevelSelect::FOLDER_SELECT,
         Folder::BASIC},
        {Folder::BASIC, LevelSelect::AREA_SELECT, LevelSelect::FOLDER_SELECT, "back 0 1", LevelSelect::FOLDER_SELECT,
         Folder::BASIC},
        {Folder::BASIC, LevelSelect::STAGE_SELECT, LevelSelect::AREA_SELECT, "back 0 2", LevelSelect::AREA_SELECT,
         Folder::BASIC},
        {Folder::MYSTAGE, LevelSelect::STAGE_SELECT, LevelSelect::FOLDER_SELECT, "back 7 1", LevelSelect::FOLDER_SELECT,
         Folder::MYSTAGE},
        {Folder::ONE_BUILDER, LevelSelect::BUILDER_STAGES, LevelSelect::BUILDER_STAGES, "back 10 5",
         LevelSelect::FOLDER_SELECT, Folder::BASIC},
    };
    // The smallest count that lets the story stage view step back, which the third case needs.
    clearStoryStages(BEGINNER_LIMIT);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.folder) + " in mode " + std::to_string(c.mode));
        open(c.folder, c.mode);

        // Called directly instead of tapped, since the folder button is hidden in the folder view
        // and in the builder view.
        layer->onFolderButtonTouched(nullptr);
        EXPECT_EQ(layer->getMode(), c.modeAtOnce);
        EXPECT_EQ(events, std::vector<std::string> {c.report});
        runFor(1.5f);
        EXPECT_EQ(layer->getMode(), c.modeAtRest);
        EXPECT_EQ(layer->getFolderType(), c.folderAtRest);
        EXPECT_FALSE(layer->isAnimating());
        // Folder button and folder table exclude each other once at rest: the table shows in the
        // folder view, the button elsewhere.
        EXPECT_EQ(layer->getFolderButton()->isVisible(), c.modeAtRest != LevelSelect::FOLDER_SELECT);
        EXPECT_EQ(layer->getFolderTable()->isVisible(), c.modeAtRest == LevelSelect::FOLDER_SELECT);
        closeLayer();
    }
}

TEST_F(StageSelectLayerTest, NavigationWaitsForTheHalfSecondAnimations)
{
    clearStoryStages(BEGINNER_LIMIT);
    open(Folder::BASIC, LevelSelect::AREA_SELECT);

    tapFolderButton();
    ASSERT_TRUE(layer->isAnimating());
    // The button is tapped where it is drawn at this moment of its flight. Neither this touch nor
    // the jump adds a second report.
    tap(test_support::drawnCentre(layer->getFolderButton()));
    layer->jumpToMyStage();
    EXPECT_EQ(events, std::vector<std::string> {"back 0 1"});

    // Longer than the half second, so the next tap is accepted.
    runFor(0.8f);
    ASSERT_FALSE(layer->isAnimating());
    tapFolder(Folder::BASIC);
    EXPECT_EQ(layer->getMode(), LevelSelect::AREA_SELECT);
    EXPECT_EQ(events, (std::vector<std::string> {"back 0 1", "folder 0"}));
    EXPECT_TRUE(layer->isAnimating());
    // Opening a folder blocks the back step just as leaving one does: the mode stays on the areas.
    tap(test_support::drawnCentre(layer->getFolderButton()));
    EXPECT_EQ(layer->getMode(), LevelSelect::AREA_SELECT);
}

TEST_F(StageSelectLayerTest, TheStoryFolderOpensAtOnceOnTheLatestAreaAndTheFolderFlies)
{
    clearStoryStages(30);
    open(Folder::BASIC, LevelSelect::FOLDER_SELECT);
    // With no stage in focus the layer has to choose one itself, and it takes the first stage of
    // the latest playable area, here 2,0.
    layer->setFocusStageData(nullptr);

    tapFolder(Folder::BASIC);
    EXPECT_EQ(layer->getMode(), LevelSelect::AREA_SELECT);
    // The story folder opens without waiting for an answer, so the overlay stays away.
    EXPECT_EQ(loadingLevel(), 0);
    EXPECT_EQ(layer->getFocusStageData()->getIndex(), stage::Index(2, 0));
    EXPECT_EQ(events, std::vector<std::string> {"folder 0"});
    EXPECT_TRUE(layer->getFolderButton()->isVisible());
    EXPECT_FALSE(layer->getAreaTable()->isVisible());
    runFor(0.3f);
    EXPECT_TRUE(layer->getAreaTable()->isVisible()) << "the area table starts showing at 0.25 s";
    // At 0.9 s in total the flight is over and the folder button rests at its home position.
    runFor(0.6f);
    EXPECT_NEAR(layer->getFolderButton()->getPosition().x, layer->getFolderButtonHome().x, 0.5f);
    EXPECT_NEAR(layer->getFolderButton()->getPosition().y, layer->getFolderButtonHome().y, 0.5f);
}

TEST_F(StageSelectLayerTest, DeleteModeFollowsTheFocusedCell)
{
    clearStoryStages(BEGINNER_LIMIT);
    // Enough stages to fill more than one cell, since the test moves the focus from cell 0 to cell
    // 1.
    loadStages(Folder::MYSTAGE, 40);
    open(Folder::MYSTAGE, LevelSelect::STAGE_SELECT);
    StageTable* stages = layer->getStageTable();
    // Looks the cell up on every call instead of keeping a pointer, because the table may drop a
    // cell when it scrolls. The result is null for a cell the table does not hold.
    const auto cell = [stages](int index) { return dynamic_cast<StageTableCell*>(stages->cellAtIndex(index)); };

    layer->setRemovable(true);
    ASSERT_NE(cell(0), nullptr);
    EXPECT_TRUE(cell(0)->isShowingRemoveButton());
    // The stage table's selection of a card, as its listener passes it on.
    layer->onStageSelected(cell(0), cell(0)->getStageCards().at(0));
    EXPECT_EQ(events, std::vector<std::string> {"stage 0,0 removable"});
    stages->focus(1);
    // The mapping from cell to stage takes this flag, so it is read from the table and not
    // assumed.
    const bool tall = stages->isAffordEnoughSpace();
    // Passes the layer the scroll notice for cell 1 by hand; the remove button is expected to move
    // there from cell 0.
    layer->stageTableDidScroll(StageDataUtil::getStageDataForStageCell(1, Folder::MYSTAGE, tall));
    ASSERT_NE(cell(1), nullptr);
    EXPECT_TRUE(cell(1)->isShowingRemoveButton());
    // Cell 0 may have left the table by now, so it is checked only if it still exists.
    if (StageTableCell* before = cell(0)) {
        EXPECT_FALSE(before->isShowingRemoveButton());
    }

    layer->setRemovable(false);
    // The remove button may take its time to go, so the check waits 0.6 s.
    runFor(0.6f);
    EXPECT_FALSE(cell(1)->isShowingRemoveButton());
}

TEST_F(StageSelectLayerTest, AReloadInDeleteModeStaysWhereItWasEvenWhenTheCellIsGone)
{
    clearStoryStages(BEGINNER_LIMIT);
    loadStages(Folder::MYSTAGE, 24);
    open(Folder::MYSTAGE, LevelSelect::STAGE_SELECT);
    StageTable* stages = layer->getStageTable();
    stages->focus(2);
    layer->setRemovable(true);
    // Remembered to compare after the second reload, which must not scroll the table even though
    // the cell at this offset is gone.
    const Vec2 offset = stages->getContentOffset();

    layer->reload();
    EXPECT_EQ(stages->getFocusIdx(), 2);
    ASSERT_NE(stages->getFocusedCell(), nullptr);
    EXPECT_TRUE(stages->getFocusedCell()->isShowingRemoveButton());

    // Stages deleted elsewhere: the cell in focus no longer exists.
    loadStages(Folder::MYSTAGE, 3);
    layer->reload();
    EXPECT_EQ(stages->getContentOffset().x, offset.x);
    // Three stages leave no cell 2. The focus index falls back to 0 and the focused stage to the
    // folder's default, while the content offset stays.
    EXPECT_EQ(stages->getFocusIdx(), 0);
    EXPECT_EQ(stages->cellAtIndex(2), nullptr);
    ASSERT_NE(layer->getFocusStageData(), nullptr);
    EXPECT_EQ(layer->getFocusStageData()->getIndex(), StageDataUtil::getDefaultStageData(Folder::MYSTAGE)->getIndex());
}

TEST_F(StageSelectLayerTest, StageIndexesAreThoseOfTheFocusedCellInTheStageViewOnly)
{
    clearStoryStages(BEGINNER_LIMIT);
    open(Folder::BASIC, LevelSelect::AREA_SELECT);
    // Outside the stage view the list is empty, not the stages of the area in focus.
    EXPECT_TRUE(layer->getStageIndexes().empty());
    closeLayer();

    open(Folder::BASIC, LevelSelect::STAGE_SELECT, StageData::create(stage::Information(0, 0)));
    const std::vector<stage::Index> indexes = layer->getStageIndexes();
    const int perCell = layer->getStageTable()->getStagePerCell();
    // The size is asserted first because the loop below indexes the vector without a bounds check.
    ASSERT_EQ(static_cast<int>(indexes.size()), perCell);
    for (int slot = 0; slot < perCell; ++slot) {
        // The order counts as well: slot n of the cell holds stage n of area 0.
        EXPECT_EQ(indexes[static_cast<std::size_t>(slot)], stage::Index(0, slot));
    }
}

} // namespace
