/*
 * Runs the desktop runner from start to end without a window and judges it by what comes out: the
 * calls an application receives, the screenshots and tree dumps on disk, the printed text and the
 * exit code. A test usually creates an application, fills in the options, builds a runner, calls
 * run and then looks at the results. Actions that must happen during a run go into the
 * application's onTick hook or into an input script, both keyed by frame number. The fixture fixes
 * the clock at a known second, so times can be compared exactly.
 */
#include "platform/desktop/DesktopRunner.h"

#include "platform/bridge/JavaBridge.h"
#include "platform/render/GL.h"
#include "platform/render/Image.h"
#include "platform/render/LayerColor.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Clock.h"
#include "platform/storage/FileUtils.h"

#include "tests/platform/desktop/EngineDemoApplication.h"
#include "tests/platform/desktop/RecordingApplication.h"
#include "tests/support/ExpectedMissingFrame.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

using namespace platform;

namespace {

using desktop_test::RecordingApplication;

class DesktopRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder is named after the test and emptied first, so a file left by an earlier run
        // can't satisfy a check. Two tests of the same name would share it.
        folder = std::filesystem::path(PLINKORA_TEST_OUTPUT_DIR) / info->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        FileUtils::getInstance()->setResourceRoot(PLINKORA_SOURCE_DIR);
        // The frame clock test counts its expected times from this same second; change both
        // together.
        Clock::setTime(1700000000);
        options.headless = true;
        options.dataDir = (folder / "data").string();
    }

    // The clock setting is shared by the whole process, so it must not leak into the tests that
    // follow.
    void TearDown() override { Clock::useSystemClock(); }

    std::string file(const std::string& name) const { return (folder / name).string(); }

    std::string writeScript(const std::string& text) const
    {
        // The unnamed stream closes at the end of this statement, so the script is complete on
        // disk before its path is returned. A second call in the same test replaces the first
        // script.
        std::ofstream(file("input.txt")) << text;
        return file("input.txt");
    }

    // A file that can't be opened gives empty text, so the failure shows in the caller's
    // comparison.
    static std::string read(const std::string& path)
    {
        std::ifstream in(path);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

    std::filesystem::path folder;
    RunnerOptions options;
};

} // namespace

TEST_F(DesktopRunnerTest, ScriptedInputReachesListenersInItsFrameInDesignUnits)
{
    RecordingApplication app;
    options.frames = 6;
    // The frame is larger than the design area, yet the locations below must come back just as the
    // script gives them. If they were taken as pixels, they would arrive scaled down.
    options.width = 1920;
    options.height = 1080;
    options.inputFile = writeScript("3 down 0 100.5 200\n"
                                    "3 down 1 5 6\n"
                                    "4 move 0 110 210\n"
                                    "5 up 0 120 220\n"
                                    "5 key back\n");
    DesktopRunner runner(options);
    ASSERT_EQ(runner.run(), 0);

    // Stops the test on a wrong count, since the loop below runs over the touches received and
    // would read past the end of the expected list.
    ASSERT_EQ(app.touched.size(), 4u);
    struct Expected {
        unsigned int frame;
        TouchPhase phase;
        int id;
        Vec2 location;
    };
    const Expected expected[] = {{3, TouchPhase::BEGAN, 0, Vec2(100.5f, 200.0f)},
                                 {3, TouchPhase::BEGAN, 1, Vec2(5.0f, 6.0f)},
                                 {4, TouchPhase::MOVED, 0, Vec2(110.0f, 210.0f)},
                                 {5, TouchPhase::ENDED, 0, Vec2(120.0f, 220.0f)}};
    for (std::size_t i = 0; i < app.touched.size(); ++i) {
        EXPECT_EQ(app.touched[i].frame, expected[i].frame) << i;
        EXPECT_EQ(app.touched[i].phase, expected[i].phase) << i;
        EXPECT_EQ(app.touched[i].id, expected[i].id) << i;
        EXPECT_EQ(app.touched[i].location, expected[i].location) << i;
    }
    ASSERT_EQ(app.keyReleases.size(), 1u);
    // The pair is the frame and the key code: "5 key back" arrives in frame 5 as key 6.
    EXPECT_EQ(app.keyReleases[0], std::make_pair(5u, 6));
}

