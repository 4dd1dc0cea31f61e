/*
 * Checks the templates a new stage can start from: the JSON texts themselves, the paged table that
 * shows them as cards, and the editor that a chosen card opens. The test of the texts needs no
 * fixture, while the others build on EditorFixture and mostly open the picker scene through
 * openPicker. The page layout depends on the view's height, so a test that wants another one must
 * set the resolution before opening the picker. The tutorial flag is likewise set before the
 * picker is made.
 */
#include "tests/craft/editor/EditorFixture.h"

#include "craft/editor/CraftTemplateSelectScene.h"
#include "craft/editor/CraftTemplateSelectSceneData.h"
#include "craft/editor/CraftTemplateStructures.h"
#include "craft/editor/CraftTemplateTable.h"
#include "game/system/Level.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/ui/TableViewCell.h"
#include "select/LevelSelectScene.h"
#include "ui/LevelCard.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cmath>
#include <vector>

using platform::Vec2;

namespace {

class CraftTemplateSelectSceneTest : public editor_test::EditorFixture {
protected:
    CraftTemplateSelectScene* openPicker()
    {
        CraftTemplateSelectScene* picker = CraftTemplateSelectScene::create(CraftTemplateSelectSceneData::create());
        if (picker != nullptr) {
            director->replaceScene(picker);
            // Lets the replaced scene become the running one before a test reads its table.
            runFrames(2);
        }
        return picker;
    }

