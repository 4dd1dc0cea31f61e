#include "tests/platform/bridge/StandInFixture.h"

#include "platform/bridge/JavaBridge.h"
#include "tests/support/ScratchPath.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

using namespace platform;

namespace {

constexpr const char* SERVICES = "jp/co/zofarin/libzfcore/google/GooglePlayGameServicesUtils";
constexpr const char* SAVE_SIGNATURE = "(Ljava/lang/String;Ljava/nio/ByteBuffer;Z)V";

class GameServicesStorageTest : public StandInFixture {
protected:
    GameServicesStorageTest()
    {
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
        // The log is one instance shared by the whole process, and some tests expect no
        // GameServices line at all, so lines of earlier tests have to go.
        AndroidLog::getInstance().clear();
    }

    static void saveData(const std::string& name, const std::string& bytes)
    {
        // Pointer and length are passed separately, so NUL bytes and empty saves go through
        // unchanged.
        JavaBridge::callStaticVoidMethod(SERVICES, "saveData", SAVE_SIGNATURE, name,
                                         std::pair<const char*, int> {bytes.data(), static_cast<int>(bytes.size())},
                                         true);
    }

    // What a stand-in made afresh over the folder holds.
    static std::optional<std::string> reloaded(const std::filesystem::path& folder, const std::string& name)
    {
        // This instance has seen none of the saves, so whatever it returns was read from the
        // files. An empty optional means that no file held that name.
        JavaStandIns fresh;
        fresh.gameServices().setStorageFolder(folder.string());
        return fresh.gameServices().getSavedData(name);
    }

    static std::string readFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static bool logged(const std::string& part)
    {
        for (const AndroidLog::Line& line : AndroidLog::getInstance().getLines()) {
            if (line.tag == "GameServices" && line.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    const std::filesystem::path scratch = scratchPathForTest("game_services_storage");
    // Built from scratch, so it has to stay declared after it: members are initialised in order of
    // declaration.
    const std::filesystem::path folder = scratch / "saved_games";
};

TEST_F(GameServicesStorageTest, SavedGamesOutliveTheStandIn)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* fileName;
    };
    // A leading dot becomes %2E, so no name turns into "..", or into a hidden file; later dots
    // stay. For "../escape" that gives %2E, then ".", then %2F for the slash. The percent sign
    // itself becomes %25, which keeps the encoding reversible, and bytes outside ASCII are escaped
    // one by one.
    const Case cases[] = {
        {"user_data_key", std::string("base64\0\xff\x80text\n", 12), "user_data_key"},
        {"empty", "", "empty"},
        {"../escape", "up", "%2E.%2Fescape"},
        {"..", "dots", "%2E."},
        {".hidden", "h", "%2Ehidden"},
        {"a/b c%", "slash", "a%2Fb%20c%25"},
        {"\xe3\x81\x82", "kana", "%E3%81%82"},
    };
    standIns.gameServices().setStorageFolder(folder.string());
    for (const Case& c : cases) {
        saveData(c.name, c.bytes);
    }
    // Through the scripting API too.
    standIns.gameServices().setSavedData("scripted", "set");

    // A second loop, after all the saves, so that two names sharing one file would show up as
    // wrong bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameServicesStandIn::fileNameOf(c.name), c.fileName);
        // Reads the raw file too, which shows that the bytes are stored as they are, with no
        // header or text conversion.
        EXPECT_EQ(readFile(folder / c.fileName), c.bytes);
        EXPECT_EQ(reloaded(folder, c.name), c.bytes);
    }
    EXPECT_EQ(reloaded(folder, "scripted"), "set");
    // Nothing was written beside the folder, and no temporary file stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch), std::filesystem::directory_iterator()), 1);
    // Seven cases plus "scripted" make eight files. A leftover temporary file would raise the
    // count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()),
              static_cast<long>(std::size(cases)) + 1);
    EXPECT_FALSE(logged(""));
}