TEST_F(DesktopRunnerTest, AFrameWiderThanSixteenByNineShowsTheDesignAreaWholeBetweenBlackBands)
{
    RecordingApplication app;
    Size window;
    app.onTick = [&window](unsigned int) {
        // A width of zero means that the size hasn't been noted yet, so the layer is added once
        // and not again on each tick.
        if (window.width == 0.0f) {
            window = Director::getInstance()->getWinSize();
            Director::getInstance()->getRunningScene()->addChild(LayerColor::create(Color4B(10, 20, 30, 255)), -1);
        }
    };
    options.frames = 3;
    options.width = 1600;
    options.height = 600;
    options.screenshots = {{3, file("wide.png")}};
    DesktopRunner runner(options);
    ASSERT_EQ(runner.run(), 0);

    // The design area keeps its width of 1136 and takes the 16:9 height, 1136 x 9 / 16 = 639.
    EXPECT_EQ(window, Size(1136, 639));
    auto* shot = new Image();
    ASSERT_TRUE(shot->initWithImageFile(file("wide.png")));
    // 1136 x 639 design units at 600 / 639: 1067 pixels wide, from x = 266.
    const std::uint32_t black = 0x000000FFu;
    // The layer's Color4B(10, 20, 30, 255) written as hex bytes: 0A, 14, 1E, FF.
    const std::uint32_t layer = 0x0A141EFFu;
    // Tests the pixels on both sides of each edge. The area starts at 266 and is 1067 wide, so
    // 1332 is its last column and 1333 the first black one. The top, middle and bottom rows show
    // that the bands run the full height.
    for (int y : {0, 300, 599}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(shot->getPixel(0, y), black);
        EXPECT_EQ(shot->getPixel(265, y), black);
        EXPECT_EQ(shot->getPixel(266, y), layer);
        EXPECT_EQ(shot->getPixel(1332, y), layer);
        EXPECT_EQ(shot->getPixel(1333, y), black);
        EXPECT_EQ(shot->getPixel(1599, y), black);
    }
    shot->release();
}

TEST_F(DesktopRunnerTest, HeadlessFramesAreOneSixtiethApartOnTheGameClock)
{
    RecordingApplication app;
    options.frames = 61;
    DesktopRunner runner(options);
    ASSERT_EQ(runner.run(), 0);
    // Up to three of the 61 frames may pass without a tick. The loop goes by the frame number
    // stored in the tick, so such a gap does no harm.
    ASSERT_GE(app.ticks.size(), 58u);
    const std::int64_t start = 1700000000LL * 1000000;
    for (const auto& tick : app.ticks) {
        EXPECT_FLOAT_EQ(tick.dt, 1.0f / 60);
        // Frame k runs at k - 1 sixtieths of a second after the start, without drift.
        EXPECT_EQ(tick.clock, start + std::llround((tick.frame - 1) * 1e6 / 60)) << tick.frame;
    }
    EXPECT_EQ(app.ticks.back().frame, 61u);
    EXPECT_EQ(app.ticks.back().clock, start + 1000000) << "frame 61 is exactly one second on";
    // The clock has also moved on past the last frame: 61 sixtieths of a second are 1016666.67
    // microseconds, rounded to 1016667.
    EXPECT_EQ(Clock::microseconds(), start + 1016667);
}

TEST_F(DesktopRunnerTest, BackgroundStopsTheFramesUntilForegroundWhileTimeGoesOn)
{
    RecordingApplication app;
    options.frames = 20;
    options.inputFile = writeScript("5 background\n6 background\n10 foreground\n11 foreground\n");
    DesktopRunner runner(options);
    ASSERT_EQ(runner.run(), 0);
    // Both notices carry frame 5, because the frame counter stands still in the background: when
    // the script reaches 10, frame 5 is still the next to run.
    const std::vector<std::pair<unsigned int, std::string>> expected = {{5, "background"}, {5, "foreground"}};
    EXPECT_EQ(app.hooks, expected) << "repeated notices reach the application once, and frames 5 to 9 never run";
    ASSERT_FALSE(app.ticks.empty());
    // Steps in the background count towards the 20 as well. Five of them, 5 to 9, draw nothing,
    // which leaves 20 - 5 = 15 frames.
    EXPECT_EQ(app.ticks.back().frame, 15u);
    auto resumed = std::find_if(app.ticks.begin(), app.ticks.end(), [](const auto& tick) { return tick.frame == 5; });
    // The next line reads both this tick and the one before it, so neither the end nor the first
    // position will do.
    ASSERT_TRUE(resumed != app.ticks.end() && resumed != app.ticks.begin());
    // Frame 4 ran at step 4 and frame 5 at step 10, and 6 / 60 of a second is 100000 microseconds.
    EXPECT_EQ(resumed->clock - (resumed - 1)->clock, 100000) << "six frames of time passed in between";
}

