// Runs the game program headless and reads its screenshots and node trees.
#include "platform/render/Image.h"
#include "tests/support/ScratchPath.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The size the program draws at. The pixel counts use it as their default box, so a screenshot
// must not be smaller.
constexpr int WIDTH = 1136;
constexpr int HEIGHT = 640;

// Frames of the course of a run without taps (60 frames a second).
constexpr unsigned int SPLASH_FRAME = 10;
// At 1.1 s the splash is about half way through its fade into the title.
constexpr unsigned int CROSS_FADE_FRAME = 66;
// The title is up, but its opening has drawn nothing yet.
constexpr unsigned int TITLE_EMPTY_FRAME = 100;
constexpr unsigned int BALLS_SHOWN_FRAME = 200;

// The channels are plain ints, so that sums of three and negative differences fit.
struct Colour {
    int r;
    int g;
    int b;
};
const Colour BLUE_BALL {62, 191, 240};
const Colour PINK_BALL {238, 135, 180};
const Colour LOGO_BACK {255, 244, 176};
const Colour TAP_TO_START_GREY {166, 166, 166};

class Screenshot {
public:
    // A file that cannot be read only leaves loaded false. The tests assert it before they look at
    // pixels, because at() does not check.
    explicit Screenshot(const std::filesystem::path& path) { loaded = image.initWithImageFile(path.string()); }

    // Top row first, as the file stores it.
    Colour at(int x, int y) const
    {
        // Four bytes a pixel, of which the fourth is not used: in a picture 1136 wide, x 2 and y 1
        // start at byte (1136 + 2) * 4 = 4552.
        const std::uint8_t* pixel = image.getData() + (static_cast<std::size_t>(y) * image.getWidth() + x) * 4;
        return Colour {pixel[0], pixel[1], pixel[2]};
    }
    // Pixels within 12 of the colour in every channel, inside the box.
    int count(const Colour& colour, int left = 0, int top = 0, int right = WIDTH, int bottom = HEIGHT) const
    {
        // The right and bottom edges are outside the box: 368 to 488 by 190 to 310 is 120 * 120 =
        // 14400 pixels.
        int found = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const Colour c = at(x, y);
                // Adds one for a match. For the blue ball's red of 62 the values 50 to 74 pass,
                // which leaves room for smoothed edges.
                found +=
                    std::abs(c.r - colour.r) <= 12 && std::abs(c.g - colour.g) <= 12 && std::abs(c.b - colour.b) <= 12;
            }
        }
        return found;
    }
    // Pixels of the box that are not near white.
    int inked(int left, int top, int right, int bottom) const
    {
        int found = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const Colour c = at(x, y);
                // The limit is on the sum of the channels, 705: a grey of 235 is just not inked,
                // while the logo's back with 255 + 244 + 176 = 675 is.
                found += c.r + c.g + c.b < 3 * 235;
            }
        }
        return found;
    }

    platform::Image image;
    bool loaded = false;
};

// What one run left behind. The exit code stays -1 if the program could not be started, so the
// tests' check for 0 fails then too.
struct ProgramRun {
    int exitCode = -1;
    std::string output;
    std::filesystem::path folder;

