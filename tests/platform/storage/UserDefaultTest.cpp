/*
 * Tests a key-value settings store that keeps its values in a property-list file. The usual
 * pattern is to set values on a store, flush, and open a second store on the same path, so that
 * what is checked came from the file and not from memory. Other tests cover damaged files, which
 * are set aside as backups, the shared instance, two threads working on one store, and a process
 * killed while it writes. Each test works in a scratch folder of its own.
 */
#include "platform/storage/UserDefault.h"

#include "platform/storage/FileUtils.h"
#include "platform/storage/FileVersion.h"
#include "platform/storage/PropertyList.h"

#include "tests/platform/storage/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <limits>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using platform::FileUtils;
using platform::FileVersion;
using platform::PropertyList;
using platform::UserDefault;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    // The current test info is null when no test is running; gtest builds the fixture after making
    // its test current, so the name is available here.
    ScratchFolder folder {::testing::UnitTest::GetInstance()->current_test_info()->name()};
    // Must stay declared after folder: members are initialised in declaration order, and the path
    // is built from the folder.
    std::string path = folder.file(UserDefault::kFileName);
};

TEST_F(UserDefaultTest, TypedValuesSurviveAFlushAndReload)
{
    // Zero bytes at both ends, bytes that are not valid UTF-8 and an equals sign would expose a
    // blob handled as a C string or as plain text.
    const std::vector<std::uint8_t> blob {0, 1, 2, 0xff, 0xfe, '=', 0};
    {
        UserDefault store(path);
        store.setBoolForKey("bgm_enabled", true);
        store.setBoolForKey("se_enabled", false);
        store.setIntegerForKey("last_launch_time", std::numeric_limits<int>::min());
        store.setIntegerForKey("language_in_app", 22);
        store.setFloatForKey("zf_core_bgm_volume", 0.1f);
        store.setDoubleForKey("double", 1.0 / 3.0);
        store.setStringForKey("url_launch_stage_id", "a&b <c> \"d\"");
        store.setStringForKey("empty", "");
        store.setDataForKey("blob", blob);
        store.setDataForKey("no_bytes", {});
        ASSERT_TRUE(store.flush());
    }
    UserDefault store(path);
    EXPECT_TRUE(store.getBoolForKey("bgm_enabled"));
    // The default is the opposite of the stored value, so a lost key would show. The empty string
    // and the empty blob below are read with telling defaults for the same reason.
    EXPECT_FALSE(store.getBoolForKey("se_enabled", true));
    EXPECT_EQ(store.getIntegerForKey("last_launch_time"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.getIntegerForKey("language_in_app"), 22);
    // Compared exactly, here and for the double below: the file has to carry enough digits to
    // restore the same value.
    EXPECT_EQ(store.getFloatForKey("zf_core_bgm_volume"), 0.1f);
    EXPECT_EQ(store.getDoubleForKey("double"), 1.0 / 3.0);
    EXPECT_EQ(store.getStringForKey("url_launch_stage_id"), "a&b <c> \"d\"");
    EXPECT_EQ(store.getStringForKey("empty", "default"), "");
    EXPECT_EQ(store.getDataForKey("blob"), blob);
    EXPECT_TRUE(store.getDataForKey("no_bytes", {9}).empty());
}

TEST_F(UserDefaultTest, MissingOrUnparsableValuesReadAsTheDefault)
{
    UserDefault store(path);
    store.setStringForKey("text", "12abc");
    store.setStringForKey("too_big", "4294967296");
    store.setStringForKey("blank", "");
    store.setStringForKey("bad_base64", "abc");
    store.setIntegerForKey("one", 1);

    EXPECT_EQ(store.getIntegerForKey("missing", 7), 7);
    // The whole text has to be a number; the leading 12 of "12abc" is not enough.
    EXPECT_EQ(store.getIntegerForKey("text", 7), 7);
    // 4294967296 is 2^32 and would become 0 if cut to 32 bits. Getting 7 shows that it is rejected
    // instead of wrapped.
    EXPECT_EQ(store.getIntegerForKey("too_big", 7), 7);
    EXPECT_EQ(store.getIntegerForKey("blank", 7), 7);
    EXPECT_EQ(store.getFloatForKey("text", 2.5f), 2.5f);
    EXPECT_EQ(store.getDoubleForKey("blank", 2.5), 2.5);
    // Asked with both defaults, so that neither turning 1 into true nor a fixed answer could pass.
    EXPECT_TRUE(store.getBoolForKey("one", true)) << "an integer is not a bool";
    EXPECT_FALSE(store.getBoolForKey("one", false));
    // Three characters do not fill a base64 group of four, so decoding fails and the default blob
    // comes back.
    EXPECT_EQ(store.getDataForKey("bad_base64", {9}), std::vector<std::uint8_t> {9});
    EXPECT_EQ(store.getStringForKey("missing", "zz"), "zz");
    EXPECT_EQ(store.getStringForKey("missing"), "");
}

TEST_F(UserDefaultTest, OnlyFlushedValuesReachTheFile)
{
    UserDefault store(path);
    store.setIntegerForKey("flushed", 1);
    ASSERT_TRUE(store.flush());
    store.setIntegerForKey("unflushed", 2);
    EXPECT_EQ(store.getIntegerForKey("unflushed"), 2) << "readable right after the set";

    // Each temporary store loads the file afresh while the first store still holds its unflushed
    // value in memory.
    EXPECT_EQ(UserDefault(path).getIntegerForKey("flushed"), 1);
    EXPECT_EQ(UserDefault(path).getIntegerForKey("unflushed", -1), -1);

    store.setIntegerForKey("flushed", 3);
    ASSERT_TRUE(store.flush());
    UserDefault reloaded(path);
    EXPECT_EQ(reloaded.getIntegerForKey("flushed"), 3);
    EXPECT_EQ(reloaded.getIntegerForKey("unflushed"), 2) << "earlier unflushed sets go out with the next flush";
}

TEST_F(UserDefaultTest, SettingTheValuesHeldAlreadyWritesNothing)
{
    UserDefault store(path);
    store.setBoolForKey("bgm_enabled", true);
    store.setStringForKey("url_launch_stage_id", "");
    ASSERT_TRUE(store.flush());
    const std::optional<FileVersion> written = FileVersion::of(path);
    ASSERT_TRUE(written.has_value());

    store.setBoolForKey("bgm_enabled", true);
    store.setStringForKey("url_launch_stage_id", "");
    // With nothing changed, flush still reports success, so only the file version can tell that no
    // write took place.
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(FileVersion::of(path), written) << "the same values: the file is not replaced";

    // A changed value, or a new key with the empty value, is written.
    store.setStringForKey("aws_topic_language_code", "");
    ASSERT_TRUE(store.flush());
    EXPECT_NE(FileVersion::of(path), written);
    store.setBoolForKey("bgm_enabled", false);
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(UserDefault(path).getBoolForKey("bgm_enabled", true));
}

TEST_F(UserDefaultTest, StartsFromAGivenFileOrEmptyWhenBroken)
{
    // Written by PropertyList directly and not through the store's setters, so the getters have to
    // accept integer, boolean and real entries they did not store themselves.
    folder.write("given.plist",
                 PropertyList::toXml(platform::ValueMap {
                     {"language_in_app", platform::Value(3)},
                     {"notification_enable", platform::Value(true)},
                     {"zf_core_se_volume", platform::Value(0.5)},
                 }));
    UserDefault given(folder.file("given.plist"));
    EXPECT_EQ(given.getIntegerForKey("language_in_app"), 3);
    EXPECT_TRUE(given.getBoolForKey("notification_enable"));
    // 0.5 is exact in binary, so reading the stored double as a float loses nothing.
    EXPECT_EQ(given.getFloatForKey("zf_core_se_volume"), 0.5f);

    folder.write("broken.plist", "<plist><dict><key>a</key><string>1");
    UserDefault broken(folder.file("broken.plist"));
    EXPECT_EQ(broken.getIntegerForKey("a", -1), -1);

    // Opening a store below a folder that does not exist works and values can be set; it is the
    // flush that fails.
    UserDefault unwritable(folder.file("no/such/folder/settings.plist"));
    unwritable.setIntegerForKey("a", 1);
    EXPECT_FALSE(unwritable.flush());
}

TEST_F(UserDefaultTest, UnreadableFileIsKeptBesideBeforeTheDefaultsReplaceIt)
{
    const std::string good = PropertyList::toXml(platform::ValueMap {{"language_in_app", platform::Value(3)}});
    std::string damaged = good;
    // Replaces the d of the dict tag with a control character that XML does not allow, leaving the
    // length unchanged.
    damaged[damaged.find("<dict>") + 1] = '\x01';
    std::string nested = "<plist><dict><key>a</key>";
    // The text is well formed but 100000 arrays deep. A parser that recursed once per level could
    // run out of stack, and the store is expected to treat such a file as unreadable.
    for (int i = 0; i < 100000; ++i) {
        nested += "<array>";
    }
    for (int i = 0; i < 100000; ++i) {
        nested += "</array>";
    }
    nested += "</dict></plist>";
    // The second entry is cut off halfway. The third is a file without any bytes, which counts as
    // unreadable and is backed up too, unlike a file that does not exist.
    const std::vector<std::string> unreadable = {damaged, good.substr(0, good.size() / 2), "", nested};
    for (std::size_t i = 0; i < unreadable.size(); ++i) {
        // The store opens path, so this name has to equal UserDefault::kFileName.
        folder.write("settings.plist", unreadable[i]);
        {
            UserDefault store(path);
            EXPECT_EQ(store.getIntegerForKey("language_in_app", -1), -1) << i;
            // There is no flush here: leaving the scope destroys the store, and that must write
            // the value, since the last check of the round reads 4 from the file.
            store.setIntegerForKey("language_in_app", 4);
        }
        // Backups are numbered so that a later one does not replace an earlier one: round 0
        // expects the suffix ".bak", round 1 ".1.bak" and round 3 ".3.bak".
        const std::string backup = path + (i == 0 ? "" : "." + std::to_string(i)) + ".bak";
        ASSERT_TRUE(FileUtils::getInstance()->isFileExist(backup)) << i;
        EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(backup), unreadable[i]) << i;
        EXPECT_EQ(UserDefault(path).getIntegerForKey("language_in_app"), 4) << i;
    }
    // With four unreadable files, a fifth backup would end in ".4.bak". The store opened at the
    // end of each round read a good file and must not have made one.
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(path + "." + std::to_string(unreadable.size()) + ".bak"))
        << "a readable file is not backed up";
}