TEST_F(DesktopRunnerTest, TreeDumpParsesBackWithEveryField)
{
    RecordingApplication app;
    options.frames = 3;
    // Nobody has made the dumps folder, so the runner must create it.
    options.treeDumps = {{2, file("dumps/tree.json")}, {3, file("last.json")}};
    DesktopRunner runner(options);
    ASSERT_EQ(runner.run(), 0);

    std::string text = read(file("dumps/tree.json"));
    rapidjson::Document tree;
    // Looking up members in a document that failed to parse would trip rapidjson's own assertions,
    // so the test ends here.
    ASSERT_FALSE(tree.Parse(text.c_str()).HasParseError()) << text;
    EXPECT_EQ(tree["frame"].GetInt(), 2);
    EXPECT_EQ(tree["window"][0].GetDouble(), 1136);
    // With no frame size in the options the window is 640 high, not the 639 of the wide frame
    // above.
    EXPECT_EQ(tree["window"][1].GetDouble(), 640);
    const auto& scene = tree["scene"];
    EXPECT_STREQ(scene["class"].GetString(), "platform::Scene");
    ASSERT_EQ(scene["children"].Size(), 1u);
    const auto& probe = scene["children"][0];
    EXPECT_STREQ(probe["class"].GetString(), "desktop_test::ProbeNode");
    EXPECT_EQ(probe["tag"].GetInt(), 7);
    // The quotes inside the name have to be escaped in the dump, or the text wouldn't parse at
    // all.
    EXPECT_STREQ(probe["name"].GetString(), "probe \"one\"");
    EXPECT_EQ(probe["position"][0].GetFloat(), 0.1f);
    // Searches the raw text, because parsing can't tell the difference: the float 0.1 written out
    // as 0.10000000149011612 would read back as the same float.
    EXPECT_NE(text.find("\"position\":[0.1,50]"), std::string::npos) << "shortest decimals";
    // Equals the local position, since the scene adds no offset; the tolerance leaves room for
    // rounding.
    EXPECT_NEAR(probe["world"][0].GetFloat(), 0.1f, 1e-4);
    EXPECT_NEAR(probe["world"][1].GetFloat(), 50.0f, 1e-4);
    EXPECT_EQ(probe["anchor"][0].GetFloat(), 0.5f);
    EXPECT_EQ(probe["size"][0].GetFloat(), 40.0f);
    EXPECT_EQ(probe["size"][1].GetFloat(), 20.0f);
    EXPECT_EQ(probe["scale"][0].GetFloat(), 2.0f);
    EXPECT_EQ(probe["scale"][1].GetFloat(), 3.0f);
    EXPECT_EQ(probe["rotation"].GetFloat(), 30.0f);
    EXPECT_EQ(probe["z"].GetInt(), 4);
    EXPECT_TRUE(probe["visible"].GetBool());
    EXPECT_EQ(probe["opacity"].GetInt(), 128);
    EXPECT_EQ(probe["color"][2].GetInt(), 3);
    ASSERT_EQ(probe["children"].Size(), 1u);
    // A node without a body must still have the key, with null as its value, so that a reader can
    // look it up without testing for it first.
    EXPECT_TRUE(probe["children"][0]["body"].IsNull());

    const auto& body = probe["body"];
    ASSERT_TRUE(body.IsObject());
    EXPECT_STREQ(body["type"].GetString(), "dynamic");
    // Needs the unsigned getter, as a mask with all 32 bits set doesn't fit in a signed int.
    EXPECT_EQ(body["category"].GetUint(), 0xFFFFFFFFu);
    EXPECT_EQ(body["contact"].GetUint(), 0u);
    EXPECT_TRUE(body["mass"].IsNumber());
    ASSERT_EQ(body["shapes"].Size(), 1u);
    const auto& shape = body["shapes"][0];
    EXPECT_STREQ(shape["kind"].GetString(), "circle");
    EXPECT_EQ(shape["radius"].GetFloat(), 10.0f);
    EXPECT_EQ(shape["density"].GetFloat(), 2.0f);
    EXPECT_EQ(shape["restitution"].GetFloat(), 0.5f);
    EXPECT_EQ(shape["friction"].GetFloat(), 0.25f);
    // A circle has no corners, but the list is still present and empty.
    EXPECT_EQ(shape["points"].Size(), 0u);

    rapidjson::Document last;
    ASSERT_FALSE(last.Parse(read(file("last.json")).c_str()).HasParseError());
    EXPECT_EQ(last["frame"].GetInt(), 3);
}

