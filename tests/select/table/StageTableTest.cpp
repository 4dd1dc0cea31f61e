/*
 * Drives a horizontally paged table of stage cards with simulated touches and frames, and checks
 * what it focuses, reports and draws. A typical test loads stages for a folder, builds a table
 * with makeTable, moves it by touch or by direct calls, then runs frames so that the animations
 * advance. The table answers through a listener that writes into three fixture records: settled
 * stages, tags of selected cards, and requests to leave. These records keep growing, so tests that
 * repeat an action reset the one they compare first.
 */
#include "select/table/StageTable.h"

#include "game/scene/StageData.h"
#include "platform/text/Label.h"
#include "select/card/DifficultyLevelCard.h"
#include "select/card/MyStageLevelCard.h"
#include "select/card/NewArrivalLevelCard.h"
#include "select/card/RemoteLevelCard.h"
#include "select/card/TopBuilderLevelCard.h"
#include "select/table/StageTableCell.h"
#include "tests/select/TableFixture.h"
#include "ui/LevelCard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace {

using platform::Size;
using platform::TouchPhase;
using platform::Vec2;

// Serves as the width of both table and cell, so cell i rests at content offset -1136 x i; cell 9
// rests at -10224.
constexpr float CELL_WIDTH = 1136.0f;
// With the table away from the origin, positions inside it differ from world positions, so
// cardCentre has to convert them before a tap.
const Vec2 TABLE_ORIGIN(0.0f, 20.0f);

// Searches the node and then its descendants, depth first. The label's whole string must match, so
// "17" is not found in "117", and a hidden label still counts.
bool showsText(const platform::Node* node, const std::string& text)
{
    const auto* label = dynamic_cast<const platform::Label*>(node);
    if (label != nullptr && label->getString() == text) {
        return true;
    }
    for (const platform::Node* child : node->getChildren()) {
        if (showsText(child, text)) {
            return true;
        }
    }
    return false;
}

// The listener's lambdas hold a pointer to the fixture, so its records must outlive every report
// from a table.
class StageTableTest : public select_test::TableFixture {
protected:
    StageTable* makeTable(Folder::Type folder, const Size& size = Size(CELL_WIDTH, 600.0f))
    {
        StageTable* table = StageTable::create(size);
        table->setPosition(TABLE_ORIGIN);
        scene->addChild(table);
        // Loading comes before the listener is attached, so a scroll reported during this first
        // load does not reach settled.
        table->reloadData(folder);
        auto* listener = StageTable::EventListener::create();
        listener->stageTableDidScroll = [this](StageData* data) {
            settled.push_back({data->getIndex().area, data->getIndex().stage});
        };
        listener->onStageSelected = [this](StageTableCell*, LevelCard* card) { selected.push_back(card->getTag()); };
        listener->onStageSelectCancelled = [this]() { ++cancels; };
        table->setEventListener(listener);
        return table;
    }

    // The frames from now until the table settles, at most two seconds' worth.
    int framesUntilSettled()
    {
        // Waiting for growth instead of a non-empty record keeps earlier entries from ending the
        // wait. A report in the first frame gives 1; -1 means that none came, which callers must
        // check before using the count as a time.
        const std::size_t before = settled.size();
        for (int frame = 1; frame <= 120; ++frame) {
            runFrames(1);
            if (settled.size() > before) {
                return frame;
            }
        }
        return -1;
    }

    // The centre of a card of the focused cell in world space.
    static Vec2 cardCentre(const StageTable* table, int slot)
    {
        const LevelCard* card = table->getFocusedCell()->getStageCards().at(static_cast<std::size_t>(slot));
        // A card's position is relative to its parent, so the parent does the conversion, not the
        // card.
        return card->getParent()->convertToWorldSpace(card->getPosition());
    }

    // Area and stage of each report, in order of arrival. With twelve stages to an area, list
    // position 18 is recorded as (1, 6).
    std::vector<std::pair<int, int>> settled;
    // Holds tags, which equal the card's slot in its cell and not its place in the folder's list.
    std::vector<int> selected;
    int cancels = 0;
};

