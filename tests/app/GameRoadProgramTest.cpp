// The game program run headless through the input scripts of tests/app/road/: from the
// title through the hub into stage 1, cleared, failed by a fall and given up, each run
// read back from its node trees and screenshots. The pictures stay in the test's folder
// for a person to look at.
#include "platform/render/Image.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/TreeDump.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

// An opaque colour in 0 to 255 channels. Screenshot::tinted also finds its paler mixes with white,
// so one constant covers a ripple at different strengths.
struct Colour {
    int r;
    int g;
    int b;
};
const Colour FAILURE_BLUE {62, 191, 240};
const Colour CLEAR_YELLOW {255, 222, 0};

// Tags of the result menu's buttons (its choices).
constexpr int RETRY_BUTTON = 0;
constexpr int SHARE_BUTTON = 2;
constexpr int NEXT_BUTTON = 5;
constexpr std::size_t FIRST_CLEAR_COIN_DROPS = 10;
// A falling coin of the coin drop.
const char* const COIN = "platform::Sprite";
// The ripple covers far more of the screen than both balls together.
constexpr int RIPPLE_PIXELS = 50000;
// An upper limit for the colour that should be absent. It is not zero, since the balls themselves
// may put some matching pixels on the screen.
constexpr int BALLS_PIXELS = 8000;

// One decoded picture and a pixel count over it. The constructor does not fail on an unreadable
// file but leaves loaded false, so a test asserts loaded before it calls tinted.
class Screenshot {
public:
    explicit Screenshot(const std::filesystem::path& path) { loaded = image.initWithImageFile(path.string()); }

    // Pixels showing the colour over the white paper at an opacity from a quarter to full.
    int tinted(const Colour& colour) const
    {
        // How far each channel drops from white at full opacity. The channel with the largest drop
        // gives the finest measure of opacity: FAILURE_BLUE has drops of 193, 64 and 15, so red is
        // used, and CLEAR_YELLOW has 0, 33 and 255, so blue is. The colour must not be white
        // itself, or the division below would be by zero.
        const int spread[] = {255 - colour.r, 255 - colour.g, 255 - colour.b};
        const int widest =
            static_cast<int>(std::max_element(std::begin(spread), std::end(spread)) - std::begin(spread));
        int found = 0;
        const std::uint8_t* pixel = image.getData();
        for (int i = 0; i < image.getWidth() * image.getHeight(); ++i, pixel += 4) {
            // Opacity is worked out from one channel and then has to explain the other two. A
            // pixel of (158, 223, 247) tested for the blue gives 97 / 193, about 0.50, which
            // predicts a green of 222.8 and a blue of 247.5, so it matches.
            const float alpha = static_cast<float>(255 - pixel[widest]) / static_cast<float>(spread[widest]);
            // The lower bound keeps out the bare paper, which would otherwise match each colour at
            // opacity 0. The upper one leaves a little room for rounding.
            bool matches = alpha >= 0.25f && alpha <= 1.05f;
            for (int channel = 0; channel < 3 && matches; ++channel) {
                matches = std::abs(pixel[channel] - (255.0f - alpha * static_cast<float>(spread[channel]))) <= 12.0f;
            }
            found += matches;
        }
        return found;
    }

    platform::Image image;
    bool loaded = false;
};

// A moment of the run to record: the frame at which it is taken and the name its two files get.
struct Step {
    unsigned int frame;
    const char* name;
};

class GameRoadProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Results of an earlier run must go first, or a stale picture or tree could satisfy a
        // check. The data folder lies inside, so the player's saved state starts empty as well.
        folder = scratchPathForTest("road");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }

    // Runs the program with the script of tests/app/road/ to the last step; every step
    // leaves "<name>.png" and "<name>.json".
    void run(const std::string& script, const std::vector<Step>& steps)
    {
        // The program stops at the frame of the last step, so steps must not be empty and its last
        // entry must have the highest frame.
        std::string command = std::string(PLINKORA_RESOURCE_ROOT) + "/plinkora --headless --offline --frames " +
            std::to_string(steps.back().frame) + " --data " + dataFolder().string() + " --input " +
            PLINKORA_SOURCE_DIR + "/tests/app/road/" + script;
        // Both options take "frame:path", so the first step of the clear road asks for "360:"
        // followed by the path of 1-hub.png, and the same for 1-hub.json.
        for (const Step& step : steps) {
            const std::string frame = std::to_string(step.frame) + ":";
            command += " --screenshot " + frame + (folder / (std::string(step.name) + ".png")).string();
            command += " --dump-tree " + frame + (folder / (std::string(step.name) + ".json")).string();
        }
        // The error stream is joined to the pipe so that a failing run prints its messages with
        // the assertion below.
        FILE* pipe = popen((command + " 2>&1").c_str(), "r");
        // A fatal assertion leaves only this method, not the test, which is why the tests wrap the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(pipe, nullptr);
        std::array<char, 4096> buffer {};
        std::size_t read = 0;
        // Reading on to the end of the stream keeps the program from blocking on a full pipe, and
        // has to be done before pclose waits for it to exit.
        while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
            output.append(buffer.data(), read);
        }
        ASSERT_EQ(pclose(pipe), 0) << output;
    }

    TreeDump tree(const char* step) const { return TreeDump(folder / (std::string(step) + ".json")); }
    Screenshot shot(const char* step) const { return Screenshot(folder / (std::string(step) + ".png")); }
    std::filesystem::path dataFolder() const { return folder / "data"; }

    std::filesystem::path folder;
    std::string output;
};