TEST_F(DesktopRunnerTest, RunsTheApplicationItsStartHookMakes)
{
    // Static, so that the hook can reach them without capturing anything.
    static std::unique_ptr<EngineDemoApplication> started;
    static int starts = 0;
    options.frames = 2;
    options.screenshots = {{2, file("started.png")}};
    {
        DesktopRunner runner(options, [](JNIEnv*, jobject) {
            ++starts;
            started = std::make_unique<EngineDemoApplication>();
        });
        EXPECT_EQ(starts, 0) << "the hook runs when the run starts";
        ASSERT_EQ(runner.run(), 0);
    }
    // The runner is already destroyed at the brace above, so the application outlives it here as
    // in the other tests. Without this line the static would keep the application until the
    // program exits.
    started.reset();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(std::filesystem::exists(file("started.png")));
}

TEST_F(DesktopRunnerTest, DemoScreenshotShowsTheScriptedTouchWhereItWasMade)
{
    EngineDemoApplication app;
    options.frames = 4;
    // No "up" follows, so the touch is still held when the second screenshot is taken in frame 4.
    options.inputFile = writeScript("2 down 0 300 100\n");
    // ".." in a command-line path is the user's own choice, not a refused name.
    options.screenshots = {{1, file("shots/../first.png")}, {4, file("shots/pressed.png")}};
    DesktopRunner runner(options);
    ASSERT_EQ(runner.run(), 0);

    auto* first = new Image();
    auto* pressed = new Image();
    // The path shots/../first.png leads to first.png in the output folder, so the short name finds
    // it.
    ASSERT_TRUE(first->initWithImageFile(file("first.png")));
    ASSERT_TRUE(pressed->initWithImageFile(file("shots/pressed.png")));
    EXPECT_EQ(pressed->getWidth(), 1136);
    EXPECT_EQ(pressed->getHeight(), 640);
    // Image rows run from the top; design y runs from the bottom.
    const std::uint32_t pink = 0xEE87B4FFu;
    // Design y 100 is row 540 from the top. The picture from frame 1, before the touch, serves as
    // the control: pink in the later one must come from the touch.
    EXPECT_NE(first->getPixel(300, 640 - 100), pink);
    EXPECT_EQ(pressed->getPixel(300, 640 - 100), pink);
    EXPECT_EQ(pressed->getPixel(2, 2), 0x181C30FFu) << "the backdrop";
    first->release();
    pressed->release();
}

