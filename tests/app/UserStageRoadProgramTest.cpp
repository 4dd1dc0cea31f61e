// The game program run headless twice over one data folder with its local game web service:
// a user stage of the new arrivals played, cleared, liked and favourited, and still shown so
// after the restart; a stage made in the editor, cleared in its test play and published, then
// found in the player's own stages and the new arrivals after the restart.
#include "tests/app/LocalServiceRoadFixture.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Colour = LocalServiceRoadFixture::Colour;
const Colour LIKED_BLUE {62, 183, 232};
const Colour FAVOURITE_YELLOW {254, 210, 0};
// The seeded stage the road plays: third of the new arrivals, liked and favourited by nobody.
const char* const PLAYED_STAGE = "stage-3";
constexpr int PLAYED_CARD = 2;
const platform::Vec2 PLAYED_CARD_PLACE {923, 380};

// The hub's folder button, the new arrivals' folder and the played stage's card into its detail.
std::string toTheStagesDetail()
{
    return LocalServiceRoadFixture::toTheHub() + road::tap(600, 101, 74) + road::tap(700, 434, 145) +
        road::tap(920, PLAYED_CARD_PLACE.x, PLAYED_CARD_PLACE.y);
}
// The icons of the detail's review board from left to right: the favourite star, the like heart
// and the report flag.
std::vector<const rapidjson::Value*> reviewIcons(const TreeDump& detail)
{
    std::vector<const rapidjson::Value*> icons;
    const rapidjson::Value* board = detail.find("CraftReviewBoard");
    if (board == nullptr) {
        return icons;
    }
    std::vector<const rapidjson::Value*> open {board};
    while (!open.empty()) {
        const rapidjson::Value* node = open.back();
        open.pop_back();
        if (std::string((*node)["class"].GetString()) == "platform::Sprite") {
            icons.push_back(node);
        }
        for (const auto& child : (*node)["children"].GetArray()) {
            open.push_back(&child);
        }
    }
    std::sort(icons.begin(), icons.end(), [](const rapidjson::Value* left, const rapidjson::Value* right) {
        return (*left)["world"][0].GetFloat() < (*right)["world"][0].GetFloat();
    });
    return icons;
}

// The made stage's box: the palette's box as it lands.
constexpr float MADE_BOX_SIDE = 150.0f;

// The tags of the shown cards of the class that show a box of the made stage's size, in
// the order of the tree.
std::vector<int> cardsShowingTheBox(const TreeDump& hub, const std::string& cardClass)
{
    std::vector<int> tags;
    std::vector<const rapidjson::Value*> open {&hub.scene()};
    while (!open.empty()) {
        const rapidjson::Value* node = open.back();
        open.pop_back();
        if ((*node)["class"].GetString() == cardClass && (*node)["visible"].GetBool()) {
            const rapidjson::Value* box = TreeDump::findUnder(*node, "Box");
            if (box != nullptr && (*box)["size"][0].GetFloat() == MADE_BOX_SIDE &&
                (*box)["size"][1].GetFloat() == MADE_BOX_SIDE) {
                tags.push_back((*node)["tag"].GetInt());
            }
            continue;
        }
        for (const auto& child : (*node)["children"].GetArray()) {
            open.push_back(&child);
        }
    }
    return tags;
}

using UserStageRoadProgramTest = LocalServiceRoadFixture;

// The ids of a player's list in the store's member ("likes", "favorites").
std::vector<std::string> listOf(const rapidjson::Document& store, const char* member, const std::string& player)
{
    std::vector<std::string> ids;
    if (!store.IsObject() || !store.HasMember(member) || !store[member].HasMember(player.c_str())) {
        return ids;
    }
    for (const auto& id : store[member][player.c_str()].GetArray()) {
        ids.emplace_back(id.GetString());
    }
    return ids;
}