// The blue and pink ball together, where the funnel rolled them.
bool ballsMeet(const TreeDump& play)
{
    return play.shows("BallContactEffect");
}

TEST_F(GameRoadProgramTest, TheFirstClearIsShownAndPaidOnceThenRetryNextAndTheHubWork)
{
    ASSERT_NO_FATAL_FAILURE(run("first-clear.txt",
                                {
                                    {360, "1-hub"},
                                    {600, "2-stage-1-waiting-for-a-line"},
                                    {700, "3-line-drawn"},
                                    {815, "4-clear-ripple"},
                                    {1140, "5-coins-of-the-first-clear"},
                                    {1290, "6-result-of-the-first-clear"},
                                    {1350, "7-retried"},
                                    {2010, "8-result-of-the-second-clear"},
                                    {2100, "9-next-stage"},
                                    {2220, "10-card-contracting-after-back-key"},
                                    {2250, "11-hub-on-the-played-card"},
                                }));

    EXPECT_EQ(tree("1-hub").sceneClass(), "LevelSelectScene");
    EXPECT_EQ(tree("2-stage-1-waiting-for-a-line").sceneClass(), "GameScene");
    EXPECT_EQ(tree("3-line-drawn").sceneClass(), "GameScene");

    const TreeDump ripple = tree("4-clear-ripple");
    EXPECT_EQ(ripple.sceneClass(), "GameScene");
    EXPECT_TRUE(ballsMeet(ripple));
    const Screenshot clearRipple = shot("4-clear-ripple");
    ASSERT_TRUE(clearRipple.loaded);
    EXPECT_GT(clearRipple.tinted(CLEAR_YELLOW), RIPPLE_PIXELS) << "the clear ripple is yellow";
    EXPECT_LT(clearRipple.tinted(FAILURE_BLUE), BALLS_PIXELS);

    const TreeDump coins = tree("5-coins-of-the-first-clear");
    EXPECT_TRUE(coins.shows("SlideInCoinBox"));
    EXPECT_EQ(coins.childrenOf("CoinDropLayer", COIN), FIRST_CLEAR_COIN_DROPS) << "a coin falls for each coin paid";

    const TreeDump first = tree("6-result-of-the-first-clear");
    EXPECT_EQ(first.sceneClass(), "GameResultScene");
    // The whole list is compared, so an extra button or another order fails too.
    EXPECT_EQ(first.childTags("HorizontalMenu"), (std::vector<int> {SHARE_BUTTON, NEXT_BUTTON}));
    EXPECT_FALSE(first.childTags("VerticalMenu").empty()) << "the result's cards";
    EXPECT_TRUE(first.shows("ResultThumbnail"));
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "clearImage.png"));
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "cleared_area_1_stage_1.png")) << "the clear is kept";

    EXPECT_EQ(tree("7-retried").sceneClass(), "GameScene");
    const TreeDump second = tree("8-result-of-the-second-clear");
    EXPECT_EQ(second.sceneClass(), "GameResultScene");
    EXPECT_EQ(second.childTags("HorizontalMenu"), (std::vector<int> {SHARE_BUTTON, NEXT_BUTTON}));
    EXPECT_EQ(second.childrenOf("CoinDropLayer", COIN), 0u) << "the first clear is paid once";

    EXPECT_EQ(tree("9-next-stage").sceneClass(), "GameScene");
    // Taken while the transition is still the running scene; 30 frames later the hub has replaced
    // it.
    EXPECT_EQ(tree("10-card-contracting-after-back-key").sceneClass(), "TransitionCardContract");
    const TreeDump hub = tree("11-hub-on-the-played-card");
    EXPECT_EQ(hub.sceneClass(), "LevelSelectScene");
    EXPECT_TRUE(hub.shows("StageTable"));
    // Cards are numbered from 0, so 1 is stage 2, reached by the next button.
    EXPECT_TRUE(hub.shows("LevelCard", 1)) << "the card of stage 2, the one played last";
}