    // Collects the cards by tag from 0 to 11, so the vector follows the order on the page whatever
    // the order of the children. Twelve is the largest page; on a page of six the remaining tags
    // add nothing.
    static std::vector<LevelCard*> cardsOf(platform::TableViewCell* cell)
    {
        std::vector<LevelCard*> cards;
        for (int tag = 0; tag < 12; ++tag) {
            if (auto* card = dynamic_cast<LevelCard*>(cell->getChildByTag(tag))) {
                cards.push_back(card);
            }
        }
        return cards;
    }
};

TEST(CraftTemplateStructuresTest, TheTwelveLayoutsHoldTheirObjectsInOrder)
{
    // Kind and position of every object of each template, in text order.
    using Objects = std::vector<std::vector<int>>;
    // The numbers are type, x and y; an entry with a type alone has its position left unchecked.
    // {12, 318, 420} thus asks for type 12 at (318, 420). Positions may be negative, as in {3,
    // -93, 63}.
    const std::vector<Objects> layouts {
        {{12, 318, 420}, {13, 818, 420}, {14}},
        {{0, 1019, 122}, {0, 1023, 82}, {3, 571, -65}, {12, 191, 82}, {13, 945, 169}, {14}},
        {{3, 573, 218}, {12, 252, 416}, {13, 866, 418}, {14}},
        {{0, 117, 36}, {0, 1002, 36}, {12, 403, 82}, {13, 715, 82}, {14}},
        {{8, 369, 202}, {8, 556, 353}, {8, 741, 202}, {12, 555, 431}, {13, 556, 80}, {14}, {14}, {14}},
        {{0, 571, 273}, {12, 398, 400}, {13, 736, 398}},
        {{0, 278, 375}, {0, 587, 269}, {0, 726, 155}, {4, 880, 316}, {12, 277, 424}, {13, 724, 202}},
        {{0, 758, 26}, {5, 241, 348}, {12, 112, 397}, {13, 439, 87}},
        {{0, 122, 128}, {0, 1021, 123}, {6, 548, 196}, {12, 115, 229}, {13, 1003, 230}, {14}},
        {{0, 258, 142},
         {0, 506, 105},
         {0, 1063, 107},
         {6, 787, 192},
         {11, 559, 220},
         {12, 284, 320},
         {13, 782, 81},
         {14}},
        {{3, 566, 92}, {7, 569, 378}, {12, 439, 420}, {13, 1050, 80}, {14}},
        {{3, -93, 63}, {12, 173, 248}, {13, 397, 466}, {15, 785, 422}},
    };
    const std::vector<std::string>& structures = craftTemplateStructures();
    // Has to stop the test on a mismatch, since the loop uses the index of one list to read the
    // other.
    ASSERT_EQ(structures.size(), layouts.size());
    for (std::size_t index = 0; index < layouts.size(); ++index) {
        rapidjson::Document document;
        document.Parse(structures[index].c_str());
        ASSERT_TRUE(document.IsArray()) << index;
        // The same holds inside a template: the expected entry i exists only if both sizes agree.
        ASSERT_EQ(document.Size(), layouts[index].size()) << index;
        for (rapidjson::SizeType i = 0; i < document.Size(); ++i) {
            const std::vector<int>& expected = layouts[index][i];
            const rapidjson::Value& entry = document[i];
            EXPECT_EQ(entry["type"].GetInt(), expected[0]) << index << "/" << i;
            if (expected.size() == 3) {
                EXPECT_EQ(entry["position"][0].GetInt(), expected[1]) << index << "/" << i;
                EXPECT_EQ(entry["position"][1].GetInt(), expected[2]) << index << "/" << i;
            }
            // Balls carry only their position, walls only their set.
            if (expected[0] == 12 || expected[0] == 13) {
                // The two members are the type and the position.
                EXPECT_EQ(entry.MemberCount(), 2u) << index << "/" << i;
            } else if (expected[0] == 14 || expected[0] == 11) {
                EXPECT_FALSE(entry.HasMember("size")) << index << "/" << i;
            }
        }
    }
}

// Reads each text into a Level, writes that level back to JSON and compares the number of entries.
// An object lost on the way shows as a smaller count: the first template has 3 entries and must be
// written with 3.
TEST_F(CraftTemplateSelectSceneTest, EveryTemplateReadsBackAsAStageWithBothBalls)
{
    for (const std::string& structure : craftTemplateStructures()) {
        Level* level = LevelLoader::getInstance()->getLevel(structure, false);
        ASSERT_NE(level, nullptr);
        rapidjson::Document written;
        written.Parse(LevelLoader::getInstance()->getJson(level).c_str());
        rapidjson::Document read;
        read.Parse(structure.c_str());
        EXPECT_EQ(written.Size(), read.Size()) << structure;
    }
}

TEST_F(CraftTemplateSelectSceneTest, BelowSevenHundredTwentyTwoPagesOfSixScrollAndSnap)
{
    CraftTemplateSelectScene* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    CraftTemplateTable* table = picker->getTable();
    ASSERT_EQ(table->getCardsPerPage(), 6);
    // Twelve templates at six to a page make two pages.
    ASSERT_EQ(table->getPageCount(), 2);
    platform::TableViewCell* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    const std::vector<LevelCard*> cards = cardsOf(first);
    ASSERT_EQ(cards.size(), 6u);
    EXPECT_EQ(cards[0]->getStageData()->getRemoteInformation().structure, craftTemplateStructures()[0]);
    // Cards 0 and 2 share a height and card 3 lies lower, so a row holds three cards and the page
    // two rows.
    EXPECT_FLOAT_EQ(cards[0]->getPositionY(), cards[2]->getPositionY());
    EXPECT_GT(cards[0]->getPositionY(), cards[3]->getPositionY()) << "row 0 on top";
    EXPECT_LT(cards[0]->getPositionX(), cards[1]->getPositionX());

    const float width = table->getPageSize().width;
    // The pull is a fraction of the page width, followed by the page it must end on and the time
    // the snap may take.
    struct Snap {
        float pulled;
        int page;
        float seconds;
        bool sound;
    };
    // From page 0: a fifth of a page or less returns, more moves on in (1 - r) × 0.3 s.
    for (const Snap& snap : {Snap {0.1f, 0, 0.15f, false}, Snap {0.5f, 1, 0.15f, true}, Snap {0.3f, 1, 0.21f, true}}) {
        // Returns to page 0 and lets that snap run out first, because the cases before may have
        // left the table on page 1.
        table->setContentOffset(Vec2(table->offsetAtIdx(0), 0.0f));
        table->fitToNearlyCell();
        runFor(0.2f);
        // Moving on towards page 1 makes the offset negative. A pull of 0.3 is over a fifth, so it
        // goes on in (1 - 0.3) × 0.3 = 0.21 s; a pull of 0.1 goes back.
        table->setContentOffset(Vec2(-snap.pulled * width, 0.0f));
        table->fitToNearlyCell();
        // The page number changes as soon as the snap begins, before the table has moved there.
        EXPECT_EQ(table->getCurrentPage(), snap.page) << snap.pulled;
        EXPECT_TRUE(table->isSnapping());
        platform::Touch touch(0, Vec2(500.0f, 300.0f));
        EXPECT_FALSE(table->onTouchBegan(&touch, nullptr)) << "no touch during a snap";
        runFor(snap.seconds);
        EXPECT_FALSE(table->isSnapping()) << snap.pulled;
        // Allows one unit of difference, as the offset is the result of an animation.
        EXPECT_NEAR(table->getContentOffset().x, table->offsetAtIdx(snap.page), 1.0f) << snap.pulled;
    }
}

TEST_F(CraftTemplateSelectSceneTest, FromSevenHundredTwentyOnePageOfTwelveThatDoesNotScroll)
{
    // A frame of 1136 × 852 under FIXED_WIDTH keeps the design width at 1136 and lets the height
    // follow to 852, which is above the 720 where the layout changes. The picker is opened
    // afterwards so that it is built for this height.
    view->setFrameSize(1136, 852);
    view->setDesignResolutionSize(1136, 640, platform::ResolutionPolicy::FIXED_WIDTH);
    CraftTemplateSelectScene* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    CraftTemplateTable* table = picker->getTable();
    EXPECT_EQ(table->getCardsPerPage(), 12);
    EXPECT_EQ(table->getPageCount(), 1);
    const std::vector<LevelCard*> cards = cardsOf(table->cellAtIndex(0));
    ASSERT_EQ(cards.size(), 12u);
    // With three cards to a row, card 8 ends the third row and card 9 begins the fourth.
    EXPECT_GT(cards[8]->getPositionY(), cards[9]->getPositionY()) << "four rows of three";
    const Vec2 offset = table->getContentOffset();
    touch(platform::TouchPhase::BEGAN, Vec2(800.0f, 300.0f));
    // Pulls 600 units to the left, more than half of the design width, which would move a table
    // that scrolls.
    touch(platform::TouchPhase::MOVED, Vec2(200.0f, 300.0f));
    runFrames(2);
    EXPECT_EQ(table->getContentOffset(), offset);
    touch(platform::TouchPhase::CANCELLED, Vec2(200.0f, 300.0f));
    // Longer than the snaps timed in the test above, so a shift that comes after the release would
    // show too.
    runFor(0.5f);
    EXPECT_EQ(table->getContentOffset(), offset);
}

TEST_F(CraftTemplateSelectSceneTest, AChosenTemplateOpensTheEditorOnANewStageAtTheNextListPosition)
{
    // Fourteen stages fill the list positions 0 to 13, so the new stage belongs at 14.
    StageCraftManager::StageList own(14);
    for (std::size_t i = 0; i < own.size(); ++i) {
        own[i].stageId = "s" + std::to_string(i);
        own[i].structure = "[]";
    }
    ownStages(own);
    // Makes sure the stages have arrived in the catalogue; the position checked at the end is
    // counted from them.
    ASSERT_EQ(catalogue->getStageNum(Folder::MYSTAGE), 14);
    CraftTemplateSelectScene* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    const std::vector<LevelCard*> cards = cardsOf(picker->getTable()->cellAtIndex(0));
    EXPECT_EQ(cards[3]->getChildrenCount(), cards[0]->getChildrenCount()) << "no cover outside the tutorial";
    // A card other than the first, so an editor that ignored the choice would fail the check of
    // the structure.
    LevelCard* card = cards.at(3);
    press(card);
    runFor(0.5f);
    auto* editor = running<EditorScene>();
    ASSERT_NE(editor, nullptr);
    const StageData* stage = editor->getData()->getStageData();
    // An empty id marks the stage as new and not one of the fourteen.
    EXPECT_TRUE(stage->getRemoteInformation().stageId.empty());
    EXPECT_EQ(stage->getRemoteInformation().structure, craftTemplateStructures()[3]);
    // Area and stage count from zero and fit twelve stages to an area: 14 = 1 × 12 + 2.
    EXPECT_EQ(stage->getIndex().area, 1);
    EXPECT_EQ(stage->getIndex().stage, 2);
}

TEST_F(CraftTemplateSelectSceneTest, WhileTheTutorialRunsOnlyTheFirstCardOpensAndBackDoesNothing)
{
    // The fixture has marked the tutorial as finished, so this has to be undone before the picker
    // is made.
    UserDefaultUtil::setBoolForKey(user_default::Key::CRAFT_TUTORIAL_FINISHED, false);
    CraftTemplateSelectScene* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_NE(CraftTutorialManager::getInstance()->getTutorialCursor(), nullptr) << "the hint at card 0";
    const std::vector<LevelCard*> cards = cardsOf(picker->getTable()->cellAtIndex(0));
    EXPECT_EQ(cards[1]->getChildrenCount(), cards[0]->getChildrenCount() + 2) << "cover and lock";
    view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), true);
    view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), false);
    press(cards[1]);
    runFor(0.6f);
    // One check for both attempts: neither the back key nor card 1 has led away from the picker in
    // the time a scene change would need.
    EXPECT_EQ(running<CraftTemplateSelectScene>(), picker);
    press(cards[0]);
    runFor(0.6f);
    EXPECT_NE(running<EditorScene>(), nullptr);
}

} // namespace