TEST_F(GameServicesStorageTest, ASecondSaveReplacesTheFileAndRemoveDataDeletesIt)
{
    standIns.gameServices().setStorageFolder(folder.string());
    saveData("slot", "first, longer text");
    // Shorter than the first save, so bytes left over from the longer text would show in the file.
    saveData("slot", "second");
    EXPECT_EQ(readFile(folder / "slot"), "second");
    EXPECT_EQ(reloaded(folder, "slot"), "second");

    JavaBridge::callStaticVoidMethod(SERVICES, "removeData", "(Ljava/lang/String;)V", "slot");
    EXPECT_FALSE(std::filesystem::exists(folder / "slot"));
    EXPECT_EQ(reloaded(folder, "slot"), std::nullopt);
    // Removing a game that has no file is not an error.
    JavaBridge::callStaticVoidMethod(SERVICES, "removeData", "(Ljava/lang/String;)V", "never_saved");
    EXPECT_FALSE(logged(""));
}

TEST_F(GameServicesStorageTest, FilesThatAreNotSavedGamesAreSkipped)
{
    // The folder is filled before setStorageFolder, which is when existing files are loaded.
    std::filesystem::create_directories(folder / "a_folder");
    std::ofstream(folder / "good") << "kept";
    // Not what any name encodes to: a bad escape, a lower-case escape, an escaped letter.
    for (const char* fileName : {"bad%zz", "lower%2f", "%41", "space here"}) {
        std::ofstream(folder / fileName) << "x";
    }
    standIns.gameServices().setStorageFolder(folder.string());

    EXPECT_EQ(standIns.gameServices().getSavedData("good"), "kept");
    // "%41" would decode to "A", yet "A" is stored under its own letter, so the file is not one
    // that the encoding produces. Accepting it would allow two files for one game, which is why
    // the lookup here uses the decoded name.
    for (const char* name : {"a_folder", "bad%zz", "A", "space here"}) {
        EXPECT_EQ(standIns.gameServices().getSavedData(name), std::nullopt) << name;
    }
    // Skipped entries are logged under the name they have on disk, so the line to look for is
    // "%41" and not "A".
    EXPECT_TRUE(logged("a_folder"));
    EXPECT_TRUE(logged("bad%zz"));
    EXPECT_TRUE(logged("%41"));
}

TEST_F(GameServicesStorageTest, TemporaryFilesOfInterruptedWritesAreIgnoredAndRemoved)
{
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "user_data_key") << "kept";
    // A write killed between open and rename, one of a process still running, and a
    // game whose name only looks alike.
    const std::string running = ".tmp" + std::to_string(getpid()) + "_0";
    // The number is far above the process ids Linux hands out, so no running process can own this
    // file.
    std::ofstream(folder / "user_data_key.tmp999999999_3") << "half";
    std::ofstream(folder / ("user_data_key" + running)) << "busy";
    // No digits follow ".tmp" here, so the name does not fit the pattern and counts as an ordinary
    // saved game.
    std::ofstream(folder / "user_data_key.tmpx_1") << "game";
    standIns.gameServices().setStorageFolder(folder.string());

    EXPECT_EQ(standIns.gameServices().getSavedData("user_data_key"), "kept");
    // Neither temporary file is loaded as a game, but only the one without a living owner is
    // deleted.
    EXPECT_EQ(standIns.gameServices().getSavedData("user_data_key.tmp999999999_3"), std::nullopt);
    EXPECT_EQ(standIns.gameServices().getSavedData("user_data_key" + running), std::nullopt);
    EXPECT_EQ(standIns.gameServices().getSavedData("user_data_key.tmpx_1"), "game");
    EXPECT_FALSE(std::filesystem::exists(folder / "user_data_key.tmp999999999_3"));
    EXPECT_TRUE(std::filesystem::exists(folder / ("user_data_key" + running))) << "a live write is left alone";
}

TEST_F(GameServicesStorageTest, AFailedWriteKeepsTheGameInMemory)
{
    // The folder cannot be made: a file stands where its parent should be.
    std::ofstream(scratch / "blocked") << "file";
    standIns.gameServices().setStorageFolder((scratch / "blocked" / "saved_games").string());
    // The write fails because a directory cannot be created below a regular file. The bytes stay
    // in memory, where both the getter and the bridge's loadData still find them.
    saveData("slot", "bytes");
    EXPECT_EQ(standIns.gameServices().getSavedData("slot"), "bytes");
    const auto loaded =
        JavaBridge::callStaticBytesMethod(SERVICES, "loadData", "(Ljava/lang/String;)Ljava/nio/ByteBuffer;", "slot");
    EXPECT_EQ(std::string(loaded.first, static_cast<std::size_t>(loaded.second)), "bytes");
    EXPECT_TRUE(logged("cannot write the saved game"));

    // Removal works as well for a game that never reached the disk.
    JavaBridge::callStaticVoidMethod(SERVICES, "removeData", "(Ljava/lang/String;)V", "slot");
    EXPECT_EQ(standIns.gameServices().getSavedData("slot"), std::nullopt);
}

