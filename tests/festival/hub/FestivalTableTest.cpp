/*
 * Drives the paged festival table through touches, offsets and time, and checks its page layout,
 * card states, snapping and reported events. browse() makes a pack the manager's current one,
 * makeTable() puts a table into the scene, and the table's listener writes what it hears into
 * settled, selected and cancels. Card states follow the manager's current pack, so browse() has to
 * run before the table is made. The recorders are shared by the tables of one test and are cleared
 * between steps where earlier entries would disturb a check.
 */
#include "festival/hub/FestivalTable.h"
#include "festival/FestivalManager.h"
#include "festival/data/FestivalPackData.h"
#include "festival/data/FestivalStageData.h"
#include "festival/hub/FestivalLevelCard.h"
#include "festival/hub/FestivalTableViewCell.h"
#include "select/LevelSelectSceneData.h"
#include "tests/select/TableFixture.h"
#include "tests/support/GameSheets.h"
#include "tools/game_service/FestivalRoutes.h"

#include <rapidjson/document.h>

#include <string>
#include <vector>

using platform::Size;
using platform::TouchPhase;
using platform::Vec2;
using game_service::FestivalRoutes;

namespace {

constexpr float WIDTH = 1136.0f;

// The table fixture with the hub's sheets, where festival tables are shown.
class FestivalTableTest : public select_test::TableFixture {
protected:
    // The sheets are loaded once the base fixture is up, and TearDown releases them before the
    // base goes down.
    void SetUp() override
    {
        TableFixture::SetUp();
        sheets.hold(LevelSelectSceneData::create(Folder::BASIC, LevelSelect::FESTIVAL_TABLE, stage::Index(0, 0))
                        ->getSpriteFramesFiles());
    }
    void TearDown() override
    {
        FestivalManager::destroyInstance();
        sheets.release();
        TableFixture::TearDown();
    }

    // Besides returning the pack, this replaces the manager's current one, which affects tables
    // made later even from another pack.
    static FestivalPackData* browse(const std::string& json)
    {
        rapidjson::Document document;
        document.Parse(json.c_str());
        FestivalPackData* pack = FestivalPackData::create(document);
        FestivalManager::getInstance()->setCurrentPackData(pack);
        return pack;
    }

    FestivalTable* makeTable(FestivalPackData* pack, float height = 640.0f)
    {
        FestivalTable* table = FestivalTable::create(pack, Size(WIDTH, height));
        scene->addChild(table);
        auto* listener = FestivalTable::FestivalEventListener::create();
        // A null stage is recorded as an empty string, so an unexpected report still leaves an
        // entry.
        listener->stageTableDidScroll = [this](StageData* data) {
            settled.push_back(data != nullptr ? data->getRemoteInformation().stageId : "");
        };
        // The word "plain" marks the callback for ordinary cells. If a festival card were reported
        // through it, the comparison with a stage id would fail.
        listener->onStageSelected = [this](StageTableCell*, LevelCard*) { selected.push_back("plain"); };
        listener->onFestivalStageSelected = [this](FestivalTableViewCell*, FestivalLevelCard* card) {
            selected.push_back(card->getStageData()->getRemoteInformation().stageId);
        };
        listener->onStageSelectCancelled = [this] { ++cancels; };
        table->setEventListener(listener);
        return table;
    }

    // Reads the focused page alone, so all twelve states come back only when a page holds twelve.
    // The cast is used unchecked, so the page must consist of festival cards.
    std::vector<festival::stage::State> statesOf(FestivalTable* table) const
    {
        std::vector<festival::stage::State> states;
        for (LevelCard* card : table->getFocusedCell()->getStageCards()) {
            states.push_back(dynamic_cast<FestivalLevelCard*>(card)->getState());
        }
        return states;
    }

