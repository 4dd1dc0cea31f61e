/*
 * Saves texts through the one-path and the folder-and-name forms and reads the files back from
 * disk. Relative paths resolve against the writable path, which the fixture points at an emptied
 * folder named after the running test.
 */
#include "core/FileUtils.h"
#include "platform/storage/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using zf::core::FileUtils;

namespace {
// Binary mode keeps line feeds as they were written; a file that cannot be opened reads as an
// empty string.
std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CoreFileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _root = fs::path(PLINKORA_TEST_OUTPUT_DIR) / "core-file-utils" /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run left behind, so a file found later was written by this run.
        fs::remove_all(_root);
        fs::create_directories(_root);
        platform::FileUtils::getInstance()->setWritablePath(_root.string() + "/");
    }

    fs::path _root;
};
} // namespace

TEST_F(CoreFileUtilsTest, SaveAppendsALineFeedAndReplacesTheOldContent)
{
    EXPECT_TRUE(FileUtils::save("empty.txt", ""));
    EXPECT_EQ(readAll(_root / "empty.txt"), "\n");
    EXPECT_TRUE(FileUtils::save("twice.txt", "first, longer content"));
    // The second text is shorter than the first, so any old content left behind would show up
    // after it.
    EXPECT_TRUE(FileUtils::save("twice.txt", "second"));
    EXPECT_EQ(readAll(_root / "twice.txt"), "second\n");
}

TEST_F(CoreFileUtilsTest, FolderFormCreatesParentsAndJoinsWithASlash)
{
    EXPECT_TRUE(FileUtils::save("Resources/lang/", "language_codes.txt", "en"));
    EXPECT_EQ(readAll(_root / "Resources/lang/language_codes.txt"), "en\n");
    // Without a trailing slash on the folder the separator must be added, otherwise the name would
    // run into it.
    EXPECT_TRUE(FileUtils::save("cache", "a.txt", "x"));
    EXPECT_EQ(readAll(_root / "cache/a.txt"), "x\n");
}

TEST_F(CoreFileUtilsTest, AbsolutePathsAreUsedAsTheyAreAndFailuresReportFalse)
{
    fs::path absolute = _root / "elsewhere.txt";
    EXPECT_TRUE(FileUtils::save(absolute.string(), "abs"));
    EXPECT_EQ(readAll(absolute), "abs\n");
    // The one-path form creates no folders, so a missing parent makes it fail.
    EXPECT_FALSE(FileUtils::save("missing-folder/file.txt", "lost"));
    EXPECT_FALSE(fs::exists(_root / "missing-folder"));

    // The temporary stream closes at the end of the statement, leaving a regular file where the
    // next call needs a folder.
    std::ofstream(_root / "plain-file") << "x";
    EXPECT_FALSE(FileUtils::save("plain-file/", "inside.txt", "lost"));
}
