/*
 * Checks how file names are resolved to paths and how files and folders are read, written and
 * created. FileUtils is a shared instance, so the fixture points it at a scratch folder with no
 * search paths and puts the earlier settings back afterwards. Most tests lay out real files there
 * and compare the answers with the paths expected under that root. The later ones check that a
 * remembered answer is dropped when settings or files change.
 */
#include "platform/storage/FileUtils.h"

#include "tests/platform/storage/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using platform::FileUtils;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both settings are saved before they are replaced, because TearDown() restores them from
        // here for whatever uses the shared instance next.
        _savedRoot = files->getResourceRoot();
        _savedSearchPaths = files->getSearchPaths();
        files->setResourceRoot(root.path());
        files->setSearchPaths({});
    }

    void TearDown() override
    {
        files->setResourceRoot(_savedRoot);
        files->setSearchPaths(_savedSearchPaths);
    }

    FileUtils* files = FileUtils::getInstance();
    ScratchFolder root {"FileUtilsTest"};

private:
    std::string _savedRoot;
    std::vector<std::string> _savedSearchPaths;
};

TEST_F(FileUtilsTest, ResolvesNamesAgainstTheResourceRoot)
{
    root.write("res/physics/ball.plist", "x");
    root.write("certificate/server.crt", "x");
    root.write("res/..hidden", "x");

    // A leading "assets/" is dropped when the file is found without it. An absolute path comes
    // back as it is, even if nothing exists there. A name with a ".." segment is refused even
    // where it would lead to an existing file, and a folder does not count as a file.
    struct Case {
        std::string name;
        std::string expected;
    } cases[] = {
        {"res/physics/ball.plist", root.file("res/physics/ball.plist")},
        {"assets/certificate/server.crt", root.file("certificate/server.crt")},
        {"assets/missing.crt", ""},
        {"certificate/missing.crt", ""},
        {"res/..hidden", root.file("res/..hidden")},
        {"/no/such/absolute/file", "/no/such/absolute/file"},
        {"res/../res/physics/ball.plist", ""},
        {"assets/../certificate/server.crt", ""},
        {"..", ""},
        {"/tmp/../etc/passwd", ""},
        {"res/physics", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files->fullPathForFilename(c.name), c.expected) << c.name;
    }
    EXPECT_TRUE(files->isFileExist("res/physics/ball.plist"));
    EXPECT_FALSE(files->isFileExist("res/physics"));
    EXPECT_FALSE(files->isFileExist("res/../res/physics/ball.plist"));
}

// A segment is what stands between slashes, and it counts only if it is exactly two dots. Names
// such as "..a", "b.." or "..." are ordinary, so a plain search for two dots in the text would
// refuse too much.
TEST(FileUtilsParentSegment, OnlyAWholeDotDotSegmentCounts)
{
    const struct {
        const char* path;
        bool parent;
    } cases[] = {
        {"..", true},   {"../a", true},   {"a/..", true},     {"a/../b", true},   {"a/.../../b", true}, {"", false},
        {"...", false}, {"a/...", false}, {"..a/b..", false}, {"a/.b/c.", false}, {"a..b/..c", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileUtils::hasParentSegment(c.path), c.parent) << c.path;
    }
}

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder)
{
    root.write("hd/dup.txt", "hd");
    root.write("sd/dup.txt", "sd");
    root.write("sd/only-sd.txt", "sd");
    ScratchFolder elsewhere("FileUtilsTest-elsewhere");
    elsewhere.write("far.txt", "far");

    // Relative search paths lie under the resource root, with or without a trailing slash. The
    // folder added next is absolute and comes last, so it is reached only for names the first two
    // do not have.
    files->setSearchPaths({"hd", "sd/"});
    files->addSearchPath(elsewhere.path());

    EXPECT_EQ(files->fullPathForFilename("dup.txt"), root.file("hd/dup.txt"));
    EXPECT_EQ(files->fullPathForFilename("only-sd.txt"), root.file("sd/only-sd.txt"));
    EXPECT_EQ(files->fullPathForFilename("far.txt"), elsewhere.file("far.txt"));
    EXPECT_EQ(files->getStringFromFile("far.txt"), "far");
}

