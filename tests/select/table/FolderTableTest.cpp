/*
 * Tests the page of eight folders: where they stand, which one has the focus, how they slide when
 * shown or hidden, and how a tap selects one. The fixture puts the table into the scene and keeps
 * a listener that appends to selections, but a test has to attach it with setEventListener before
 * it records a tap. The table stands at the scene's origin, so folder positions serve directly as
 * tap points.
 */
#include "select/table/FolderTable.h"
#include "select/table/FolderTableCell.h"
#include "tests/select/CardFixture.h"

#include "platform/scene/EventTouch.h"

#include <utility>
#include <vector>

using namespace platform;

namespace {

constexpr float WIDTH = 1136;
constexpr float HEIGHT = 480;
// Two rows of 188 leave 104 of the height, split into three gaps of 34.67: above, between and
// below.
constexpr float ROW_GAP = (HEIGHT - 2 * 188) / 3.0f;
// Centres are measured from the top edge, 94 being half a folder: 480 - (94 + 34.67) = 351.33, and
// 480 - 351.33 = 128.67 for the lower row.
constexpr float UPPER_Y = HEIGHT - (94 + ROW_GAP);
constexpr float LOWER_Y = HEIGHT - (94 + ROW_GAP + 188 + ROW_GAP);
// Centres 268 apart; a folder 204 wide leaves 64 between neighbours and at both edges.
const float COLUMNS[] = {166, 434, 702, 970};

class FolderTableTest : public select_test::CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        table = FolderTable::create(Size(WIDTH, HEIGHT));
        ASSERT_NE(table, nullptr);
        scene->addChild(table);
        listener = FolderTable::EventListener::create();
        // The fixture holds its own reference, released in TearDown, so the listener outlives a
        // table that lets go of it.
        listener->retain();
        listener->onFolderSelected = [this](FolderTableCell* cell, Folder* folder) {
            selections.emplace_back(cell, folder);
        };
        runFrames(1);
    }

    void TearDown() override
    {
        platform::safeRelease(listener);
        CardFixture::TearDown();
    }

    FolderTableCell* cell() const { return table->getFocusedCell(); }

    // Every folder's position, in slot order.
    std::vector<Vec2> positions() const
    {
        std::vector<Vec2> all;
        if (auto* page = dynamic_cast<FolderTableCell*>(table->cellAtIndex(0))) {
            for (Folder* folder : page->getFolders()) {
                all.push_back(folder->getPosition());
            }
        }
        return all;
    }

    FolderTable* table = nullptr;
    FolderTable::EventListener* listener = nullptr;
    std::vector<std::pair<FolderTableCell*, Folder*>> selections;
};

} // namespace

TEST_F(FolderTableTest, TheOnePageHoldsTheEightCollectionsInTwoRowsOfFour)
{
    EXPECT_EQ(table->numberOfCellsInTableView(table), 1);
    EXPECT_EQ(table->getDirection(), ScrollView::Direction::HORIZONTAL);
    EXPECT_FALSE(table->isBounceable());
    FolderTableCell* page = cell();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getFolders().size(), 8u);
    for (int slot = 0; slot < 8; ++slot) {
        SCOPED_TRACE(slot);
        Folder* folder = page->getFolders().at(static_cast<std::size_t>(slot));
        // The enum value is the slot number, so the order of the types is the order on the page.
        EXPECT_EQ(folder->getType(), slot);
        EXPECT_EQ(folder->getLocalZOrder(), 1);
        // Slot 6, for example, is column 6 % 4 = 2 of the lower row, at (702, 128.67).
        const Vec2 expected(COLUMNS[slot % 4], slot < 4 ? UPPER_Y : LOWER_Y);
        EXPECT_NEAR(folder->getPosition().x, expected.x, 1e-3f);
        EXPECT_NEAR(folder->getPosition().y, expected.y, 1e-3f);
        EXPECT_EQ(page->getFolder(static_cast<Folder::Type>(slot)), folder);
    }
    EXPECT_NEAR(UPPER_Y, 351.33f, 0.01f);
    EXPECT_NEAR(LOWER_Y, 128.67f, 0.01f);
    saveScreen("folders");

    // The page of the one builder's stages holds no collection.
    page->createContent(1);
    EXPECT_TRUE(page->getFolders().empty());
    EXPECT_EQ(page->getChildrenCount(), 0u);
}

TEST_F(FolderTableTest, FocusPicksThePageAndTheFolderThatStaysInPlace)
{
    struct Case {
        Folder::Type type;
        int page;
        bool hasFolder;
    };
    // NONE shares page 0 but focuses no folder; ONE_BUILDER belongs to page 1, for which the table
    // has no cell.
    for (const Case& c : {Case {Folder::HOT, 0, true}, Case {Folder::NEW, 0, true}, Case {Folder::MYSTAGE, 0, true},
                          Case {Folder::NONE, 0, false}, Case {Folder::ONE_BUILDER, 1, false}}) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(FolderTable::folderTypeToIdx(c.type), c.page);
        table->focus(c.type);
        EXPECT_EQ(table->getFocusedType(), c.type);
        if (c.page == 0) {
            EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
            ASSERT_NE(table->getFocusedCell(), nullptr);
        } else {
            EXPECT_EQ(table->getFocusedCell(), nullptr);
        }
        Folder* folder = table->getFocusedFolder();
        EXPECT_EQ(folder != nullptr, c.hasFolder);
        if (folder != nullptr) {
            EXPECT_EQ(folder->getType(), c.type);
        }
    }
    // Nothing to slide on the builder's page.
    table->showWithAnimation();
    runFor(0.5f);
    EXPECT_FALSE(table->isAnimating());
}

