/*
 * Runs the built program as a separate process through the shell and judges it by its exit status
 * and the files it leaves. The first run must succeed before the others mean anything, since a
 * later case reuses its screenshot. The icon test loads an image from the folder the program was
 * built in.
 */
#include "platform/desktop/WindowView.h"
#include "platform/render/Image.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Runs the built program headless with the arguments; its exit status.
int runProgram(const std::string& arguments)
{
    std::string command = std::string("'") + PLINKORA_PROGRAM + "' " + arguments + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    // A program ended by a signal has no exit status of its own, so -1 stands for it and matches
    // none of the expected values.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(PlinkoraProgram, RunsHeadlessWithOutputsAndReportsBadArguments)
{
    std::filesystem::path folder = std::filesystem::path(PLINKORA_TEST_OUTPUT_DIR) / "program";
    // Clears what an earlier run left, so a file found below was written by this one.
    std::filesystem::remove_all(folder);
    const std::string shot = (folder / "shot.png").string();
    const std::string tree = (folder / "tree.json").string();
    ASSERT_EQ(runProgram("--headless --frames 3 --screenshot 3:'" + shot + "' --dump-tree 2:'" + tree + "' --data '" +
                         (folder / "data").string() + "'"),
              0);
    EXPECT_TRUE(std::filesystem::exists(shot));
    std::ifstream file(tree);
    std::stringstream text;
    text << file.rdbuf();
    rapidjson::Document dump;
    ASSERT_FALSE(dump.Parse(text.str().c_str()).HasParseError()) << text.str();
    ASSERT_TRUE(dump["scene"].IsObject()) << "a scene is running by frame 2";
    EXPECT_TRUE(dump["scene"]["class"].IsString());

    EXPECT_EQ(runProgram("--help"), 0);
    // An option without its value is a usage error and gives 2; input or data that cannot be used
    // gives 1.
    EXPECT_EQ(runProgram("--headless --frames"), 2);
    EXPECT_EQ(runProgram("--headless --frames 2 --input '" + (folder / "missing.txt").string() + "'"), 1);
    EXPECT_EQ(runProgram("--headless --frames 2 --input '" + folder.string() + "'"), 1);
    // Progress that cannot be kept: the data folder is a file.
    EXPECT_EQ(runProgram("--headless --frames 2 --data '" + shot + "'"), 1);
}

TEST(PlinkoraProgram, FindsTheWindowIconAmongItsResources)
{
    const std::filesystem::path buildFolder = std::filesystem::path(PLINKORA_PROGRAM).parent_path();
    auto* icon = new platform::Image();
    EXPECT_TRUE(icon->initWithImageFile((buildFolder / platform::WindowView::ICON_FILE).string()));
    EXPECT_EQ(icon->getWidth(), 64);
    EXPECT_EQ(icon->getHeight(), 64);
    icon->release();
}