TEST_F(DesktopRunnerTest, StatsSummaryCoversTheDrawnFrames)
{
    EngineDemoApplication app;
    options.frames = 5;
    options.stats = true;
    DesktopRunner runner(options);
    ::testing::internal::CaptureStdout();
    // The result is kept and the capture ended before the assertion, because an early return in
    // between would leave standard output captured.
    int result = runner.run();
    std::string printed = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(result, 0);
    EXPECT_NE(printed.find("frames: 5\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("render  median "), std::string::npos) << printed;
    // The demo draws its frame with a single call, so the median and the 95th percentile are both
    // 1.
    EXPECT_NE(printed.find("draw calls per frame: median 1, p95 1\n"), std::string::npos) << printed;
    EXPECT_GT(runner.getStats().render().median, 0.0);
}

TEST_F(DesktopRunnerTest, UnwritableOutputFailsTheRun)
{
    EngineDemoApplication app;
    options.frames = 2;
    // A plain file stands where a folder is needed, so writing below it fails whatever rights the
    // user has.
    std::ofstream(file("blocker")) << "a file, not a folder";
    options.screenshots = {{1, file("blocker/shot.png")}};
    options.treeDumps = {{2, file("blocker/tree.json")}};
    DesktopRunner runner(options);
    ::testing::internal::CaptureStderr();
    int result = runner.run();
    std::string printed = ::testing::internal::GetCapturedStderr();
    // Both messages are expected below: the failed screenshot in frame 1 must not keep the run
    // from reaching the dump in frame 2.
    EXPECT_EQ(result, 1);
    EXPECT_NE(printed.find("cannot write the screenshot"), std::string::npos) << printed;
    EXPECT_NE(printed.find("cannot write the tree dump"), std::string::npos) << printed;
}

TEST_F(DesktopRunnerTest, PlatformFileScriptsTheStandInsAndTheirExitEndsTheRun)
{
    RecordingApplication app;
    std::string language;
    app.onTick = [&](unsigned int frame) {
        if (frame == 4) {
            language = JavaBridge::callStaticStringMethod("jp/co/zofarin/libzfcore/util/DeviceUtils", "getLanguageCode",
                                                          "()Ljava/lang/String;");
            JavaBridge::callStaticVoidMethod("jp/co/zofarin/libzfcore/util/DeviceUtils", "exitApplication", "()V");
        }
    };
    std::ofstream(file("platform.json")) << R"({"device": {"language": "ja"}})";
    options.platformFile = file("platform.json");
    // Far more frames than needed, so a run that ignored exitApplication would show up in the last
    // frame number.
    options.frames = 100;
    DesktopRunner runner(options);
    ASSERT_EQ(runner.run(), 0);
    EXPECT_EQ(language, "ja");
    EXPECT_EQ(app.ticks.back().frame, 4u) << "exitApplication ends the run after its frame";
}

TEST_F(DesktopRunnerTest, OutputsOfFramesNeverReachedFailTheRun)
{
    RecordingApplication app;
    app.onTick = [](unsigned int frame) {
        if (frame == 3) {
            Director::getInstance()->end();
        }
    };
    // No frame count is set, so it is the end call in frame 3 that stops the run: after the first
    // picture and before the second.
    options.screenshots = {{2, file("early.png")}, {10, file("late.png")}};
    DesktopRunner runner(options);
    ::testing::internal::CaptureStderr();
    int result = runner.run();
    std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, 1);
    EXPECT_NE(printed.find("the run ended at frame 3, before frame 10 of \"" + file("late.png") + "\""),
              std::string::npos)
        << printed;
    EXPECT_TRUE(std::filesystem::exists(file("early.png")));
}

TEST_F(DesktopRunnerTest, EachMissingSpriteFrameIsNamedOnceAtTheEnd)
{
    const ExpectedMissingFrame expected("no_such_frame.png");
    RecordingApplication app;
    // Asks for the same absent frame on each tick, so the lookup fails repeatedly while the report
    // must name it once.
    app.onTick = [](unsigned int) { SpriteFrameCache::getInstance()->getSpriteFrameByName("no_such_frame.png"); };
    options.frames = 3;
    DesktopRunner runner(options);
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(runner.run(), 0);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    const std::string line = "plinkora: missing sprite frame \"no_such_frame.png\"\n";
    const std::size_t first = printed.find(line);
    ASSERT_NE(first, std::string::npos) << printed;
    // Starts one character after the first hit, so only a second copy of the line would be found.
    EXPECT_EQ(printed.find(line, first + 1), std::string::npos) << printed;
}

TEST_F(DesktopRunnerTest, BadSetUpFilesStopTheRunBeforeItStarts)
{
    std::ofstream(file("platform.json")) << R"({"device": {"language": 5}})";
    std::ofstream(file("input.txt")) << "1 tap 0 0 0\n";
    struct Case {
        std::string platformFile, inputFile, message;
    };
    // Covers a value of the wrong type, a file that doesn't exist and a script with an unknown
    // event, one bad file to a case.
    const Case cases[] = {
        {file("platform.json"), "", "device.language"},
        {file("missing.json"), "", "missing.json"},
        {"", file("input.txt"), "input.txt: line 1: unknown event \"tap\""},
    };
    for (const Case& c : cases) {
        RecordingApplication app;
        // Both names are set anew in each round, so the bad file of one case doesn't reach the
        // next.
        options.platformFile = c.platformFile;
        options.inputFile = c.inputFile;
        options.frames = 3;
        DesktopRunner runner(options);
        ::testing::internal::CaptureStderr();
        int result = runner.run();
        std::string printed = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, 1) << c.message;
        EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
        // No tick at all shows that the run was refused during set-up and didn't fail part of the
        // way through.
        EXPECT_TRUE(app.ticks.empty()) << c.message;
    }
}

