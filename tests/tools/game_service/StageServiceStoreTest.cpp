/*
 * Opens a StageServiceStore on a real stages.json and checks what a second store finds on the same
 * path. The fixture starts a test with an empty folder, so files can be counted and set-aside
 * copies found by name. Where one store follows another, the first is closed in an inner block and
 * the file alone carries the state across. The clock is shared by the whole process, so a test
 * that sets it depends on TearDown to put the system clock back.
 */
#include "tools/game_service/StageServiceStore.h"

#include "platform/storage/Clock.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using game_service::StageServiceStore;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened also reads as an
// empty string.
std::string read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write(const fs::path& path, const std::string& text)
{
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // store opens the file.
    std::ofstream(path, std::ios::binary) << text;
}

ino_t inodeOf(const fs::path& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

StageServiceStore::Stage publishedStage(const std::string& builder)
{
    StageServiceStore::Stage stage;
    stage.record = stage::remote::Information("", stage::remote::PUBLISHED, 0, false, false, 0, 0, 0, "[]",
                                              player::Information(builder, builder, "JP", 0, 0, 0));
    return stage;
}

class StageServiceStoreTest : public ::testing::Test {
protected:
    // Nothing deletes the folder after a test, so files from an earlier run are cleared here.
    void SetUp() override { emptyFolder(); }
    void TearDown() override { platform::Clock::useSystemClock(); }

    void emptyFolder() const
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }

    // One folder a test: CTest runs them side by side.
    const fs::path folder =
        fs::path(PLINKORA_TEST_OUTPUT_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Must stay below folder: members are initialised in the order they are declared.
    const fs::path file = folder / "stages.json";
};

TEST_F(StageServiceStoreTest, EveryChangeReplacesTheFileWholeAndTheNextStartReadsIt)
{
    std::string liked;
    {
        StageServiceStore store(file.string());
        liked = store.addStage(publishedStage("b"));
        const ino_t before = inodeOf(file);
        // One write: a new file renamed over the old one, so a write cut short leaves the old file whole.
        store.setLike("p", liked);
        // The old file still exists while the new one is written, so the two cannot share an inode
        // number. Writing in place would keep the number.
        EXPECT_NE(inodeOf(file), before);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    StageServiceStore again(file.string());
    EXPECT_EQ(again.notice(), "");
    EXPECT_TRUE(again.hasStage(liked));
    EXPECT_EQ(again.stage(liked).user.userId, "b");
    EXPECT_TRUE(again.isLiked("p", liked));
}

TEST_F(StageServiceStoreTest, AFileThatHoldsNoStoreIsSetAsideAndNotOverwritten)
{
    {
        StageServiceStore store(file.string());
        store.seedSamples();
    }
    const std::string whole = read(file);
    // Well-formed JSON, but nested so deeply that a parser using one call per level could run out
    // of stack.
    constexpr std::size_t DEPTH = 200000;
    const std::string deepLists = std::string(DEPTH, '[') + std::string(DEPTH, ']');
    const std::string damaged[] = {
        "",        whole.substr(0, whole.size() / 2),  "[1]", R"({"next_id": 4})", R"({"stages": [{}, 5]})",
        deepLists, R"({"stages": )" + deepLists + "}",
    };
    const fs::path sideFile = file.string() + ".damaged";
    for (const std::string& text : damaged) {
        // Without this the side file of the previous case would still be there, and the next copy
        // would get a numbered name.
        emptyFolder();
        write(file, text);

        StageServiceStore store(file.string());
        EXPECT_THAT(store.notice(), HasSubstr("kept as " + sideFile.string())) << text.substr(0, 40);
        EXPECT_FALSE(store.hasStage("stage-1"));
        // Seeding makes the store write its file, which must leave the copy set aside untouched.
        store.seedSamples();
        EXPECT_EQ(read(sideFile), text) << text.substr(0, 40);
        EXPECT_NE(read(file), text);
    }

    // The folder is not emptied here: the copy from the last case holds the plain name, so this
    // one gets "-2".
    write(file, "{");
    StageServiceStore second(file.string());
    EXPECT_THAT(second.notice(), HasSubstr("kept as " + file.string() + ".damaged-2"));
    EXPECT_EQ(read(file.string() + ".damaged-2"), "{");
}

TEST_F(StageServiceStoreTest, AFileWithoutPublicationTimesKeepsEachStagesElapsedTimeAndAgesFromThere)
{
    constexpr long long LOADED_AT = 1800000000;
    write(file, R"({"next_id": 3, "stages": [)"
                R"({"stage_id": "stage-1", "status": 1, "publish_elapsed_seconds": 90, "user": {"user_id": "b"}},)"
                R"({"stage_id": "stage-2", "status": 1, "publish_elapsed_seconds": 7200, "user": {"user_id": "b"}}]})");
    // Set before the store opens, since loading turns elapsed seconds into a time: 1800000000 - 90
    // puts stage-1 at 1799999910.
    platform::Clock::setTime(LOADED_AT);
    {
        StageServiceStore store(file.string());
        EXPECT_EQ(store.notice(), "");
        EXPECT_EQ(store.stage("stage-1").publishElapsedSeconds, 90);
        EXPECT_EQ(store.stage("stage-2").publishElapsedSeconds, 7200);
    }
    // Worked out once: a later start goes on from the kept times.
    platform::Clock::advance(1000);
    StageServiceStore later(file.string());
    // 90 + 1000. Taking the elapsed time afresh from this start would give 90 again.
    EXPECT_EQ(later.stage("stage-1").publishElapsedSeconds, 1090);
    EXPECT_EQ(later.stage("stage-2").publishElapsedSeconds, 8200);
}

} // namespace
