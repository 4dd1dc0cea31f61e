// The game program run headless three times over one data folder with its local game web
// service: a profile picture chosen in the profile popup is shown and uploaded; after a restart
// it is shown again from its local file, and with that file gone, from the service's storage.
#include "tests/app/LocalServiceRoadFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The middle of the picker's picture as shown: half red, half green, and the blue of its
// lighter squares.
const LocalServiceRoadFixture::Colour PICKED_MIDDLE {127, 127, 200};
const LocalServiceRoadFixture::Colour DEFAULT_FACE {180, 180, 180};
const LocalServiceRoadFixture::Colour CARD_WHITE {255, 255, 255};
// Just outside the frame of the 150-unit picture, beside its middle.
constexpr float OUTSIDE_THE_FRAME = 74.0f;

std::string bytesOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

using ProfilePictureRoadProgramTest = LocalServiceRoadFixture;

TEST_F(ProfilePictureRoadProgramTest, AChosenPictureIsUploadedAndShownAgainAfterARestartFromItsFileOrTheStorage)
{
    // The home menu's button and its profile choice.
    const std::string toTheProfile = toTheHub() + road::tap(600, 1066, 570) + road::tap(660, 473, 398);
    ASSERT_NO_FATAL_FAILURE(runProgram("1-first-run", toTheProfile + road::tap(760, 404, 312),
                                       {{759, "1-profile-with-the-default-face"}, {860, "2-picture-chosen"}}));
    const TreeDump before = tree("1-first-run", "1-profile-with-the-default-face");
    const rapidjson::Value* picture = before.find("ProfilePicture");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(near(shownAt(shot("1-first-run", "1-profile-with-the-default-face"), *picture), DEFAULT_FACE));
    EXPECT_TRUE(near(shownAt(shot("1-first-run", "2-picture-chosen"), *picture), PICKED_MIDDLE));
    const float left = (*picture)["world"][0].GetFloat() - OUTSIDE_THE_FRAME;
    EXPECT_TRUE(near(shownAt(shot("1-first-run", "2-picture-chosen"), left, (*picture)["world"][1].GetFloat()),
                     CARD_WHITE))
        << "nothing of the picture shows around its frame";

    const std::string player = saved().userText("id");
    ASSERT_FALSE(player.empty()) << "the player logged in";
    const std::filesystem::path localFile = dataFolder() / ("pic" + player + ".png");
    const std::filesystem::path uploaded = upload("users/" + player + "/profile/picture_150.png");
    ASSERT_TRUE(std::filesystem::exists(localFile));
    EXPECT_EQ(bytesOf(uploaded), bytesOf(localFile)) << uploaded;

    const struct {
        const char* run;
        bool keepsTheLocalFile;
    } restarts[] = {{"2-second-run", true}, {"3-third-run-without-the-local-file", false}};
    for (const auto& restart : restarts) {
        SCOPED_TRACE(restart.run);
        if (!restart.keepsTheLocalFile) {
            std::filesystem::remove(localFile);
        }
        ASSERT_NO_FATAL_FAILURE(runProgram(restart.run, toTheProfile, {{860, "1-profile"}}));
        const TreeDump profile = tree(restart.run, "1-profile");
        const rapidjson::Value* shown = profile.find("ProfilePicture");
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(near(shownAt(shot(restart.run, "1-profile"), *shown), PICKED_MIDDLE));
        EXPECT_TRUE(std::filesystem::exists(localFile)) << "a download of the own picture is kept";
        EXPECT_EQ(saved().userText("id"), player);
    }
}

} // namespace