TEST_F(FolderTableTest, HidingSlidesTheOtherFoldersDownAndRefusesTouchesUntilHidden)
{
    table->setEventListener(listener);
    table->focus(Folder::HOT);
    const std::vector<Vec2> homes = positions();
    table->hideWithAnimation();
    EXPECT_TRUE(table->isAnimating());
    // A point within the slide, which is over by 0.5 s.
    runFor(0.25f);
    tap(homes[0]);
    EXPECT_TRUE(selections.empty()) << "a touch during the slide is refused";
    runFor(0.25f);
    EXPECT_FALSE(table->isVisible());
    EXPECT_FALSE(table->isAnimating());
    const std::vector<Vec2> hidden = positions();
    for (std::size_t slot = 0; slot < 8; ++slot) {
        SCOPED_TRACE(slot);
        if (slot == Folder::HOT) {
            EXPECT_EQ(hidden[slot], homes[slot]);
            continue;
        }
        // Three quarters of the way to the middle, below the lower edge.
        EXPECT_NEAR(hidden[slot].x, 568 - (568 - homes[slot].x) / 4, 1e-3f);
        // Slot 0 ends at x = 568 - (568 - 166) / 4 = 467.5. A centre at -120 puts the folder's top
        // at -120 + 94 = -26, fully below the table.
        EXPECT_FLOAT_EQ(hidden[slot].y, -120);
    }
    tap(homes[0]);
    EXPECT_TRUE(selections.empty()) << "a hidden table selects nothing";
}

TEST_F(FolderTableTest, ShowingWithNoFolderInFocusRaisesAllEight)
{
    table->focus(Folder::NONE);
    // Taken before the show starts, as the slide moves the folders.
    const std::vector<Vec2> homes = positions();
    table->showWithAnimation();
    runFrames(1);
    for (const Vec2& position : positions()) {
        EXPECT_LT(position.y, 0) << "every folder starts below the table";
    }
    EXPECT_TRUE(table->isAnimating());
    runFor(0.5f);
    EXPECT_FALSE(table->isAnimating());
    EXPECT_TRUE(table->isVisible());
    const std::vector<Vec2> shown = positions();
    for (std::size_t slot = 0; slot < 8; ++slot) {
        EXPECT_NEAR(shown[slot].x, homes[slot].x, 1e-3f);
        EXPECT_NEAR(shown[slot].y, homes[slot].y, 1e-3f);
    }
}

TEST_F(FolderTableTest, AShowEndsAHideOnItsWay)
{
    table->hideWithAnimation();
    runFor(0.2f);
    table->show();
    EXPECT_FALSE(table->isAnimating());
    // Enough time for the interrupted hide to have finished, so a last step left over from it
    // would show up as a hidden table.
    runFor(0.5f);
    EXPECT_TRUE(table->isVisible());
}

TEST_F(FolderTableTest, ATapOnAFolderReportsItOnceAndFocusesIt)
{
    table->setEventListener(listener);
    const Vec2 level(COLUMNS[3], UPPER_Y);
    tap(level);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0].first, cell());
    EXPECT_EQ(selections[0].second->getType(), Folder::LEVEL);
    EXPECT_EQ(table->getFocusedType(), Folder::LEVEL);

    // Between two folders: nothing.
    tap(Vec2((COLUMNS[0] + COLUMNS[1]) / 2, UPPER_Y));
    EXPECT_EQ(selections.size(), 1u);

    // A finger that moves away does not select.
    view->handleTouch(TouchPhase::BEGAN, 0, Vec2(COLUMNS[1], LOWER_Y));
    // The finger ends at 494, still on the folder that spans 332 to 536, so it is the movement
    // that cancels the tap.
    view->handleTouch(TouchPhase::MOVED, 0, Vec2(COLUMNS[1] + 60, LOWER_Y));
    view->handleTouch(TouchPhase::ENDED, 0, Vec2(COLUMNS[1] + 60, LOWER_Y));
    EXPECT_EQ(selections.size(), 1u);
    EXPECT_EQ(table->getFocusedType(), Folder::LEVEL);
}

TEST_F(FolderTableTest, WithoutACallbackATapOnlyFocusesTheFolder)
{
    listener->onFolderSelected = nullptr;
    // First no listener, then one with an empty callback. The cast gives both entries one type,
    // which the braced list needs.
    for (FolderTable::EventListener* record : {static_cast<FolderTable::EventListener*>(nullptr), listener}) {
        table->setEventListener(record);
        // Resets the focus so that each tap has to change it.
        table->focus(Folder::BASIC);
        tap(Vec2(COLUMNS[2], LOWER_Y));
        EXPECT_EQ(table->getFocusedType(), Folder::FAVORITE);
    }
}

TEST_F(FolderTableTest, LeavingTheSceneLetsTheListenerGo)
{
    table->setEventListener(listener);
    EXPECT_EQ(table->getEventListener(), listener);
    // Keeps the table alive past removeFromParent, so that its listener can still be read; release
    // below gives the reference back.
    table->retain();
    table->removeFromParent();
    EXPECT_EQ(table->getEventListener(), nullptr);
    table->release();
}
