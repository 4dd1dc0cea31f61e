#pragma once

#include <filesystem>

// The assets the stage objects need outside the gtest fixtures: the shared headless GL
// context made current, a sheet of white frames, the gimmick textures, a label font, and the
// writable and search paths pointing at the folder that holds them.
class HeadlessStageAssets {
public:
    HeadlessStageAssets() = delete;

    // In a folder of this process under the temporary directory.
    static void setUp();
    static void setUp(const std::filesystem::path& folder);
};