TEST_F(UserDefaultTest, SharedInstanceLivesInTheWritablePathAndFlushesWhenDestroyed)
{
    FileUtils* files = FileUtils::getInstance();
    // The writable path belongs to the shared FileUtils, so it is saved here and put back at the
    // end for the tests that follow.
    const std::string savedWritablePath = files->getWritablePath();
    files->setWritablePath(folder.path());
    // Drops a shared store that may be left from before, so that the next getInstance creates one
    // under the path just set.
    UserDefault::destroyInstance();

    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->getFilePath(), path);
    EXPECT_EQ(UserDefault::getInstance(), store);
    store->setStringForKey("url_launch_stage_id", "42");
    UserDefault::destroyInstance();
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("url_launch_stage_id"), "42");

    // The store reopened by the check above goes away while the scratch path is still set, before
    // the old path returns.
    UserDefault::destroyInstance();
    files->setWritablePath(savedWritablePath);
}

TEST_F(UserDefaultTest, SharedInstanceFlushesAtOrderlyExit)
{
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child has its own copy of the process memory, so the parent's writable path and
        // shared store stay as they were and nothing has to be restored.
        FileUtils::getInstance()->setWritablePath(folder.path());
        UserDefault::getInstance()->setIntegerForKey("total_play_count", 12);
        // std::exit runs the exit handlers and static destructors, which is the orderly end under
        // test; _exit would skip them.
        std::exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A crash during the exit handlers would show here as a signal or a non-zero status.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(UserDefault(path).getIntegerForKey("total_play_count"), 12);
}

