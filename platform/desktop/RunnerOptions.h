#pragma once

#include <string>
#include <vector>

namespace platform {

// The game program's command line.
struct RunnerOptions {
    // The largest frame side a window or headless framebuffer may have.
    static constexpr int MAX_FRAME_SIDE = 8192;

    // Something to write at the end of a given frame (1 is the first frame).
    struct FrameOutput {
        unsigned int frame;
        std::string path;
    };

    bool headless = false;
    int width = 1136;
    int height = 640;
    // False: a window opens at its last size when one was kept.
    bool sizeGiven = false;
    // 0 runs until the window closes or the game ends.
    unsigned int frames = 0;
    std::string inputFile;
    std::vector<FrameOutput> screenshots;
    std::vector<FrameOutput> treeDumps;
    // Empty: the default writable folder.
    std::string dataDir;
    std::string platformFile;
    bool stats = false;
    // Headless: the game's clock starts at these Unix seconds; below 0 at the system's time.
    long long clockStart = -1;
    // The game starts no local game web service.
    bool offline = false;
    // A story stage the game starts in directly, after its start-up; 0: none.
    int stage = 0;
    bool help = false;

    // Fills options from argv[1..]; false with a one-line reason in error.
    static bool parse(int argc, const char* const* argv, RunnerOptions* options, std::string* error);
    static const char* usage();
};

} // namespace platform