// The write failure is injected: a file stands where the folder's parent should be, and
// removing it is the space coming back.
TEST_F(GameServicesStorageTest, AFailedWriteIsReportedAndItsNewestBytesWrittenOnceTheFolderTakesThem)
{
    int failures = 0;
    // Counts the reports. Both saves fail, so the hook runs once for each of them.
    standIns.hooks().savingFailed = [&failures] { ++failures; };
    const std::filesystem::path blocked = scratch / "blocked";
    const std::filesystem::path unwritable = blocked / "saved_games";
    std::ofstream(blocked) << "file";
    standIns.gameServices().setStorageFolder(unwritable.string());
    saveData("slot", "first");
    saveData("slot", "newest");
    EXPECT_EQ(failures, 2) << "every change that fails is reported";
    // Moves the clock by exactly one retry interval, so a retry is due while the folder is still
    // blocked. Waiting for the Java thread lets it finish before the disk is checked.
    standIns.advanceTime(GameServicesStandIn::WRITE_RETRY_SECONDS);
    standIns.waitForJavaThread();
    EXPECT_FALSE(std::filesystem::exists(unwritable / "slot"));

    // Only the obstacle is removed; nothing is saved again. The next retry creates the folder and
    // writes by itself.
    std::filesystem::remove(blocked);
    standIns.advanceTime(GameServicesStandIn::WRITE_RETRY_SECONDS);
    standIns.waitForJavaThread();
    // Only the latest bytes are kept for the retry, so "first" never reaches the disk.
    EXPECT_EQ(readFile(unwritable / "slot"), "newest");
    EXPECT_EQ(reloaded(unwritable, "slot"), "newest");
    EXPECT_EQ(failures, 2) << "retries report nothing";
}

TEST_F(GameServicesStorageTest, AnUnwrittenGameIsWrittenByTheNextSaveOrAtTheEnd)
{
    const std::filesystem::path blocked = scratch / "blocked";
    const std::filesystem::path unwritable = blocked / "saved_games";
    std::ofstream(blocked) << "file";
    standIns.gameServices().setStorageFolder(unwritable.string());
    saveData("slot", "bytes");
    std::filesystem::remove(blocked);
    // Saving another game also writes the pending one. The clock has not moved, so this is not the
    // timed retry.
    saveData("other", "x");
    EXPECT_EQ(readFile(unwritable / "slot"), "bytes");

    // The path is a directory with files by now, which a plain remove() would not delete. It is
    // then blocked again for the second half.
    std::filesystem::remove_all(blocked);
    std::ofstream(blocked) << "file";
    {
        JavaStandIns ending;
        ending.gameServices().setStorageFolder(unwritable.string());
        ending.gameServices().setSavedData("slot", "last");
        // The save above failed, and the path becomes free just before the closing brace. The
        // destructor of ending is thus the last chance to write the game, and the check below
        // shows that it does.
        std::filesystem::remove(blocked);
    }
    EXPECT_EQ(readFile(unwritable / "slot"), "last");
}

TEST_F(GameServicesStorageTest, AGameWithoutANameStaysInMemory)
{
    standIns.gameServices().setStorageFolder(folder.string());
    saveData("", "nameless");
    EXPECT_EQ(standIns.gameServices().getSavedData(""), "nameless");
    EXPECT_TRUE(logged("without a name"));
    // Setting a storage folder does not create it, and neither does a game that cannot be given a
    // file name.
    EXPECT_FALSE(std::filesystem::exists(scratch / "saved_games"));
}

TEST_F(GameServicesStorageTest, WithoutAFolderNothingIsWritten)
{
    // Looks in the working directory as well, where a save with an empty folder path would end up.
    const std::filesystem::path before = std::filesystem::current_path();
    saveData("slot", "bytes");
    EXPECT_EQ(standIns.gameServices().getSavedData("slot"), "bytes");
    EXPECT_FALSE(std::filesystem::exists(before / "slot"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch), std::filesystem::directory_iterator()), 0);
}

} // namespace