TEST_F(StageTableTest, TheWindowHeightDecidesTheCardsPerCell)
{
    struct Case {
        float windowHeight;
        bool twelve;
        int cells;
    };
    // The layout switches between 719 and 720, so both heights are rows. The two cell counts cover
    // the same 516 slots: 43 x 12 and 86 x 6.
    const Case cases[] = {{852.0f, true, 43}, {639.0f, false, 86}, {720.0f, true, 43}, {719.0f, false, 86}};
    for (const Case& row : cases) {
        setWindowHeight(row.windowHeight);
        StageTable* table = makeTable(Folder::BASIC, Size(CELL_WIDTH, row.windowHeight - 200.0f));
        EXPECT_EQ(table->isAffordEnoughSpace(), row.twelve) << row.windowHeight;
        EXPECT_EQ(table->numberOfCellsInTableView(table), row.cells);
        table->focus(1);
        const StageTableCell* cell = table->getFocusedCell();
        ASSERT_NE(cell, nullptr);
        const auto& cards = cell->getStageCards();
        ASSERT_EQ(cards.size(), row.twelve ? 12u : 6u);
        // Cell 1 starts at list position 12 or 6, depending on the layout. Twelve stages make an
        // area, so these are area 1 stage 0 and area 0 stage 6.
        EXPECT_EQ(cards.front()->getStageData()->getIndex(), stage::Index(row.twelve ? 1 : 0, row.twelve ? 0 : 6));
        // Three columns with equal gaps; earlier cards lie above later ones.
        const float width = cards.front()->getContentSize().width;
        // Three cards leave four gaps: one at each edge and two between. Cards 300 wide, for
        // example, would give (1136 - 900) / 4 = 59 and a first centre at 59 + 150 = 209.
        const float gap = (CELL_WIDTH - 3 * width) / 4;
        EXPECT_FLOAT_EQ(cards.at(0)->getPositionX(), gap + width / 2);
        EXPECT_FLOAT_EQ(cards.at(2)->getPositionX(), CELL_WIDTH - gap - width / 2);
        EXPECT_FLOAT_EQ(cards.at(3)->getPositionX(), cards.at(0)->getPositionX());
        EXPECT_GT(cards.at(0)->getPositionY(), cards.at(3)->getPositionY());
        EXPECT_GT(cards.at(0)->getLocalZOrder(), cards.at(1)->getLocalZOrder());
        // Takes this row's table out of the scene, so the next row does not add its own beside it.
        table->removeFromParent();
    }
}

TEST_F(StageTableTest, ALiftedDragSnapsAtMostOneCell)
{
    struct Case {
        // Cells the strip has moved when the snap starts; positive towards the next cell.
        float moved;
        int focus;
        float duration;
        bool slides;
    };
    // A move of 0.19 falls back to cell 3 and 0.25 goes on to the neighbour, so the limit lies
    // between them. When the cell changes, the expected time is 0.3 s times the distance left:
    // 0.75 x 0.3 = 0.225 and 0.1 x 0.3 = 0.03. At 1.6 the strip is already past cell 4, so the
    // time is 0.
    const Case cases[] = {
        {0.19f, 3, 0.15f, false},  {-0.19f, 3, 0.15f, false}, {0.25f, 4, 0.225f, true},
        {-0.25f, 2, 0.225f, true}, {0.9f, 4, 0.03f, true},    {1.6f, 4, 0.0f, true},
    };
    loadStages(Folder::NEW, 60);
    StageTable* table = makeTable(Folder::NEW);
    constexpr int STEPS = 10;
    for (const Case& row : cases) {
        table->focus(3);
        settled.clear();
        // The sound count runs on across rows, so only its difference tells what this drag played.
        const int soundsBefore = slideSounds();
        // The first coasting step repeats the drag's last step.
        const float dragged = row.moved * CELL_WIDTH * STEPS / (STEPS + 1);
        // For 0.25 the strip should move 284: the drag covers about 258.2 in ten steps of 25.8,
        // and the coasting step adds the remaining 25.8. The sign is turned because dragging left
        // leads to the next cell.
        drag(Vec2(600.0f, 300.0f), Vec2(-dragged, 0.0f), STEPS);
        const int frames = framesUntilSettled();
        ASSERT_GT(frames, 0) << row.moved;
        // The report is expected about one frame after the slide's own time, and the tolerance of
        // 2.5 frames absorbs the rounding to whole frames.
        EXPECT_NEAR(frames * platform::test::FRAME_DT, row.duration + platform::test::FRAME_DT,
                    2.5f * platform::test::FRAME_DT)
            << row.moved;
        EXPECT_EQ(table->getFocusIdx(), row.focus) << row.moved;
        // The settled cell's first stage, at list position focus x 6.
        EXPECT_EQ(settled, (std::vector<std::pair<int, int>> {{row.focus / 2, row.focus % 2 * 6}})) << row.moved;
        EXPECT_FLOAT_EQ(table->getContentOffset().x, table->offsetAtIdx(row.focus)) << row.moved;
        EXPECT_EQ(slideSounds() - soundsBefore, row.slides ? 1 : 0) << row.moved;
        EXPECT_FALSE(table->isAnimating());
        EXPECT_TRUE(selected.empty());
        EXPECT_EQ(cancels, 0);
    }
}

