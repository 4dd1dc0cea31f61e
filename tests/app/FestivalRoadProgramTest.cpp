// The game program run headless with its local game web service through the running
// festival: from the hub's festival folder into the pack's first stage, cleared by a drawn
// line, replayed, and back into the festival, whose reward is paid once; then, in a second
// run over the same data folder, the festival's term runs out while its table is open. The
// pictures stay in the test's folder for a person to look at.
#include "platform/base/Vec2.h"
#include "platform/storage/Clock.h"
#include "tests/support/RoadScript.h"
#include "tests/support/SaveFolder.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/TreeDump.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int FESTIVAL_ID = 4;
// The pack's first reward: 100 coins at one cleared stage; the next at three.
constexpr long long FIRST_REWARD_COINS = 100;
// What the story's stage 1 pays at its first clear.
constexpr long long STORY_FIRST_CLEAR_COINS = 10;
// The menu road's frame when it is back in the hub, stage 1 of the story cleared.
constexpr unsigned int HUB_FRAME = 1400;
constexpr long long WEEK_SECONDS = 7LL * 24 * 60 * 60;
// The seeded festival's last seconds when the second run starts.
constexpr long long SECONDS_LEFT = 20;

// Where the buttons are drawn, in design units.
const platform::Vec2 POPUP_CLOSE {973, 515};
const platform::Vec2 FESTIVAL_FOLDER {996, 155};
const platform::Vec2 FIRST_STAGE_CARD {213, 380};
const platform::Vec2 RESULT_BACK {68, 585};
const platform::Vec2 RESULT_RETRY {1068, 585};
const platform::Vec2 FESTIVAL_BACK {115, 93};
const platform::Vec2 TERM_OVER_CLOSE {568, 125};
// A line right of the first stage's balls: once it is drawn, the blue ball falls onto the pink one.
const std::vector<platform::Vec2> LINE = {{650, 300}, {850, 300}};

std::string tap(unsigned int frame, const platform::Vec2& point)
{
    return road::tap(frame, point.x, point.y);
}

bool contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class FestivalRoadProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }

    void run(const std::string& input, const std::vector<road::Step>& steps, const std::string& options = "") const
    {
        std::string output;
        ASSERT_EQ(road::run(PLINKORA_RESOURCE_ROOT, folder, data, input, steps, output, "", options), 0) << output;
    }

    TreeDump tree(const char* step) const { return TreeDump(folder / (std::string(step) + ".json")); }

    // The store as the service keeps it, with the festival begun so long ago that only the
    // last seconds of its week are left at `now`: that beginning in `begin`.
    void seedEndingTerm(long long now, long long* begin) const
    {
        rapidjson::Document store = SaveFolder(data).store();
        ASSERT_TRUE(store.IsObject() && store.HasMember("festival_begin"));
        *begin = now - WEEK_SECONDS + SECONDS_LEFT;
        store["festival_begin"].SetInt64(*begin);
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> writer(text);
        store.Accept(writer);
        std::ofstream(SaveFolder(data).storeFile()) << text.GetString();
    }

    const std::filesystem::path folder = scratchPathForTest("road");
    const std::filesystem::path data = folder / "data";
};

TEST_F(FestivalRoadProgramTest, AFestivalStageClearedByALinePaysOnceAndTheTermRunsOut)
{
    // Into the hub by the menu road, its notice closed; the festival folder opens the progress
    // popup and the notice of the new stages on top of it, both closed; the first stage is cleared.
    std::string input = road::scriptBefore("menu.txt", HUB_FRAME) + tap(1430, POPUP_CLOSE) +
        tap(1500, FESTIVAL_FOLDER) + tap(1640, POPUP_CLOSE) + tap(1700, POPUP_CLOSE) + tap(1760, FIRST_STAGE_CARD) +
        road::stroke(1880, LINE);
    // Played again from the result, cleared again; back to the festival table, where the house
    // ad is closed; back to the folders and into the festival once more.
    input += tap(2240, RESULT_RETRY) + road::stroke(2360, LINE) + tap(2700, RESULT_BACK) + tap(2840, POPUP_CLOSE) +
        tap(2900, FESTIVAL_BACK) + tap(3000, FESTIVAL_FOLDER);
    ASSERT_NO_FATAL_FAILURE(run(input,
                                {{1560, "1-progress-before-the-clear"},
                                 {2200, "2-first-clear"},
                                 {2680, "3-clear-replayed"},
                                 {3060, "4-progress-after-the-clears"}}));

    EXPECT_TRUE(contains(tree("1-progress-before-the-clear").texts("FestivalProgressPopup"), "0 / 1"));
    EXPECT_EQ(tree("2-first-clear").sceneClass(), "FestivalGameResultScene");
    EXPECT_EQ(tree("3-clear-replayed").sceneClass(), "FestivalGameResultScene");
    EXPECT_TRUE(contains(tree("4-progress-after-the-clears").texts("FestivalProgressPopup"), "1 / 3"))
        << "the first reward is reached, the popup shows the next";
    const SaveFolder afterClears(data);
    EXPECT_EQ(afterClears.festivalClears(FESTIVAL_ID), 1u) << "stage 1 only";
    const long long coins = afterClears.coins();
    EXPECT_EQ(coins, STORY_FIRST_CLEAR_COINS + FIRST_REWARD_COINS) << "the replayed clear pays nothing";
    EXPECT_EQ(afterClears.setting("festival_" + std::to_string(FESTIVAL_ID) + "_progress_stage_id"), "12")
        << "the new stages were announced up to 12";
    // The next run's clock starts at `now`, however long the program takes to start.
    const long long now = static_cast<long long>(platform::Clock::time());
    long long festivalBegin = 0;
    ASSERT_NO_FATAL_FAILURE(seedEndingTerm(now, &festivalBegin));

    // The next run: the title into the hub and the festival; its progress popup is closed and
    // the table stays open until the term runs out.
    input = road::tap(160, 100, 100) + road::tap(300, 100, 100) + tap(440, FESTIVAL_FOLDER) + tap(560, POPUP_CLOSE) +
        tap(1340, TERM_OVER_CLOSE);
    ASSERT_NO_FATAL_FAILURE(
        run(input, {{500, "5-progress-in-the-next-run"}, {1320, "6-term-over"}, {1470, "7-folders-after-the-term"}},
            "--clock " + std::to_string(now)));

    EXPECT_TRUE(contains(tree("5-progress-in-the-next-run").texts("FestivalProgressPopup"), "1 / 3"));
    const TreeDump termOver = tree("6-term-over");
    EXPECT_EQ(termOver.sceneClass(), "LevelSelectScene");
    EXPECT_TRUE(termOver.shows("FestivalTermOverPopup"));
    EXPECT_TRUE(termOver.shows("FestivalTable"));
    const TreeDump folders = tree("7-folders-after-the-term");
    EXPECT_FALSE(folders.shows("FestivalTermOverPopup"));
    EXPECT_FALSE(folders.shows("FestivalTable"));
    EXPECT_FALSE(folders.shows("FestivalFolder")) << "an ended festival has no button";
    EXPECT_TRUE(folders.shows("FolderTable"));

    const SaveFolder afterTerm(data);
    EXPECT_EQ(afterTerm.coins(), coins);
    EXPECT_EQ(afterTerm.festivalClears(FESTIVAL_ID), 1u);
    const rapidjson::Document store = afterTerm.store();
    ASSERT_TRUE(store.IsObject() && store.HasMember("festival_begin"));
    EXPECT_EQ(store["festival_begin"].GetInt64(), festivalBegin) << "the service kept the seeded term";
}

} // namespace
