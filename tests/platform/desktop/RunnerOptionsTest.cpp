/*
 * Checks how command-line arguments become RunnerOptions: the defaults, the values read from a
 * full command line, and the message given for a refused one. The cases go through one helper that
 * puts a program name in front and passes on the pointers and count that main would get. Each case
 * starts from new options and an empty error text, so nothing carries over from one parse to the
 * next.
 */
#include "platform/desktop/RunnerOptions.h"

#include <gtest/gtest.h>

#include <vector>

using platform::RunnerOptions;

namespace {

// Takes the list by value because it adds an element of its own; the caller's table of cases stays
// as it was.
bool parse(std::vector<const char*> args, RunnerOptions* options, std::string* error)
{
    // The first argument is the program's name by convention, so the list under test starts at
    // index 1. An empty list still gives a count of 1.
    args.insert(args.begin(), "plinkora");
    return RunnerOptions::parse(static_cast<int>(args.size()), args.data(), options, error);
}

} // namespace

TEST(RunnerOptions, DefaultsWithoutArguments)
{
    RunnerOptions options;
    std::string error;
    ASSERT_TRUE(parse({}, &options, &error));
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.width, 1136);
    EXPECT_EQ(options.height, 640);
    // Zero stands for no limit given. The command line can't produce it, since "--frames 0" is
    // refused below; the same holds for stage 0 and for a negative clock.
    EXPECT_EQ(options.frames, 0u);
    EXPECT_TRUE(options.screenshots.empty());
    EXPECT_TRUE(options.dataDir.empty());
    EXPECT_FALSE(options.stats);
    EXPECT_FALSE(options.offline);
    EXPECT_LT(options.clockStart, 0) << "the system's time";
    EXPECT_EQ(options.stage, 0);
}

TEST(RunnerOptions, ReadsEveryOptionAndRepeatsOutputs)
{
    RunnerOptions options;
    std::string error;
    // The last screenshot is asked for in frame 120, which is also the frame count, so this line
    // shows too that the last frame itself is still allowed.
    ASSERT_TRUE(parse({"--headless",      "--size",      "1920x1080",    "--frames",  "120",
                       "--input",         "in.txt",      "--screenshot", "10:a.png",  "--screenshot",
                       "120:dir/b:c.png", "--dump-tree", "5:tree.json",  "--data",    "/tmp/d",
                       "--platform",      "p.json",      "--stats",      "--offline", "--clock",
                       "1800000000",      "--stage",     "230"},
                      &options, &error))
        << error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.width, 1920);
    EXPECT_EQ(options.height, 1080);
    EXPECT_EQ(options.frames, 120u);
    EXPECT_EQ(options.inputFile, "in.txt");
    // Stops the test on a wrong count, because indexing a shorter vector would be undefined
    // behaviour.
    ASSERT_EQ(options.screenshots.size(), 2u);
    EXPECT_EQ(options.screenshots[0].frame, 10u);
    EXPECT_EQ(options.screenshots[0].path, "a.png");
    EXPECT_EQ(options.screenshots[1].path, "dir/b:c.png") << "only the first colon splits";
    ASSERT_EQ(options.treeDumps.size(), 1u);
    EXPECT_EQ(options.treeDumps[0].frame, 5u);
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.platformFile, "p.json");
    EXPECT_TRUE(options.stats);
    EXPECT_TRUE(options.offline);
    EXPECT_EQ(options.clockStart, 1800000000);
    EXPECT_EQ(options.stage, 230);
}

TEST(RunnerOptions, RefusesBadArgumentsWithAReason)
{
    struct Case {
        std::vector<const char*> args;
        const char* reason;
    };
    // An empty value, as for --input, gets the same message as an absent one. Numbers must be used
    // up whole, so "12abc" and "1.5" fail, and "99999x640" fails although it has the right form.
    // Frame 11 with a last frame of 10 is refused only by comparing two options.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"--size"}, "--size needs a value"},
        {{"--size", "1136"}, "--size \"1136\": expected WxH"},
        {{"--size", "0x640"}, "--size \"0x640\": expected WxH"},
        {{"--size", "1136x640x2"}, "--size \"1136x640x2\": expected WxH"},
        {{"--size", "99999x640"}, "--size \"99999x640\": expected WxH"},
        {{"--frames", "-3"}, "--frames \"-3\": expected a frame count"},
        {{"--frames", "0"}, "--frames \"0\": expected a frame count"},
        {{"--frames", "12abc"}, "--frames \"12abc\""},
        {{"--screenshot", "a.png"}, "--screenshot \"a.png\": expected N:FILE"},
        {{"--screenshot", "3:"}, "--screenshot \"3:\": expected N:FILE"},
        {{"--dump-tree", "0:t.json"}, "--dump-tree \"0:t.json\": expected N:FILE"},
        {{"--frames", "10", "--screenshot", "11:late.png"}, "frame 11 of \"late.png\" is after the last frame (10)"},
        {{"--input", ""}, "--input needs a value"},
        {{"--clock", "-1"}, "--clock \"-1\": expected whole seconds"},
        {{"--clock", "1.5"}, "--clock \"1.5\": expected whole seconds"},
        {{"--stage", "0"}, "--stage \"0\": expected a stage number"},
        {{"--stage", "twelve"}, "--stage \"twelve\": expected a stage number"},
    };
    for (const Case& c : cases) {
        RunnerOptions options;
        std::string error;
        EXPECT_FALSE(parse(c.args, &options, &error)) << c.reason;
        // Looks for the reason anywhere in the message, so wording around it may change without
        // breaking the test.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}