    Screenshot shot(unsigned int frame) const
    {
        // The file names here and in tree() have to match those that run() puts on the command
        // line.
        return Screenshot(folder / ("frame" + std::to_string(frame) + ".png"));
    }
    std::string tree(unsigned int frame) const
    {
        // A missing file gives an empty string, for which sceneClass() returns an empty name.
        std::ifstream in(folder / ("tree" + std::to_string(frame) + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The frames the program ran, from its statistics.
    int framesRun() const
    {
        // The number starts 8 characters on, the length of "frames: ". Without statistics the
        // result is -1, which no real run gives.
        const std::size_t at = output.find("frames: ");
        return at == std::string::npos ? -1 : std::atoi(output.c_str() + at + 8);
    }
};

// The most-derived class of the running scene in a node tree.
std::string sceneClass(const std::string& tree)
{
    // Searches the text instead of parsing it, so the scene's own class has to come before those
    // of its children. From "scene": {"class": "TitleScene" it takes TitleScene.
    const std::size_t scene = tree.find("\"scene\"");
    const std::size_t key = tree.find("\"class\"", scene);
    if (scene == std::string::npos || key == std::string::npos) {
        return "";
    }
    const std::size_t open = tree.find('"', tree.find(':', key) + 1);
    return tree.substr(open + 1, tree.find('"', open + 1) - open - 1);
}

class GameProgramTest : public ::testing::Test {
protected:
    // Runs the program to its end and collects its output. Each input line starts with the frame
    // at which it takes effect; a shot or tree may be asked for at the last frame of the run.
    ProgramRun run(unsigned int frames, const std::string& input, const std::vector<unsigned int>& shots,
                   const std::vector<unsigned int>& trees = {})
    {
        ProgramRun result;
        result.folder = scratchPathForTest("program");
        // Emptied first, so that no picture or saved data of an earlier run can be taken for this
        // one's.
        std::filesystem::remove_all(result.folder);
        std::filesystem::create_directories(result.folder);
        const std::filesystem::path inputFile = result.folder / "input.txt";
        // The temporary stream closes at the end of the statement, so the input is on disk before
        // the program starts.
        std::ofstream(inputFile) << input;
        std::string command = std::string(PLINKORA_RESOURCE_ROOT) + "/plinkora --headless --offline --stats --frames " +
            std::to_string(frames) + " --data " + (result.folder / "data").string() + " --input " + inputFile.string();
        for (unsigned int frame : shots) {
            command += " --screenshot " + std::to_string(frame) + ":" +
                (result.folder / ("frame" + std::to_string(frame) + ".png")).string();
        }
        for (unsigned int frame : trees) {
            command += " --dump-tree " + std::to_string(frame) + ":" +
                (result.folder / ("tree" + std::to_string(frame) + ".json")).string();
        }
        // The pipe carries standard output only; with the error stream joined to it, a failed
        // check can print both.
        command += " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) {
            return result;
        }
        std::array<char, 4096> buffer {};
        std::size_t read = 0;
        // Read to the end before pclose(): the program would block on a full pipe if nobody
        // emptied it.
        while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
            result.output.append(buffer.data(), read);
        }
        // pclose() gives the wait status, not the bare exit code; 0 still means a normal end with
        // code 0.
        result.exitCode = pclose(pipe);
        return result;
    }
};

TEST_F(GameProgramTest, SplashCrossFadesIntoTheOpening)
{
    const ProgramRun result =
        run(BALLS_SHOWN_FRAME, "", {SPLASH_FRAME, CROSS_FADE_FRAME, TITLE_EMPTY_FRAME, BALLS_SHOWN_FRAME},
            {SPLASH_FRAME, TITLE_EMPTY_FRAME});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // Debug lines of the device log stay off the console.
    EXPECT_EQ(result.output.find("D/main: platform_application_start"), std::string::npos) << result.output;
    EXPECT_EQ(sceneClass(result.tree(SPLASH_FRAME)), "SplashScene");
    EXPECT_EQ(sceneClass(result.tree(TITLE_EMPTY_FRAME)), "TitleScene");
    // The splash drew the grid papers of the screen, the stage and its half and quarter.
    for (const char* paper : {"gp1136_640_32_0.png", "gp568_320_32_0.png", "gp284_160_32_0.png"}) {
        EXPECT_TRUE(std::filesystem::exists(result.folder / "data" / paper)) << paper;
    }

    const Screenshot splash = result.shot(SPLASH_FRAME);
    const Screenshot fading = result.shot(CROSS_FADE_FRAME);
    const Screenshot title = result.shot(TITLE_EMPTY_FRAME);
    ASSERT_TRUE(splash.loaded && fading.loaded && title.loaded);
    // White around the logo, the logo's letters in the middle.
    EXPECT_EQ(splash.inked(0, 0, WIDTH, 200), 0);
    // A box of 600 by 160 around the middle of the screen, (568, 320).
    const int logoInk = splash.inked(268, 240, 868, 400);
    EXPECT_GT(logoInk, 2000);
    // Half way through the cross-fade the letters are paler, and gone on the title.
    int darker = 0;
    for (int y = 240; y < 400; ++y) {
        for (int x = 268; x < 868; ++x) {
            const Colour before = splash.at(x, y);
            const Colour during = fading.at(x, y);
            // Counts pixels whose channel sum rose by more than 60. A black letter pixel gains
            // about 380 half way to white, but a pale edge pixel of sum 700 only about 32, so just
            // half of the inked pixels are asked for below.
            darker += before.r + before.g + before.b + 60 < during.r + during.g + during.b;
        }
    }
    EXPECT_GT(darker, logoInk / 2);
    EXPECT_EQ(title.inked(0, 0, WIDTH, HEIGHT), 0);

    const Screenshot balls = result.shot(BALLS_SHOWN_FRAME);
    ASSERT_TRUE(balls.loaded);
    // The two boxes lie mirrored about the middle of the screen, their centres 140 pixels to the
    // left and right of x 568.
    EXPECT_GT(balls.count(BLUE_BALL, 368, 190, 488, 310), 2500);
    EXPECT_GT(balls.count(PINK_BALL, 648, 190, 768, 310), 2500);
}

TEST_F(GameProgramTest, TapCutsTheOpeningShortThenLeadsToTheHub)
{
    // Late enough for the balls to be on screen and well before the logo comes by itself.
    constexpr unsigned int cutFrame = 160;
    constexpr unsigned int shownFrame = cutFrame + 30; // the invitation has faded in
    constexpr unsigned int hiddenFrame = shownFrame + 55; // and out again
    constexpr unsigned int leaveFrame = 300;
    constexpr unsigned int turningFrame = leaveFrame + 20;
    constexpr unsigned int hubFrame = leaveFrame + 60;
    // Two taps, each a press released one frame later: frames 160 and 161 cut the opening, frames
    // 300 and 301 leave the title.
    const std::string input = std::to_string(cutFrame) + " down 1 100 100\n" + std::to_string(cutFrame + 1) +
        " up 1 100 100\n" + std::to_string(leaveFrame) + " down 1 100 100\n" + std::to_string(leaveFrame + 1) +
        " up 1 100 100\n";
    const ProgramRun result = run(hubFrame, input, {cutFrame - 1, shownFrame, hiddenFrame, turningFrame},
                                  {shownFrame, turningFrame, hubFrame});
    ASSERT_EQ(result.exitCode, 0) << result.output;

    // The last frame before the tap, showing that the opening still ran; in a run without taps the
    // logo is still missing at frame 260, so at frame 190 it is there because of the tap.
    const Screenshot before = result.shot(cutFrame - 1);
    const Screenshot shown = result.shot(shownFrame);
    const Screenshot hidden = result.shot(hiddenFrame);
    ASSERT_TRUE(before.loaded && shown.loaded && hidden.loaded);
    EXPECT_GT(before.count(BLUE_BALL), 1000);
    EXPECT_EQ(before.count(LOGO_BACK, 248, 220, 888, 420), 0);
    // The logo stands at once, the balls and the line are gone.
    EXPECT_GT(shown.count(LOGO_BACK, 248, 220, 888, 420), 50000);
    // Counts are not negative, so a sum of 0 means that neither colour is left.
    EXPECT_EQ(shown.count(BLUE_BALL) + shown.count(PINK_BALL), 0);
    EXPECT_EQ(sceneClass(result.tree(shownFrame)), "TitleScene");
    // The invitation blinks under the logo, in a row the logo leaves free.
    EXPECT_GT(shown.count(TAP_TO_START_GREY, 368, 400, 768, 460), 100);
    EXPECT_EQ(shown.count(LOGO_BACK, 248, 400, 888, 460), 0);
    EXPECT_EQ(hidden.count(TAP_TO_START_GREY, 368, 400, 768, 460), 0);

    // While the transition plays, it is itself the running scene; the hub takes its place when the
    // transition is over.
    EXPECT_EQ(sceneClass(result.tree(turningFrame)), "TransitionCardTurnOver");
    EXPECT_EQ(sceneClass(result.tree(hubFrame)), "LevelSelectScene");
}

TEST_F(GameProgramTest, BackKeyQuitsOnSplashAndTitle)
{
    // One frame on the splash, one in the title's opening and a later one on the title.
    for (unsigned int frame : {20u, 150u, 280u}) {
        SCOPED_TRACE(frame);
        const ProgramRun result = run(600, std::to_string(frame) + " key back\n", {});
        EXPECT_EQ(result.exitCode, 0) << result.output;
        // Needed beside the upper limit, which a missing frame count of -1 would also pass.
        EXPECT_GT(result.framesRun(), 0) << result.output;
        // The run was allowed 600 frames, so a count this close to the key's frame shows that the
        // key ended it.
        EXPECT_LE(result.framesRun(), static_cast<int>(frame) + 2) << result.output;
    }
}

// While in the background no frame advances: the splash waits out the hidden time.
TEST_F(GameProgramTest, BackgroundStopsTheGameUntilForeground)
{
    // Frames 20 to 100 are hidden, so about 80 do not count. At frame 120 the game has advanced
    // only about 40 and is still on the splash, where a run without a break shows the title by
    // frame 100; at frame 220 it has advanced about 140.
    const ProgramRun result = run(220, "20 background\n100 foreground\n", {}, {120, 220});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(sceneClass(result.tree(120)), "SplashScene");
    EXPECT_EQ(sceneClass(result.tree(220)), "TitleScene");
}

// The balls drop onto the drawn smile and roll together (at about frame 305); where
// they meet a ripple reveals the logo and the invitation to tap follows.
TEST_F(GameProgramTest, BallsMeetOnTheSmileAndTheRippleRevealsTheLogo)
{
    constexpr unsigned int drawnFrame = 260;
    // Leaves about 55 frames after the expected meeting, yet comes before the invitation, which
    // must still be missing here.
    constexpr unsigned int meetingLimit = 360;
    constexpr unsigned int revealedFrame = 520;
    const ProgramRun result =
        run(revealedFrame, "", {drawnFrame, revealedFrame}, {drawnFrame, meetingLimit, revealedFrame});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // The effect's class name stands in the tree only while such a node exists, so it must be
    // absent before the meeting and present after it.
    EXPECT_EQ(result.tree(drawnFrame).find("BallContactEffect"), std::string::npos);
    EXPECT_NE(result.tree(meetingLimit).find("BallContactEffect"), std::string::npos);
    EXPECT_EQ(result.tree(meetingLimit).find("platform::Label"), std::string::npos);
    // The invitation is the label looked for here; it appears only once the logo is revealed.
    EXPECT_NE(result.tree(revealedFrame).find("platform::Label"), std::string::npos);

    const Screenshot drawn = result.shot(drawnFrame);
    const Screenshot revealed = result.shot(revealedFrame);
    ASSERT_TRUE(drawn.loaded && revealed.loaded);
    EXPECT_GT(drawn.count(BLUE_BALL), 2500);
    EXPECT_GT(drawn.count(PINK_BALL), 2500);
    EXPECT_GT(drawn.inked(368, 380, 768, 460), 3000); // the smile
    // The same box holds no logo colour now and more than 50000 such pixels at the end, out of 640
    // * 200 = 128000.
    EXPECT_EQ(drawn.count(LOGO_BACK, 248, 220, 888, 420), 0);
    EXPECT_GT(revealed.count(LOGO_BACK, 248, 220, 888, 420), 50000);
}

} // namespace