namespace {

// The pixel at the bottom-left of an RGBA texture, as 0xRRGGBBAA.
std::uint32_t firstTexel(GLuint texture)
{
    // glReadPixels reads from a framebuffer and not from a texture, so the texture is attached to
    // a temporary one for the length of the call.
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    std::uint8_t rgba[4] = {0, 0, 0, 0};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Lets go of the texture, so that later drawing doesn't land in it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    // Shifting the bytes into place gives the same number on any machine: 10, 20, 30, 255 becomes
    // 0x0A141EFF.
    return (std::uint32_t(rgba[0]) << 24) | (std::uint32_t(rgba[1]) << 16) | (std::uint32_t(rgba[2]) << 8) | rgba[3];
}

} // namespace

TEST_F(DesktopRunnerTest, StandInsFillThumbnailsWithTheDrawnFrameAndCycleTheAppAfterAShare)
{
    const char* video = "jp/co/zofarin/libzfcore/video/EveryplayManager";
    RecordingApplication app;
    Texture2D* thumbnail = nullptr;
    std::uint32_t filled = 0;
    app.onTick = [&](unsigned int frame) {
        if (frame == 4) {
            Director::getInstance()->getRunningScene()->addChild(LayerColor::create(Color4B(10, 20, 30, 255)), -1);
            thumbnail = new Texture2D();
            ASSERT_TRUE(thumbnail->initWithData(nullptr, 0, Texture2D::PixelFormat::RGBA8888, 8, 4, Size(8, 4)));
            JavaBridge::callStaticVoidMethod(video, "setThumbnailSize", "(II)V", std::int32_t {8}, std::int32_t {4});
            JavaBridge::callStaticVoidMethod(video, "takeThumbnail", "(I)V",
                                             static_cast<std::int32_t>(thumbnail->getName()));
            JavaBridge::callStaticVoidMethod("jp/co/zofarin/libzfcore/social/request/SocialRequest", "share",
                                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                                             "Ljava/lang/String;I)V",
                                             "text", "link", "", "", std::int32_t {1});
        }
        if (frame == 6) {
            // Read two frames after the request, when the fill has been done, and still inside the
            // run, because both this and the release need the runner's GL context.
            filled = firstTexel(thumbnail->getName());
            thumbnail->release();
        }
    };
    options.frames = 7;
    DesktopRunner runner(options);
    ASSERT_EQ(runner.run(), 0);
    EXPECT_EQ(filled, 0x0A141EFFu) << "the thumbnail holds the frame drawn with the layer";
    // The share is called in frame 4, and both notices arrive before frame 5 ticks, hence the 5 in
    // each pair.
    const std::vector<std::pair<unsigned int, std::string>> expected = {{5, "background"}, {5, "foreground"}};
    EXPECT_EQ(app.hooks, expected) << "leaving for the share target happens after the call, before the next frame";
}

