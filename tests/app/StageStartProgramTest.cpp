// The game program started in a story stage by --stage: the play shows from the first
// frame, so a kept solution replays through the program as it does in the play scene, and
// a number past the story is refused.
#include "tests/support/RoadScript.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/TreeDump.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Past every kept solution's clear and the result scene's arrival after it.
constexpr unsigned int RESULT_FRAME = 600;

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class StageStartProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = scratchPathForTest("stage-start");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }

    std::filesystem::path folder;
};

TEST_F(StageStartProgramTest, KeptSolutionsClearTheirStagesThroughTheProgram)
{
    struct Case {
        int stageNumber;
        const char* solution;
        // The picture the clear keeps in the data folder.
        const char* clearPicture;
    };
    const Case cases[] = {
        {12, "stage_012.input", "cleared_area_1_stage_12.png"},
        {139, "stage_139.input", "cleared_area_12_stage_7.png"},
        {230, "stage_230.input", "cleared_area_20_stage_2.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solution);
        const std::filesystem::path run = folder / std::to_string(c.stageNumber);
        std::filesystem::create_directories(run);
        const std::string solution =
            fileText(std::filesystem::path(PLINKORA_SOURCE_DIR) / "tests/game/area/solutions" / c.solution);
        ASSERT_FALSE(solution.empty());
        std::string output;
        ASSERT_EQ(road::run(PLINKORA_RESOURCE_ROOT, run, run / "data", solution, {{1, "start"}, {RESULT_FRAME, "end"}},
                            output, "", "--offline --stage " + std::to_string(c.stageNumber)),
                  0)
            << output;
        EXPECT_EQ(TreeDump(run / "start.json").sceneClass(), "GameScene") << "the play is the first frame's scene";
        EXPECT_EQ(TreeDump(run / "end.json").sceneClass(), "GameResultScene");
        EXPECT_TRUE(std::filesystem::exists(run / "data" / c.clearPicture)) << "the clear is kept";
    }
}

TEST_F(StageStartProgramTest, AStageNumberPastTheStoryIsRefused)
{
    std::string output;
    const int status = road::run(PLINKORA_RESOURCE_ROOT, folder, folder / "data", "", {{1, "start"}}, output, "",
                                 "--offline --stage 517");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(output.find("--stage 517: the story's stages are 1 to 516"), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(folder / "start.json"));
}

} // namespace