TEST_F(UserStageRoadProgramTest, AStageLikedAndFavouritedAfterItsClearStaysSoAfterARestart)
{
    // The funnel under both balls: they roll into its tip and meet.
    const std::string play = toTheStagesDetail() + road::tap(1060, 718, 135) +
        road::stroke(1260, {{200, 480}, {565, 238}, {930, 480}}) + road::tap(1770, 711, 312) +
        road::tap(1830, 749, 242);
    ASSERT_NO_FATAL_FAILURE(runProgram("1-first-run", play,
                                       {{900, "1-new-arrivals"},
                                        {1050, "2-detail"},
                                        {1420, "3-cleared"},
                                        {1760, "4-result"},
                                        {1900, "5-liked-and-favourited"}}));

    const TreeDump arrivals = tree("1-first-run", "1-new-arrivals");
    const rapidjson::Value* card = arrivals.find("NewArrivalLevelCard", PLAYED_CARD);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ((*card)["world"][0].GetFloat(), PLAYED_CARD_PLACE.x);
    EXPECT_EQ((*card)["world"][1].GetFloat(), PLAYED_CARD_PLACE.y);
    const TreeDump detail = tree("1-first-run", "2-detail");
    EXPECT_TRUE(detail.shows("CraftStageDetailBeginPopup"));
    const std::vector<const rapidjson::Value*> before = reviewIcons(detail);
    ASSERT_EQ(before.size(), 3u);
    EXPECT_NE(colourOf(*before[0]), FAVOURITE_YELLOW);
    EXPECT_NE(colourOf(*before[1]), LIKED_BLUE);
    EXPECT_TRUE(tree("1-first-run", "3-cleared").shows("BallContactEffect"));
    EXPECT_EQ(tree("1-first-run", "4-result").sceneClass(), "CraftGameResultScene");

    const TreeDump reviewed = tree("1-first-run", "5-liked-and-favourited");
    for (const auto& [cardClass, colour] : {std::make_pair("ResultCardLike", LIKED_BLUE),
                                            std::make_pair("ResultCardFavorite", FAVOURITE_YELLOW)}) {
        const rapidjson::Value* resultCard = reviewed.find(cardClass);
        ASSERT_NE(resultCard, nullptr) << cardClass;
        const rapidjson::Value* icon = TreeDump::findUnder(*resultCard, "platform::Sprite");
        ASSERT_NE(icon, nullptr) << cardClass;
        EXPECT_EQ(colourOf(*icon), colour) << cardClass;
        EXPECT_TRUE(near(shownAt(shot("1-first-run", "5-liked-and-favourited"), *icon), colour)) << cardClass;
    }

    const std::string player = saved().userText("id");
    ASSERT_FALSE(player.empty()) << "the player logged in";
    const rapidjson::Document afterFirstRun = saved().store();
    EXPECT_EQ(listOf(afterFirstRun, "likes", player), std::vector<std::string> {PLAYED_STAGE});
    const std::vector<std::string> favourites = listOf(afterFirstRun, "favorites", player);
    EXPECT_EQ(std::count(favourites.begin(), favourites.end(), PLAYED_STAGE), 1);

    ASSERT_NO_FATAL_FAILURE(runProgram("2-second-run", toTheStagesDetail(), {{1050, "1-detail-after-the-restart"}}));
    const TreeDump again = tree("2-second-run", "1-detail-after-the-restart");
    EXPECT_TRUE(again.shows("CraftStageDetailBeginPopup"));
    const std::vector<const rapidjson::Value*> after = reviewIcons(again);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(colourOf(*after[0]), FAVOURITE_YELLOW);
    EXPECT_EQ(colourOf(*after[1]), LIKED_BLUE);
    EXPECT_TRUE(near(shownAt(shot("2-second-run", "1-detail-after-the-restart"), *after[0]), FAVOURITE_YELLOW));
    const rapidjson::Document afterSecondRun = saved().store();
    EXPECT_EQ(listOf(afterSecondRun, "likes", player), std::vector<std::string> {PLAYED_STAGE});
    EXPECT_EQ(listOf(afterSecondRun, "favorites", player), favourites);
}

