// Every kept stage solution, replayed as the solver played it, clears its stage in the play
// scene; a solution file that does not read fails with its name and line.
#include "tools/stage_solver/StagePlay.h"
#include "tests/tools/stage_solver/StageWorldSuite.h"

#include "game/area/AreaSelector.h"
#include "game/area/LevelManager.h"
#include "platform/desktop/InputScript.h"
#include "tests/support/ScratchPath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// The number is padded to three digits, so stage 7 is looked up as stage_007.input. The buffer has
// room for any int: 6 + 11 + 6 characters and the terminator make 24 of 32.
std::filesystem::path solutionFile(int stageNumber)
{
    char name[32];
    std::snprintf(name, sizeof(name), "stage_%03d.input", stageNumber);
    return std::filesystem::path(PLINKORA_SOLUTIONS_DIR) / name;
}

class StageSolutionReplayTest : public StageWorldSuite {
protected:
    // Failures come back as a result instead of being raised here, which lets the test of a bad
    // file expect one without failing itself. The steps run in order and the first that goes wrong
    // supplies the message; the script is read before a stage is opened.
    static ::testing::AssertionResult replayClears(int stageNumber, const std::filesystem::path& file)
    {
        platform::InputScript script;
        std::string error;
        if (!script.loadFile(file.string(), &error)) {
            return ::testing::AssertionFailure() << error;
        }
        std::unique_ptr<StagePlay> play = StagePlay::open(stageNumber);
        if (play == nullptr) {
            return ::testing::AssertionFailure() << "stage " << stageNumber << " does not open";
        }
        const StagePlay::Result result = play->play(script.getEvents());
        if (result.outcome != StagePlay::Outcome::CLEARED) {
            return ::testing::AssertionFailure()
                << file.string() << ": stage " << stageNumber
                << (result.outcome == StagePlay::Outcome::FAILED ? " failed" : " did not end") << " at frame "
                << result.frames;
        }
        // Reaching the cleared outcome is not enough: the level manager must also have the clear
        // on record for the stage that was played.
        if (!LevelManager::getInstance()->isLevelCleared(play->stage())) {
            return ::testing::AssertionFailure() << file.string() << ": the clear was not recorded";
        }
        return ::testing::AssertionSuccess();
    }
};

class AreaSolutionsTest : public StageSolutionReplayTest, public ::testing::WithParamInterface<stage::Area> {};

TEST_P(AreaSolutionsTest, EveryKeptSolutionClearsItsStage)
{
    int kept = 0;
    // The index counts from zero within the area, and getStageNumber turns the pair into the
    // number used in file names.
    for (int index = 0; index < AreaSelector::getStageNumInArea(GetParam()); ++index) {
        const int stageNumber = LevelManager::getStageNumber(stage::Information(GetParam(), index));
        const std::filesystem::path file = solutionFile(stageNumber);
        if (std::filesystem::exists(file)) {
            ++kept;
            // A failed replay does not end the loop, so one run reports all the broken solutions
            // of an area.
            EXPECT_TRUE(replayClears(stageNumber, file));
        }
    }
    // An area without files, or a missing folder, is reported as skipped, since a pass would
    // suggest that something had been replayed.
    if (kept == 0) {
        GTEST_SKIP() << "no kept solution in this area yet";
    }
}

// Areas count from zero in code and from one in test names, so parameter 0 becomes Area1.
std::string areaName(const ::testing::TestParamInfo<stage::Area>& area)
{
    return "Area" + std::to_string(area.param + 1);
}

// Range leaves out its end, so the last parameter is AREA_COUNT - 1.
INSTANTIATE_TEST_SUITE_P(StoryAreas, AreaSolutionsTest, ::testing::Range<stage::Area>(0, AreaSelector::AREA_COUNT),
                         areaName);

TEST_F(StageSolutionReplayTest, ASolutionWithABadLineFailsNamingTheFileAndLine)
{
    const std::filesystem::path file = scratchPathForTest("solutions") / "stage_001.input";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "# stage 1\n31 down 0 100 300\n32 mvoe 0 120 300\n";
    const ::testing::AssertionResult result = replayClears(1, file);
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find(file.string() + ": line 3:"), std::string::npos)
        << result.message();
}

} // namespace
