/*
 * Saves and loads the window size through a real file in a test folder, then overwrites that file
 * with hand-written contents to see which are read, which are raised to the minimum and which give
 * the fallback.
 */
#include "platform/desktop/WindowSizeStore.h"

#include "platform/storage/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace platform {
namespace {

TEST(WindowSizeStore, KeepsTheLastSizeAndFallsBackOnMissingOrDamagedFiles)
{
    std::filesystem::path folder = std::filesystem::path(PLINKORA_TEST_OUTPUT_DIR) / "window_size";
    // A file left by an earlier run would break the first check, which expects the fallback.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    WindowSizeStore store(folder.string() + "/");
    const WindowSizeStore::WindowSize fallback {1136, 640};
    auto load = [&] {
        WindowSizeStore::WindowSize size = store.load(fallback);
        return std::make_pair(size.width, size.height);
    };
    EXPECT_EQ(load(), std::make_pair(1136, 640)) << "nothing kept yet";

    ASSERT_TRUE(store.save({1500, 700}));
    EXPECT_EQ(load(), std::make_pair(1500, 700));

    struct Case {
        const char* content;
        std::pair<int, int> loaded;
    };
    // A well-formed but small size is raised side by side: "2000x100" keeps its 2000 and only the
    // height changes. Malformed or far too large sizes give the whole fallback.
    const Case cases[] = {
        {"1280x720", {1280, 720}},
        {"1x1\n", {WindowSizeStore::MIN_WIDTH, WindowSizeStore::MIN_HEIGHT}},
        {"2000x100\n", {2000, WindowSizeStore::MIN_HEIGHT}},
        {"", {1136, 640}},
        {"1280x", {1136, 640}},
        {"1280x720x3", {1136, 640}},
        {"-5x700", {1136, 640}},
        {"99999x99999", {1136, 640}},
        {"1280 720", {1136, 640}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the load.
        std::ofstream(folder / WindowSizeStore::FILE_NAME, std::ios::trunc) << c.content;
        EXPECT_EQ(load(), c.loaded);
    }
}

} // namespace
} // namespace platform
