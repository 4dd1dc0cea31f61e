// Runs the game program twice over one data folder: the second run plays on the
// save the first one left.
#include "tests/support/ScratchPath.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Frames of tests/app/road/first-clear.txt: stage 1 is cleared and its coins are paid.
constexpr unsigned int COINS_FRAME = 1140;

// Nodes of the class in a dumped node tree.
int countOf(const rapidjson::Value& node, const std::string& className)
{
    // Counts the node itself, then adds the counts of its children's subtrees. Every node must
    // carry a "class" string and a "children" array, empty on a leaf.
    int found = node["class"].GetString() == className ? 1 : 0;
    for (const auto& child : node["children"].GetArray()) {
        found += countOf(child, className);
    }
    return found;
}

// Fixture that starts the real program as a child process; runs within one test share its data
// folder, and that folder is the only thing one run passes to the next.
class SaveAcrossRunsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Wiped before the test rather than after it: a save left from an earlier execution would
        // make the "new player" run find its clear already paid.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }

    // Runs the program headless over the data folder; fails the test with its output when it fails.
    void runProgram(const std::string& arguments) const
    {
        // The shell sends stderr into the same pipe, so a failure message carries both streams.
        const std::string command = std::string(PLINKORA_RESOURCE_ROOT) + "/plinkora --headless --offline --data " +
            dataFolder().string() + " " + arguments + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        std::array<char, 4096> buffer {};
        std::size_t read = 0;
        // Drained to the end before pclose, since a child writing into a full pipe would block.
        while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
            output.append(buffer.data(), read);
        }
        // pclose gives the child's wait status, which is 0 only for a normal exit with code 0.
        ASSERT_EQ(pclose(pipe), 0) << output;
    }

    // Plays the stage-1 clear to its coins; the frame's node tree, parsed.
    void playFirstClear(const std::string& runName, rapidjson::Document* tree)
    {
        // Named by the run, so the second run's tree can't be mistaken for the first's.
        const std::filesystem::path treeFile = folder / (runName + ".json");
        // The tree is dumped at frame 1140, which is also the number of frames asked for. The
        // wrapper is needed because a fatal failure inside runProgram returns only from
        // runProgram.
        ASSERT_NO_FATAL_FAILURE(runProgram("--frames " + std::to_string(COINS_FRAME) + " --input " +
                                           PLINKORA_SOURCE_DIR + "/tests/app/road/first-clear.txt --dump-tree " +
                                           std::to_string(COINS_FRAME) + ":" + treeFile.string()));
        // Parse copies the strings into the document, so the temporary text may go away
        // afterwards.
        tree->Parse(readText(treeFile).c_str());
        // A tree file that was never written reads as empty text, which is a parse error and stops
        // here.
        ASSERT_TRUE(!tree->HasParseError() && tree->IsObject() && tree->HasMember("scene")) << runName;
        ASSERT_STREQ((*tree)["scene"]["class"].GetString(), "GameResultScene") << runName;
    }

    static std::string readText(const std::filesystem::path& path)
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path dataFolder() const { return folder / "data"; }

    // Set when the fixture is constructed, so it is ready before SetUp uses it.
    const std::filesystem::path folder = scratchPathForTest("save_across_runs");
};

TEST_F(SaveAcrossRunsTest, TheSecondRunKnowsTheFirstClearWasPaid)
{
    rapidjson::Document first;
    ASSERT_NO_FATAL_FAILURE(playFirstClear("first", &first));
    EXPECT_EQ(countOf(first["scene"], "SlideInCoinBox"), 1) << "a new player is paid for the first clear";
    const std::filesystem::path save = dataFolder() / "saved_games" / "user_data_key";
    ASSERT_TRUE(std::filesystem::exists(save));
    EXPECT_GT(std::filesystem::file_size(save), 0u);

    rapidjson::Document second;
    ASSERT_NO_FATAL_FAILURE(playFirstClear("second", &second));
    // The input is the same as in the first run, so only the data folder can account for the
    // missing coin box.
    EXPECT_EQ(countOf(second["scene"], "SlideInCoinBox"), 0) << "the restored save already holds the clear";
    EXPECT_EQ(countOf(second["scene"], "CoinDropLayer"), 0);
}

TEST_F(SaveAcrossRunsTest, SettingsFileSavedGamesReplaceTheStoredOnes)
{
    const std::filesystem::path games = dataFolder() / "saved_games";
    std::filesystem::create_directories(games);
    // The temporary stream closes at the end of the statement, so the slot is on disk before the
    // program starts.
    std::ofstream(games / "scripted_slot") << "stored";
    std::ofstream(games / "kept_slot") << "kept";
    const std::filesystem::path settings = folder / "platform.json";
    std::ofstream(settings) << R"({"game_services": {"saved_data": {"scripted_slot": "from settings"}}})";

    ASSERT_NO_FATAL_FAILURE(runProgram("--frames 10 --platform " + settings.string()));
    EXPECT_EQ(readText(games / "scripted_slot"), "from settings");
    // A slot the settings don't name keeps its content: they replace slot by slot, not the whole
    // folder.
    EXPECT_EQ(readText(games / "kept_slot"), "kept");
}

} // namespace