TEST_F(StageTableTest, SnapsBeyondTheEndsStayOnTheEndCell)
{
    loadStages(Folder::NEW, 60);
    StageTable* table = makeTable(Folder::NEW);
    // Sixty stages at six to a cell fill cells 0 to 9.
    const int last = 9;
    for (const auto& [cell, moved] : {std::make_pair(0, -0.3f), std::make_pair(last, 0.3f)}) {
        table->focus(cell);
        settled.clear();
        const int soundsBefore = slideSounds();
        // Puts the strip outside the range of resting offsets: 340.8 for cell 0, and -10224 -
        // 340.8 = -10564.8 for cell 9.
        table->setContentOffset(Vec2(table->offsetAtIdx(cell) - moved * CELL_WIDTH, 0.0f));
        table->fitToNearlyCell();
        EXPECT_TRUE(table->isAnimating());
        runFor(0.3f);
        EXPECT_EQ(table->getFocusIdx(), cell);
        EXPECT_EQ(settled, (std::vector<std::pair<int, int>> {{cell / 2, cell % 2 * 6}}));
        // The sound plays although the focus stays the same, because a move of 0.3 is past the
        // limit that keeps the 0.19 drag silent.
        EXPECT_EQ(slideSounds() - soundsBefore, 1);
        EXPECT_FLOAT_EQ(table->getContentOffset().x, table->offsetAtIdx(cell));
    }
    table->focusLastCell();
    EXPECT_EQ(table->getFocusIdx(), last);
    EXPECT_FLOAT_EQ(table->offsetAtIdx(last), -CELL_WIDTH * last);
}

TEST_F(StageTableTest, PinchesAndUprightSwipesAskToLeave)
{
    loadStages(Folder::NEW, 60);
    makeTable(Folder::NEW);
    struct Pinch {
        float ratio;
        int cancels;
    };
    // The fingers start 200 apart. Closing to 128 asks to leave and closing to 130 does not, so
    // the ratio 0.65 itself is not enough.
    for (const Pinch& row : {Pinch {0.64f, 1}, Pinch {0.65f, 0}}) {
        cancels = 0;
        touch(TouchPhase::BEGAN, Vec2(400.0f, 300.0f), 0);
        touch(TouchPhase::BEGAN, Vec2(600.0f, 300.0f), 1);
        touch(TouchPhase::MOVED, Vec2(400.0f + 200.0f * row.ratio, 300.0f), 1);
        touch(TouchPhase::ENDED, Vec2(400.0f, 300.0f), 0);
        touch(TouchPhase::ENDED, Vec2(400.0f + 200.0f * row.ratio, 300.0f), 1);
        runFor(0.5f);
        EXPECT_EQ(cancels, row.cancels) << row.ratio;
    }

    struct Swipe {
        Vec2 travel;
        int cancels;
    };
    // A fifth of the 600-high table is 120.
    const Swipe swipes[] = {
        {{100.0f, 150.0f}, 1}, {{100.0f, 110.0f}, 0}, {{-30.0f, -130.0f}, 1}, {{210.0f, 400.0f}, 0}};
    // Upright travel counts in both directions: 150 and -130 pass the 120 limit, 110 does not. The
    // last row rises 400 but also drifts 210 sideways, and that drift rules it out even though the
    // swipe is mainly upright.
    for (const Swipe& row : swipes) {
        cancels = 0;
        drag(Vec2(500.0f, 200.0f), row.travel, 5);
        runFor(0.5f);
        EXPECT_EQ(cancels, row.cancels) << row.travel.x << "," << row.travel.y;
    }
    EXPECT_TRUE(selected.empty());
}