TEST_F(FileUtilsTest, WritesAndReadsBytesExactly)
{
    // The explicit length is needed because the text contains a zero byte, at which construction
    // from a plain C string would stop.
    const std::string content("a\0b\r\n\xff\xfe end\n", 13);
    const std::string path = root.file("bytes.bin");

    // The longer text goes in first, so that a write which failed to replace the whole file would
    // leave a visible remainder.
    ASSERT_TRUE(files->writeStringToFile("old content that is longer", path));
    ASSERT_TRUE(files->writeStringToFile(content, path));
    EXPECT_EQ(files->getStringFromFile(path), content);
    EXPECT_EQ(files->getDataFromFile(path), std::vector<std::uint8_t>(content.begin(), content.end()));

    ASSERT_TRUE(files->writeCacheFile({'c', '\0', 'd'}, path));
    EXPECT_EQ(files->getStringFromFile(path), std::string("c\0d", 3));

    // Writing no bytes is a valid write: it must succeed and leave an existing file of length
    // zero.
    ASSERT_TRUE(files->writeDataToFile({}, path));
    EXPECT_TRUE(files->isFileExist(path));
    EXPECT_EQ(files->getStringFromFile(path), "");

    // Only the written file remains: no temporary left behind.
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root.path())) {
        EXPECT_EQ(entry.path().filename(), "bytes.bin");
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

TEST_F(FileUtilsTest, RefusesBadWritesAndReadsNothingFromMissingFiles)
{
    // Writing does not create missing folders; the caller has to do that first.
    EXPECT_FALSE(files->writeStringToFile("x", root.file("no/such/folder/file.txt")));
    EXPECT_FALSE(files->writeStringToFile("x", root.file("sub/../escape.txt")));
    EXPECT_FALSE(files->writeStringToFile("x", root.path()));
    EXPECT_FALSE(files->writeCacheFile({'x'}, root.file("sub/../escape.txt")));
    // This is where the refused paths would end up if "sub/.." were collapsed instead of rejected.
    EXPECT_FALSE(std::filesystem::exists(root.file("escape.txt")));

    EXPECT_EQ(files->getStringFromFile(root.file("missing.txt")), "");
    EXPECT_TRUE(files->getDataFromFile("missing.txt").empty());
    // Reading a folder behaves like reading a missing file: the result is empty and nothing is
    // thrown.
    EXPECT_EQ(files->getStringFromFile(root.path()), "");
}

TEST_F(FileUtilsTest, CreatesFoldersRecursivelyAndAcceptsExistingOnes)
{
    const std::string deep = root.file("a/b/c");
    EXPECT_TRUE(files->createDirectory(deep));
    EXPECT_TRUE(files->isDirectoryExist(deep));
    // An existing folder counts as success, also with a trailing slash, so callers need not check
    // first.
    EXPECT_TRUE(files->createDirectory(deep + "/"));
    EXPECT_FALSE(files->createDirectory(root.file("a/../d")));

    root.write("plain", "x");
    // An existing file is not accepted in place of a folder, neither as the target itself nor as a
    // parent on the way to it.
    EXPECT_FALSE(files->createDirectory(root.file("plain")));
    EXPECT_FALSE(files->createDirectory(root.file("plain/below")));
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndExists)
{
    const std::string saved = files->getWritablePath();
    // Setting the path creates the folder, including its parents, and adds the closing slash, so a
    // file name can be appended directly.
    files->setWritablePath(root.file("user/data"));
    EXPECT_EQ(files->getWritablePath(), root.file("user/data/"));
    EXPECT_TRUE(files->isDirectoryExist(root.file("user/data")));
    root.write("user/data/save.txt", "x");
    EXPECT_EQ(files->fullPathForFilename("save.txt"), "") << "the writable path is not searched";
    // The fixture does not save the writable path, so this test has to put it back itself.
    files->setWritablePath(saved);
}

TEST_F(FileUtilsTest, AFoundNameIsLookedUpAgainWhenItsAnswerMayHaveChanged)
{
    ScratchFolder otherRoot("FileUtilsTest-otherRoot");
    root.write("dup.txt", "root");
    root.write("sd/dup.txt", "sd");
    otherRoot.write("dup.txt", "other");
    const std::string ahead = root.file("hd/dup.txt");
    const platform::ValueMap map {{"key", platform::Value(1)}};

    struct Case {
        const char* what;
        std::vector<std::string> searchPaths;
        std::function<void()> change;
        std::string expected;
    } cases[] = {
        {"search paths replaced", {"sd"}, [&] { files->setSearchPaths({}); }, root.file("dup.txt")},
        {"first search path added", {}, [&] { files->addSearchPath("sd"); }, root.file("sd/dup.txt")},
        {"resource root moved", {}, [&] { files->setResourceRoot(otherRoot.path()); }, otherRoot.file("dup.txt")},
        {"text written ahead", {"hd", "sd"}, [&] { files->writeStringToFile("hd", ahead); }, ahead},
        {"bytes written ahead",
         {"hd", "sd"},
         [&] {
             files->writeDataToFile({'h', 'd'}, ahead);
         },
         ahead},
        {"property list written ahead", {"hd", "sd"}, [&] { files->writeToFile(map, ahead); }, ahead},
    };
    for (const Case& c : cases) {
        // A file written by an earlier row would already be found first, so the folder is emptied.
        // It is created again because writing does not create it.
        std::filesystem::remove_all(root.file("hd"));
        std::filesystem::create_directories(root.file("hd"));
        // The root is set again for each row, since one of them moves it.
        files->setResourceRoot(root.path());
        files->setSearchPaths(c.searchPaths);
        // This first lookup gives FileUtils an answer to remember. Without it the lookup after the
        // change would prove nothing about dropping old answers.
        const std::string before = files->fullPathForFilename("dup.txt");
        ASSERT_NE(before, "") << c.what;
        // If the answer were already the expected one, the row would pass without the change
        // having any effect.
        ASSERT_NE(before, c.expected) << c.what;
        c.change();
        EXPECT_EQ(files->fullPathForFilename("dup.txt"), c.expected) << c.what;
        EXPECT_EQ(files->getStringFromFile("dup.txt"), files->getStringFromFile(c.expected)) << c.what;
    }
}

TEST_F(FileUtilsTest, AMissingNameIsFoundOnceTheFileAppears)
{
    for (const std::string name : {"late.txt", "assets/late.txt"}) {
        // The previous round left the file in place, and both names lead to it, so it must be gone
        // before the name can be missing again.
        std::filesystem::remove(root.file("late.txt"));
        EXPECT_EQ(files->fullPathForFilename(name), "") << name;
        EXPECT_FALSE(files->isFileExist(name)) << name;
        // Written behind FileUtils' back: a name that was not found is not remembered.
        root.write("late.txt", "late");
        EXPECT_EQ(files->fullPathForFilename(name), root.file("late.txt")) << name;
        EXPECT_EQ(files->getStringFromFile(name), "late") << name;
    }
}

} // namespace
