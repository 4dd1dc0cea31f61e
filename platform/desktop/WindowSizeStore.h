#pragma once

#include <string>

namespace platform {

// The window's size when the game last closed, kept as "WxH" in a file of the data folder.
class WindowSizeStore {
public:
    // Half the design size: smaller windows make the game's texts unreadable.
    static constexpr int MIN_WIDTH = 568;
    static constexpr int MIN_HEIGHT = 320;
    static constexpr const char* FILE_NAME = "window_size.txt";

    struct WindowSize {
        int width;
        int height;
    };

    explicit WindowSizeStore(std::string folder);

    // The kept size, or fallback when none was kept or the file is unreadable; sides
    // below the minimum are raised to it.
    WindowSize load(WindowSize fallback) const;
    bool save(WindowSize size) const;

private:
    std::string _path;
};

} // namespace platform