TEST_F(StageTableTest, ATapSelectsTheCardUnderItAndInDeleteModeOnlyItsButton)
{
    loadStages(Folder::FAVORITE, 30);
    StageTable* table = makeTable(Folder::FAVORITE);
    table->focus(2);
    tap(cardCentre(table, 4));
    EXPECT_EQ(selected, std::vector<int> {4});

    StageTableCell* cell = table->getFocusedCell();
    cell->showRemoveButtons(false);
    ASSERT_TRUE(cell->isShowingRemoveButton());
    selected.clear();
    // The same spot that selected the card a moment ago must do nothing while the remove buttons
    // are showing.
    tap(cardCentre(table, 4));
    EXPECT_TRUE(selected.empty());
    const LevelCard* card = cell->getStageCards().at(4);
    // Finds the button as the card's last child, so a child placed after it would break this
    // lookup.
    const platform::Node* button = card->getChildren().back();
    // The button's position is in the card's own space, so here the card converts it, unlike in
    // cardCentre.
    tap(card->convertToWorldSpace(button->getPosition()));
    EXPECT_EQ(selected, std::vector<int> {4});

    cell->hideRemoveButtons(false);
    EXPECT_FALSE(cell->isShowingRemoveButton());
    // No frame has run since hideRemoveButtons, so the call itself has to bring the card back
    // upright.
    EXPECT_EQ(card->getRotation(), 0.0f);
    selected.clear();
    // One clear covers two ignored taps: the first while the table is hidden, the second while it
    // is still animating in.
    table->hide();
    tap(cardCentre(table, 4));
    table->show();
    table->showWithAnimation();
    tap(cardCentre(table, 4));
    EXPECT_TRUE(selected.empty());
    runFor(0.55f);
    EXPECT_FALSE(table->isAnimating());
    tap(cardCentre(table, 4));
    EXPECT_EQ(selected, std::vector<int> {4});
}

TEST_F(StageTableTest, RemovingACardMovesTheLaterOnesUpAndCallsDone)
{
    // Three cells: stages 0 to 5, 6 to 11, 12 and 13.
    loadStages(Folder::MYSTAGE, 14);
    StageTable* table = makeTable(Folder::MYSTAGE);
    ASSERT_FALSE(table->isAffordEnoughSpace());
    struct Case {
        int cell;
        int removedSlot;
        float doneAfter;
        bool slidesIn;
    };
    // In cell 0 three cards move up and one comes in from the next cell. Removing slot 0 of cell 2
    // moves only stage 13, and removing slot 1 moves nothing, hence the shorter times.
    const Case cases[] = {{0, 2, 0.5f, true}, {2, 0, 0.4f, false}, {2, 1, 0.35f, false}};
    for (const Case& row : cases) {
        // Brings back the full set of cards. The third row needs slot 1 of cell 2, which the
        // second row's removal leaves empty.
        table->reloadData(Folder::MYSTAGE);
        table->focus(row.cell);
        StageTableCell* cell = table->getFocusedCell();
        ASSERT_NE(cell, nullptr);
        const std::size_t cardsBefore = cell->getStageCards().size();
        const std::size_t childrenBefore = cell->getChildrenCount();
        LevelCard* removed = cell->getStageCards().at(static_cast<std::size_t>(row.removedSlot));
        // Copies the positions before the removal, because the cards themselves move to new ones.
        std::vector<Vec2> slots;
        for (const LevelCard* card : cell->getStageCards()) {
            slots.push_back(card->getPosition());
        }
        bool done = false;
        cell->removeLevelCard(removed, Folder::MYSTAGE, [&done]() { done = true; });
        // The card leaves the list at once, before its animation has run.
        EXPECT_EQ(cell->getStageCards().size(), cardsBefore - 1);
        // Looks 0.05 s before and 0.05 s after the expected moment, so a callback that is too
        // early fails as well as one that is too late.
        runFor(row.doneAfter - 0.05f);
        EXPECT_FALSE(done) << row.cell << "/" << row.removedSlot;
        runFor(0.1f);
        EXPECT_TRUE(done) << row.cell << "/" << row.removedSlot;

        const auto& cards = cell->getStageCards();
        for (std::size_t slot = 0; slot < cards.size(); ++slot) {
            // Tags must be renumbered with the slots, since a selection is recorded by tag.
            EXPECT_EQ(cards.at(slot)->getTag(), static_cast<int>(slot));
            EXPECT_FLOAT_EQ(cards.at(slot)->getPositionX(), slots[slot].x);
            EXPECT_FLOAT_EQ(cards.at(slot)->getPositionY(), slots[slot].y);
        }
        // The removed card is gone; the next cell's first stage stands in the last slot.
        EXPECT_EQ(cell->getChildrenCount(), childrenBefore - (row.slidesIn ? 0 : 1));
        if (row.slidesIn) {
            const LevelCard* incoming = nullptr;
            // The incoming card is a child of the cell but not in getStageCards, so it is found as
            // the one LevelCard that list lacks.
            for (platform::Node* child : cell->getChildren()) {
                auto* card = dynamic_cast<LevelCard*>(child);
                incoming = card != nullptr && !cards.contains(card) ? card : incoming;
            }
            ASSERT_NE(incoming, nullptr);
            EXPECT_EQ(incoming->getStageData()->getRemoteInformation().stageId, "s6");
            EXPECT_FLOAT_EQ(incoming->getPositionX(), slots.back().x);
            EXPECT_FLOAT_EQ(incoming->getPositionY(), slots.back().y);
        }
    }
}