TEST_F(DesktopRunnerTest, StandInCardsTakeTheInputTheyGetAndCloseByTheirButtonTheBackKeyOrTheirEnd)
{
    // Being constexpr, these two can be used in the lambda below without a capture.
    constexpr const char* ADS = "jp/co/zofarin/libzfcore/ad/AdManager";
    constexpr const char* SOCIAL = "jp/co/zofarin/libzfcore/social/request/SocialRequest";
    RecordingApplication app;
    // Calls from the game's side, each at the start of its frame.
    app.onTick = [](unsigned int frame) {
        if (frame == 3 || frame == 20) {
            JavaBridge::callStaticVoidMethod(ADS, frame == 3 ? "showVideo" : "showInterstitial", "()V");
        }
        if (frame == 40) {
            JavaBridge::callStaticVoidMethod(
                SOCIAL, "share", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", "text",
                "", "", "", 1);
        }
    };
    // The video never answers and the interstitial after a minute: only closing ends their cards.
    std::ofstream(file("platform.json")) << R"({"ads": {"video_answer": null,)"
                                            R"( "interstitial_answer": {"value": 1, "delay": 60}}})";
    options.platformFile = file("platform.json");
    // The close button's place on the 1136 x 640 frame, origin bottom-left.
    const Vec2 closeButton(StandInOverlay::CARD_WIDTH / 2 + (1136 - StandInOverlay::CARD_WIDTH) / 2,
                           (640 - StandInOverlay::CARD_HEIGHT) / 2 + StandInOverlay::CLOSE_MARGIN +
                               StandInOverlay::CLOSE_HEIGHT / 2);
    // The press in frames 10 and 11 closes the video card by its button, and the touch at 14 comes
    // when no card is up. The first back key, at 26, closes the interstitial opened in frame 20;
    // the second, at 30, finds no card.
    std::ostringstream script;
    script << "10 down 0 " << closeButton.x << " " << closeButton.y << "\n"
           << "11 up 0 " << closeButton.x << " " << closeButton.y << "\n"
           << "14 down 0 30 30\n15 up 0 30 30\n"
           << "26 key back\n30 key back\n";
    options.inputFile = writeScript(script.str());
    // The share's notice opens in frame 40 and closes by itself after NOTICE_SECONDS at 60 frames
    // a second, with two frames to spare. A notice of 2 seconds would give 40 + 120 + 2 = 162.
    const unsigned int noticeGone = 40 + static_cast<unsigned int>(StandInOverlay::NOTICE_SECONDS * 60) + 2;
    options.frames = noticeGone;
    // Takes each card once while it is up and once after it has closed: the video at 5 and 12, the
    // interstitial at 22 and 28, the notice at 45 and at the last frame.
    const std::vector<std::pair<unsigned int, bool>> shots = {{5, true},   {12, false}, {22, true},
                                                              {28, false}, {45, true},  {noticeGone, false}};
    for (const auto& [frame, shown] : shots) {
        options.screenshots.push_back({frame, file("card-" + std::to_string(frame) + ".png")});
    }
    DesktopRunner runner(options);
    ASSERT_EQ(runner.run(), 0);

    for (const auto& [frame, shown] : shots) {
        SCOPED_TRACE(frame);
        auto* shot = new Image();
        ASSERT_TRUE(shot->initWithImageFile(file("card-" + std::to_string(frame) + ".png")));
        // Beside the caption.
        const int x = static_cast<int>(closeButton.x - StandInOverlay::CLOSE_WIDTH / 2) + 10;
        // At 1136 x 640 a design unit is one pixel, so only the y axis has to be turned over.
        const std::uint32_t rgba = shot->getPixel(x, 640 - static_cast<int>(closeButton.y));
        // Comparing the match with the flag covers both cases: the button's colour must be there
        // while a card is up and must be gone afterwards.
        EXPECT_EQ(rgba == 0x3EBFF0FFu, shown) << std::hex << rgba;
        shot->release();
    }
    // The card took the touch on its button and the first back key; the game got the rest.
    ASSERT_EQ(app.touched.size(), 2u);
    EXPECT_EQ(app.touched[0].frame, 14u);
    EXPECT_EQ(app.keyReleases, (std::vector<std::pair<unsigned int, int>> {{30u, 6}}));
    // The share went to the data folder.
    EXPECT_EQ(read((folder / "data" / "shares" / "share-1.txt").string()), "text\n\n");
}