TEST_F(UserDefaultTest, WritesFromAnotherThreadAreSeenAtOnceAndFlushedWhole)
{
    UserDefault store(path);
    // Both threads set and flush on the same store without a lock of their own, so their calls can
    // overlap in any order. They use different keys, which makes the final values predictable.
    std::thread platformThread([&store] {
        for (int i = 0; i < 200; ++i) {
            store.setStringForKey("url_launch_stage_id", std::to_string(i));
            store.flush();
        }
    });
    for (int i = 0; i < 200; ++i) {
        store.setIntegerForKey("counter_" + std::to_string(i % 10), i);
        store.flush();
    }
    platformThread.join();
    EXPECT_EQ(store.getStringForKey("url_launch_stage_id"), "199");

    UserDefault reloaded(path);
    EXPECT_EQ(reloaded.getStringForKey("url_launch_stage_id"), "199");
    // The last write to counter k comes from the largest i below 200 that ends in the digit k:
    // counter_3 is set at 3, 13 and so on up to 193, which is 190 + 3.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(reloaded.getIntegerForKey("counter_" + std::to_string(i)), 190 + i);
    }
}

// A child rewrites the store with generation n in every key, reporting each
// completed flush through a pipe; it is killed while writing. The file must
// always hold one whole generation.
TEST_F(UserDefaultTest, KilledDuringWritesLeavesTheOldOrTheNewFile)
{
    // With 200 characters of padding, 400 keys make the file larger than 80000 bytes, which gives
    // the kill a chance to land in the middle of a write.
    const int keys = 400;
    const std::string padding(200, 'p');
    // Loads the file and requires each key to hold the stored generation number followed by the
    // padding. A missing key or one from another generation gives false; the number is handed out
    // in either case.
    auto readGeneration = [&](int& generation) {
        UserDefault store(path);
        generation = store.getIntegerForKey("generation", -1);
        for (int k = 0; k < keys; ++k) {
            if (store.getStringForKey("key" + std::to_string(k)) != std::to_string(generation) + padding) {
                return false;
            }
        }
        return true;
    };

    // Carried across the rounds: each child goes on at lastGeneration + 1, so the first one starts
    // with generation 0 and the numbers keep growing.
    int lastGeneration = -1;
    for (int round = 0; round < 30; ++round) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            UserDefault store(path);
            for (int generation = lastGeneration + 1;; ++generation) {
                store.setIntegerForKey("generation", generation);
                for (int k = 0; k < keys; ++k) {
                    store.setStringForKey("key" + std::to_string(k), std::to_string(generation) + padding);
                }
                store.flush();
                // Sent only after flush has returned, so a byte in the pipe stands for a completed
                // flush.
                char done = 1;
                if (write(report[1], &done, 1) != 1) {
                    // _exit ends the child without running the destructors and exit handlers
                    // copied from the test process.
                    _exit(1);
                }
            }
        }
        // With the parent's copy of the write end closed, read returns 0 if the child dies early;
        // otherwise it would block for ever.
        close(report[1]);
        // Let a varying number of flushes complete, then kill during the next one.
        const int reported = 1 + round % 4;
        char done = 0;
        for (int flushes = 0; flushes < reported; ++flushes) {
            ASSERT_EQ(read(report[0], &done, 1), 1);
        }
        // SIGKILL cannot be caught, so the child gets no chance to flush or tidy up. The waitpid
        // below makes sure it is gone before the file is read.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(report[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        int generation = -1;
        ASSERT_TRUE(readGeneration(generation)) << "round " << round << ": a broken or mixed file";
        // With lastGeneration at -1 and two reports, generations 0 and 1 were flushed, so the file
        // must hold at least -1 + 2 = 1. It may hold a later one, because the child keeps writing
        // until the signal arrives.
        EXPECT_GE(generation, lastGeneration + reported) << "a reported flush was lost";
        lastGeneration = generation;
    }
}

} // namespace