TEST_F(StageTableTest, EachFolderHasItsKindOfCard)
{
    stage::remote::Information record;
    record.stageId = "s0";
    StageData* data = StageData::create(record, 0);
    const std::pair<Folder::Type, std::type_index> cases[] = {
        {Folder::PICKUP, typeid(RemoteLevelCard)},      {Folder::HOT, typeid(RemoteLevelCard)},
        {Folder::FAVORITE, typeid(RemoteLevelCard)},    {Folder::LEVEL, typeid(DifficultyLevelCard)},
        {Folder::BUILDER, typeid(TopBuilderLevelCard)}, {Folder::NEW, typeid(NewArrivalLevelCard)},
        {Folder::MYSTAGE, typeid(MyStageLevelCard)},    {Folder::BASIC, typeid(LevelCard)},
        {Folder::ONE_BUILDER, typeid(LevelCard)},
    };
    for (const auto& [folder, kind] : cases) {
        LevelCard* card = StageTableCell::createLevelCard(folder, data, 1, false);
        ASSERT_NE(card, nullptr) << folder;
        // typeid on the dereferenced pointer gives the exact dynamic type, so a subclass fails
        // where a plain LevelCard is expected.
        EXPECT_EQ(std::type_index(typeid(*card)), kind) << folder;
        EXPECT_EQ(card->getType(), LevelCard::SMALL);
    }

    // A builder card carries its place in the folder's list: cell 2, slot 4 of six is the 17th.
    loadStages(Folder::BUILDER, 18);
    StageTable* table = makeTable(Folder::BUILDER);
    table->focus(2);
    const LevelCard* card = table->getFocusedCell()->getStageCards().at(4);
    EXPECT_TRUE(showsText(card, "17"));
    // 2 x 6 + 4 = 16 is the position counted from zero; it must not be the number on the card.
    EXPECT_FALSE(showsText(card, "16"));
}

TEST_F(StageTableTest, TheFocusedCellFindsItsCardsAndTheLastCardHidesAndShows)
{
    loadStages(Folder::MYSTAGE, 8);
    StageTable* table = makeTable(Folder::MYSTAGE);
    // Eight stages round up to two cells, the second holding only positions 6 and 7.
    EXPECT_EQ(table->numberOfCellsInTableView(table), 2);
    table->focusLastCell();
    ASSERT_NE(table->getFocusedCell(), nullptr);
    EXPECT_EQ(table->getFocusedCell()->getStageCards().size(), 2u);
    const LevelCard* found = table->getStageCard(stage::Index(0, 7));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getStageData()->getRemoteInformation().stageId, "s7");
    // Position 2 lies in cell 0. The lookup covers the focused cell alone, so it gives null
    // although the folder has that stage.
    EXPECT_EQ(table->getStageCard(stage::Index(0, 2)), nullptr);

    table->hideLastCard();
    EXPECT_FALSE(found->isVisible());
    table->showLastCard();
    EXPECT_TRUE(found->isVisible());
    // The card is visible as soon as showLastCard returns, but its final scale and opacity are
    // only checked once the animation has had 0.45 s.
    runFor(0.45f);
    EXPECT_FLOAT_EQ(found->getScale(), 1.0f);
    EXPECT_EQ(found->getOpacity(), 255);

    // An empty folder has no cell to focus.
    table->reloadData(Folder::FAVORITE);
    EXPECT_EQ(table->getFocusedCell(), nullptr);
    EXPECT_EQ(table->getStageCard(stage::Index(0, 0)), nullptr);
    // Without a focused cell, both calls must return without starting an animation.
    table->showLastCard();
    table->hideWithAnimation();
    EXPECT_FALSE(table->isAnimating());
}

} // namespace
