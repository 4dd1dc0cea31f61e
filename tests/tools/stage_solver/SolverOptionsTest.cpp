/*
 * Checks how a command line for the stage solver becomes options. A bad line must be refused with
 * a message naming its fault; a good one must give the stages in order along with the time, jobs
 * and output path. Both tests go through the local parse() and read back the options and error
 * text it filled.
 */
#include "tools/stage_solver/SolverOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes the words by value so the program's name can go in front: argv[0] holds it on a real
// command line, and the cases list just their options.
bool parse(std::vector<const char*> words, SolverOptions* options, std::string* error)
{
    words.insert(words.begin(), "plinkora_stage_solver");
    return SolverOptions::parse(static_cast<int>(words.size()), words.data(), options, error);
}

struct BadLine {
    std::vector<const char*> words;
    // A part of the expected message, looked for with find(), so the wording around it is free.
    const char* reason;
};

TEST(SolverOptionsTest, ABadCommandLineIsRefusedWithItsReason)
{
    const BadLine lines[] = {
        {{"--stage", "0"}, "no story stage \"0\": stages are 1 to 516"},
        {{"--stage", "517"}, "no story stage \"517\": stages are 1 to 516"},
        {{"--stage", "12x"}, "no story stage \"12x\""},
        {{"--area", "44"}, "no story area \"44\": areas are 1 to 43"},
        {{"--seconds", "0", "--stage", "3"}, "--seconds \"0\""},
        {{"--stage"}, "--stage needs a value"},
        {{"--stage", "1", "--area", "2"}, "give one of --stage N, --area A or --all"},
        {{"--seconds", "5"}, "give one of --stage N, --area A or --all"},
        {{"--area", "2", "--round", "0"}, "--round goes with --stage N alone"},
        {{"--stage", "3", "--near-misses", "m"}, "--near-misses goes with --round"},
        {{"--stage", "3", "--stage", "4", "--round", "0"}, "--round goes with --stage N alone"},
        {{"--stage", "3", "--stage", "3"}, "stage 3 is given twice"},
        {{"--stages", "4"}, "unknown option \"--stages\""},
    };
    for (const BadLine& line : lines) {
        SolverOptions options;
        std::string error;
        EXPECT_FALSE(parse(line.words, &options, &error)) << line.reason;
        EXPECT_NE(error.find(line.reason), std::string::npos) << error;
    }
}

TEST(SolverOptionsTest, AnAreaGivesItsStagesByTheirNumbers)
{
    SolverOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--area", "12", "--seconds", "2.5", "--jobs", "6"}, &options, &error)) << error;
    EXPECT_TRUE(options.byArea);
    // Areas hold 12 stages each: area 12 starts at 11 x 12 + 1 = 133 and ends at 144, and area 43
    // ends at 516.
    ASSERT_EQ(options.stages.size(), 12u);
    EXPECT_EQ(options.stages.front(), 133);
    EXPECT_EQ(options.stages.back(), 144);
    EXPECT_DOUBLE_EQ(options.seconds, 2.5);
    EXPECT_EQ(options.jobs, 6);

    // The same options are parsed into again, so a parse has to replace the earlier stages: 516
    // here, not 528.
    ASSERT_TRUE(parse({"--all"}, &options, &error)) << error;
    EXPECT_EQ(options.stages.size(), 516u);
    ASSERT_TRUE(parse({"--stage", "498", "--out", "a.input"}, &options, &error)) << error;
    EXPECT_FALSE(options.byArea);
    EXPECT_EQ(options.stages, std::vector<int> {498});
    EXPECT_EQ(options.out, "a.input");
    ASSERT_TRUE(parse({"--stage", "400", "--stage", "280", "--out", "found"}, &options, &error)) << error;
    // Two stages count as a by-area run, and they keep the order given, 400 before 280.
    EXPECT_TRUE(options.byArea);
    EXPECT_EQ(options.stages, (std::vector<int> {400, 280}));
}

} // namespace
