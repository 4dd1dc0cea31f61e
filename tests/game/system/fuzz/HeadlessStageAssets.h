#pragma once

// The assets the stage objects need when no test fixture runs: a headless GL context, a
// sheet of white frames and the gimmick textures in a folder of this process.
class HeadlessStageAssets {
public:
    HeadlessStageAssets() = delete;

    static void setUp();
};