TEST_F(GameRoadProgramTest, AFallEndsThePlayInBlueAndTheResultRetries)
{
    ASSERT_NO_FATAL_FAILURE(run("fall.txt",
                                {
                                    {700, "1-blue-ball-falling"},
                                    {830, "2-failure-ripple"},
                                    {1100, "3-result-of-the-fall"},
                                    {1180, "4-retried"},
                                }));

    EXPECT_FALSE(ballsMeet(tree("1-blue-ball-falling")));
    const Screenshot fall = shot("2-failure-ripple");
    ASSERT_TRUE(fall.loaded);
    // A quarter of the usual limit is 12500, still above the 8000 allowed for the balls, so the
    // balls alone cannot pass for a ripple.
    EXPECT_GT(fall.tinted(FAILURE_BLUE), RIPPLE_PIXELS / 4) << "the ripple leaves the screen where the ball fell";
    EXPECT_LT(fall.tinted(CLEAR_YELLOW), BALLS_PIXELS);

    const TreeDump result = tree("3-result-of-the-fall");
    EXPECT_EQ(result.sceneClass(), "GameResultScene");
    EXPECT_EQ(result.childTags("HorizontalMenu"), (std::vector<int> {SHARE_BUTTON, RETRY_BUTTON}));
    EXPECT_EQ(result.childrenOf("CoinDropLayer", COIN), 0u);
    // SetUp emptied the folder, so a file here could come only from this run.
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "cleared_area_1_stage_1.png"));

    EXPECT_EQ(tree("4-retried").sceneClass(), "GameScene");
}

TEST_F(GameRoadProgramTest, TheLongPressOnRetryShowsTheSkullAndGivesUpInBlue)
{
    ASSERT_NO_FATAL_FAILURE(run("give-up.txt",
                                {
                                    {600, "1-stage-1"},
                                    {660, "2-skull"},
                                    {790, "3-failure-ripple"},
                                    {1000, "4-result-of-the-give-up"},
                                    {1100, "5-hub-after-back-key"},
                                }));

    // The skull is recognised by its place and state: a visible sprite directly under
    // GameMenuLayer that is more than half opaque. A tree without that layer counts as showing no
    // skull.
    const auto skull = [](const TreeDump& play) {
        const rapidjson::Value* layer = play.find("GameMenuLayer");
        if (layer == nullptr) {
            return false;
        }
        // GetArray returns a small wrapper by value, kept alive by the const reference. The nodes
        // it points to belong to the TreeDump, which outlives the call.
        const auto& children = (*layer)["children"].GetArray();
        return std::any_of(children.begin(), children.end(), [](const rapidjson::Value& child) {
            return std::string(child["class"].GetString()) == "platform::Sprite" && child["visible"].GetBool() &&
                child["opacity"].GetInt() > 128;
        });
    };
    // The check before the press shows that the sprite found at frame 660 is not simply part of
    // the menu.
    EXPECT_FALSE(skull(tree("1-stage-1")));
    EXPECT_TRUE(skull(tree("2-skull")));

    const Screenshot ripple = shot("3-failure-ripple");
    ASSERT_TRUE(ripple.loaded);
    EXPECT_GT(ripple.tinted(FAILURE_BLUE), RIPPLE_PIXELS);
    EXPECT_LT(ripple.tinted(CLEAR_YELLOW), BALLS_PIXELS);

    const TreeDump result = tree("4-result-of-the-give-up");
    EXPECT_EQ(result.sceneClass(), "GameResultScene");
    EXPECT_EQ(result.childTags("HorizontalMenu"), (std::vector<int> {SHARE_BUTTON, RETRY_BUTTON}));
    EXPECT_EQ(result.childrenOf("CoinDropLayer", COIN), 0u);

    const TreeDump hub = tree("5-hub-after-back-key");
    EXPECT_EQ(hub.sceneClass(), "LevelSelectScene");
    EXPECT_TRUE(hub.shows("LevelCard", 0)) << "the card of stage 1";
}

} // namespace
