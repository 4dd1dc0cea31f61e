// The game program run headless through tests/app/road/standins.txt with the Java side's
// stand-ins scripted to record and to play a rewarded video for three seconds: the replay,
// the video's card, the share notice and the achievements shown over the game, each closed
// by its button or the back key, read back from the screenshots, the kept share and the
// Java side's log file. The pictures stay in the test's folder for a person to look at.
#include "platform/render/Image.h"
#include "tests/support/RoadScript.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/TreeDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The stand-ins' close button, drawn at the same place on every card (design units,
// origin bottom-left, on a 1136 x 640 frame), and a point of it beside its caption.
constexpr int CLOSE_X = 568;
constexpr int CLOSE_Y = 164;
constexpr int BESIDE_CAPTION_X = CLOSE_X - 90;
constexpr int FRAME_HEIGHT = 640;
// A row of the replay's picture, between the card's title and its close button.
constexpr int REPLAY_ROW = 300;

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

struct Shot {
    explicit Shot(const std::filesystem::path& path)
    {
        if (!image.initWithImageFile(path.string())) {
            ADD_FAILURE() << "no screenshot " << path;
        }
    }
    // The close button's blue where it is drawn.
    bool showsCloseButton() const
    {
        if (image.getWidth() == 0) {
            return false;
        }
        const std::uint32_t rgba = image.getPixel(BESIDE_CAPTION_X, FRAME_HEIGHT - CLOSE_Y);
        const int r = static_cast<int>(rgba >> 24);
        const int g = static_cast<int>((rgba >> 16) & 0xFF);
        const int b = static_cast<int>((rgba >> 8) & 0xFF);
        return std::abs(r - 62) <= 6 && std::abs(g - 191) <= 6 && std::abs(b - 240) <= 6;
    }
    std::vector<std::uint32_t> row(int y) const
    {
        std::vector<std::uint32_t> pixels;
        for (int x = 0; x < image.getWidth(); ++x) {
            pixels.push_back(image.getPixel(x, y));
        }
        return pixels;
    }
    platform::Image image;
};

struct Stop {
    unsigned int frame;
    const char* name;
    bool standInShown;
    // The popup expected on top of the game's scene, if any.
    const char* topPopup;
};

std::string topPopupOf(const TreeDump& tree)
{
    std::string top;
    if (!tree.loaded()) {
        return "<no tree>";
    }
    for (const auto& child : tree.scene()["children"].GetArray()) {
        const std::string name = child["class"].GetString();
        if (child["visible"].GetBool() && name.size() > 5 && name.compare(name.size() - 5, 5, "Popup") == 0) {
            top = name;
        }
    }
    return top;
}

TEST(StandInRoadProgramTest, ReplayVideoCardShareAndAchievementsShowOverTheGameAndClose)
{
    const std::filesystem::path folder = scratchPathForTest("standin_road");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path log = folder / "java.log";
    const std::string settings = "{\"log_file\": \"" + log.string() +
        "\", \"video\": {\"supported\": true}, \"ads\": {\"video_answer\": {\"value\": 1, \"delay\": 3}},"
        " \"game_services\": {\"connected\": true}}";
    const std::vector<Stop> stops = {
        {1340, "1-replay", true, ""},
        {1370, "2-replay-later", true, ""},
        {1400, "3-replay-closed-by-back", false, ""},
        {1440, "4-video", true, ""},
        {1620, "5-video-answered", false, ""},
        {1760, "6-share-notice", true, "SharePopup"},
        {1800, "7-share-notice-closed-by-its-button", false, "SharePopup"},
        {2200, "8-achievements", true, "ProfilePopup"},
        {2240, "9-achievements-closed-by-its-button", false, "ProfilePopup"},
        {2320, "10-achievements-again", true, "ProfilePopup"},
        {2360, "11-achievements-closed-by-back", false, "ProfilePopup"},
    };
    std::vector<road::Step> steps;
    for (const Stop& stop : stops) {
        steps.push_back({stop.frame, stop.name});
    }
    const std::string input = readFile(std::string(PLINKORA_SOURCE_DIR) + "/tests/app/road/standins.txt");
    ASSERT_FALSE(input.empty());
    std::string output;
    ASSERT_EQ(road::run(PLINKORA_RESOURCE_ROOT, folder, folder / "data", input, steps, output, settings), 0) << output;

    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        EXPECT_EQ(Shot(folder / (std::string(stop.name) + ".png")).showsCloseButton(), stop.standInShown);
        EXPECT_EQ(topPopupOf(TreeDump(folder / (std::string(stop.name) + ".json"))), stop.topPopup);
    }
    // The replay plays: its picture changes while the card stays.
    EXPECT_NE(Shot(folder / "1-replay.png").row(REPLAY_ROW), Shot(folder / "2-replay-later.png").row(REPLAY_ROW));

    // The share is kept in the data folder: the result's picture and its text.
    const std::filesystem::path shares = folder / "data" / "shares";
    platform::Image picture;
    EXPECT_TRUE(picture.initWithImageFile((shares / "share-1.png").string()));
    EXPECT_GT(picture.getWidth(), 0);
    EXPECT_NE(readFile(shares / "share-1.txt").find("#Plinkora"), std::string::npos)
        << readFile(shares / "share-1.txt");

    // Every call and answer of the stand-ins shown is in the log file, in order.
    const std::string logged = readFile(log);
    const std::vector<std::string> lines = {
        "video/EveryplayManager.showRecordedVideo()",
        "native jp/co/zofarin/libzfcore/video/EveryplayManager.nativeCallbackUploadDidComplete(1)",
        "ad/AdManager.showVideo()",
        "native jp/co/zofarin/libzfcore/ad/AdManager.nativeCallbackVideoAd(1)",
        "social/request/SocialRequest.share(",
        "I/Social: shared as " + (shares / "share-1.png").string(),
        "google/GooglePlayGameServicesUtils.displayAchievements()",
        "google/GooglePlayGameServicesUtils.displayAchievements()",
    };
    std::size_t at = 0;
    for (const std::string& line : lines) {
        const std::size_t found = logged.find(line, at);
        EXPECT_NE(found, std::string::npos) << line;
        at = found == std::string::npos ? at : found + line.size();
    }
}

} // namespace