    std::vector<std::string> settled;
    std::vector<std::string> selected;
    int cancels = 0;
    GameSheets sheets;
};

TEST_F(FestivalTableTest, PagesHoldSixOrTwelveStagesInTheirStates)
{
    FestivalPackData* pack = browse(FestivalRoutes::pack({"1", "2", "3"}));
    FestivalTable* low = makeTable(pack);
    EXPECT_EQ(low->getStagePerCell(), 6);
    EXPECT_EQ(low->getPageCount(), 2);
    // Window and table are made tall together. A page then takes 12 stages instead of 6, and the
    // same pack needs one page instead of two.
    setWindowHeight(852.0f);
    FestivalTable* tall = makeTable(pack, 852.0f);
    EXPECT_EQ(tall->getStagePerCell(), 12);
    EXPECT_EQ(tall->getPageCount(), 1);
    using festival::stage::State;
    const State open = festival::stage::UNLOCKED;
    const State locked = festival::stage::LOCKED;
    EXPECT_EQ(statesOf(tall),
              (std::vector<State> {open, open, open, locked, locked, locked, locked, locked, locked, locked, locked,
                                   locked}));
    auto* lockedCard = dynamic_cast<FestivalLevelCard*>(tall->getFocusedCell()->getStageCards().at(3));
    ASSERT_NE(lockedCard->getCountdownLabel(), nullptr);

    // The table is built from the old pack, but the states come from the newly browsed one. Its
    // list ends in "1", so stage 2 at position 1 is locked although "3" is listed earlier.
    browse(FestivalRoutes::pack({"3", "1"}));
    EXPECT_EQ(statesOf(makeTable(pack, 852.0f))[1], locked) << "the last listed id bounds the open stages";
    FestivalTable* empty =
        makeTable(browse(FestivalRoutes::authoredPack([](rapidjson::Document& p) { p["stages"].Clear(); })));
    // Even a pack with no stages counts as one page, never zero.
    EXPECT_EQ(empty->getPageCount(), 1);
    settled.clear();
    empty->fitToNearlyCell();
    runFor(0.3f);
    EXPECT_TRUE(settled.empty()) << "a pack without stages reports nothing";
}

TEST_F(FestivalTableTest, AReleasedDragSnapsToTheNearPageAndReportsItsFirstStage)
{
    struct Case {
        float moved;
        int page;
        float duration;
        bool slides;
        std::vector<std::string> settled;
    };
    // A drag of 0.3 of the width, 340.8 points, goes on to page 1, whose first stage is "7"
    // because a page holds six. A drag of 0.1, 113.6 points, falls back to page 0 and makes no
    // slide sound.
    const Case cases[] = {{0.3f, 1, 0.21f, true, {"7"}}, {0.1f, 0, 0.15f, false, {"1"}}};
    FestivalTable* table = makeTable(browse(FestivalRoutes::pack({"12"})));
    for (const Case& c : cases) {
        table->focus(0);
        // Cleared after focus(0), so that anything reported by that call is not counted as the
        // result of the drag.
        settled.clear();
        const int soundsBefore = slideSounds();
        table->setContentOffset(Vec2(table->offsetAtIdx(0) - c.moved * WIDTH, 0.0f));
        table->fitToNearlyCell();
        EXPECT_TRUE(table->isAnimating());
        // The two waits bracket the end of the snap. For 0.21 seconds the checks fall at 0.16,
        // when nothing may be reported yet, and at 0.22, when the stage must have been reported
        // exactly once.
        runFor(c.duration - 0.05f);
        EXPECT_TRUE(settled.empty()) << c.moved;
        runFor(0.06f);
        EXPECT_EQ(settled, c.settled) << c.moved;
        EXPECT_EQ(table->getFocusIdx(), c.page);
        EXPECT_FLOAT_EQ(table->getContentOffset().x, table->offsetAtIdx(c.page));
        EXPECT_EQ(slideSounds() - soundsBefore, c.slides ? 1 : 0) << c.moved;
    }
}

TEST_F(FestivalTableTest, UprightSwipesAndPinchesGoBackAndATapReportsTheFestivalCard)
{
    FestivalTable* table = makeTable(browse(FestivalRoutes::pack({"1"})));
    // The first swipe goes up far enough and nearly straight. The second travels only 120 upwards,
    // which is too short. The third travels furthest but drifts 250 sideways, so it does not count
    // as upright.
    const struct {
        Vec2 travel;
        int cancels;
    } swipes[] = {{{50.0f, 200.0f}, 1}, {{50.0f, 120.0f}, 0}, {{250.0f, 400.0f}, 0}};
    for (const auto& s : swipes) {
        cancels = 0;
        drag(Vec2(500.0f, 200.0f), s.travel, 5);
        runFor(0.5f);
        EXPECT_EQ(cancels, s.cancels) << s.travel.y;
        table->focus(0);
    }
    cancels = 0;
    // The second finger closes the gap from 200 to 50 points while the first stays put. Lifting
    // both fingers must still give a single cancel.
    touch(TouchPhase::BEGAN, Vec2(400.0f, 300.0f), 0);
    touch(TouchPhase::BEGAN, Vec2(600.0f, 300.0f), 1);
    touch(TouchPhase::MOVED, Vec2(450.0f, 300.0f), 1);
    touch(TouchPhase::ENDED, Vec2(400.0f, 300.0f), 0);
    touch(TouchPhase::ENDED, Vec2(450.0f, 300.0f), 1);
    runFor(0.5f);
    EXPECT_EQ(cancels, 1) << "a pinch";

    table->focus(0);
    LevelCard* second = table->getFocusedCell()->getStageCards().at(1);
    // A card's position is relative to its parent, so the parent does the conversion into the
    // world coordinates that touches use.
    const Vec2 at = second->getParent()->convertToWorldSpace(second->getPosition());
    touch(TouchPhase::BEGAN, at);
    touch(TouchPhase::ENDED, at);
    EXPECT_EQ(selected, std::vector<std::string> {"2"}) << "locked cards are reported too";
}

} // namespace