TEST_F(UserStageRoadProgramTest, AStageMadeAndPublishedIsInTheOwnStagesAndTheNewArrivalsAfterARestart)
{
    // The hub's add button into the own stages, their add button, template 0 with its two
    // balls, the palette's box into the middle, the test play cleared by a funnel on the box,
    // publish, and the share offer closed.
    const std::string make = toTheHub() + road::tap(600, 966, 570) + road::tap(820, 1066, 65) +
        road::tap(900, 213, 352) + road::tap(960, 75, 40) + road::stroke(1010, {{300, 60}, {568, 250}}) +
        road::tap(1080, 648, 590) + road::stroke(1180, {{240, 398}, {568, 332}, {900, 398}}) +
        road::tap(1580, 718, 135) + road::tap(1810, 973, 515);
    ASSERT_NO_FATAL_FAILURE(runProgram("1-first-run", make,
                                       {{800, "1-own-stages"},
                                        {1060, "2-editor-with-the-box"},
                                        {1420, "3-test-play-cleared"},
                                        {1570, "4-publish-question"},
                                        {1800, "5-published"},
                                        {2010, "6-own-stages-after-publishing"}}));
    EXPECT_TRUE(cardsShowingTheBox(tree("1-first-run", "1-own-stages"), "MyStageLevelCard").empty());
    EXPECT_EQ(tree("1-first-run", "2-editor-with-the-box").sceneClass(), "EditorScene");
    EXPECT_TRUE(tree("1-first-run", "3-test-play-cleared").shows("BallContactEffect"));
    EXPECT_TRUE(tree("1-first-run", "4-publish-question").shows("CraftPublishConfirmPopup"));
    EXPECT_TRUE(tree("1-first-run", "5-published").shows("SharePopup"));
    const TreeDump own = tree("1-first-run", "6-own-stages-after-publishing");
    EXPECT_EQ(own.sceneClass(), "LevelSelectScene");
    EXPECT_EQ(cardsShowingTheBox(own, "MyStageLevelCard").size(), 1u);

    const std::string player = saved().userText("id");
    ASSERT_FALSE(player.empty()) << "the player logged in";
    EXPECT_EQ(saved().userText("publishing_stage_count"), "1");
    const rapidjson::Document afterPublishing = saved().store();
    std::vector<std::string> published;
    for (const auto& stage : afterPublishing["stages"].GetArray()) {
        if (stage["user"]["user_id"].GetString() == player && stage["status"].GetInt() == 1) {
            published.emplace_back(stage["stage_id"].GetString());
            EXPECT_NE(std::string(stage["structure"].GetString()).find("\"size\":[150,150]"), std::string::npos);
        }
    }
    ASSERT_EQ(published.size(), 1u);
    // The thumbnail: the stage as it stands, its box grey in the middle.
    const std::filesystem::path thumbnail = upload("users/" + player + "/stages/" + published.front() + ".png");
    EXPECT_TRUE(near(shownAt(thumbnail, 568, 250), {150, 150, 150})) << thumbnail;

    ASSERT_NO_FATAL_FAILURE(runProgram(
        "2-second-run", toTheHub() + road::tap(600, 966, 570) + road::tap(820, 101, 74) + road::tap(920, 434, 145),
        {{800, "1-own-stages"}, {1120, "2-new-arrivals"}}));
    EXPECT_EQ(cardsShowingTheBox(tree("2-second-run", "1-own-stages"), "MyStageLevelCard").size(), 1u);
    EXPECT_EQ(cardsShowingTheBox(tree("2-second-run", "2-new-arrivals"), "NewArrivalLevelCard"),
              std::vector<int> {0})
        << "the newest stage comes first";
    EXPECT_EQ(saved().userText("publishing_stage_count"), "1") << "as the service counts it at login";
}

} // namespace
