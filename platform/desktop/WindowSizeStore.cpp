/*
 * Keeps the window's size between runs as one line of text, such as "1136x640", and raises a side
 * that is too small.
 */
#include "platform/desktop/WindowSizeStore.h"

#include "platform/desktop/RunnerOptions.h"
#include "platform/desktop/TextNumbers.h"
#include "platform/storage/FileUtils.h"

#include <algorithm>

namespace platform {

// The name is appended as it is, so the folder must end with its separator.
WindowSizeStore::WindowSizeStore(std::string folder) : _path(std::move(folder) + FILE_NAME) {}

WindowSizeStore::WindowSize WindowSizeStore::load(WindowSize fallback) const
{
    std::string text = FileUtils::getInstance()->getStringFromFile(_path);
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    WindowSize size = fallback;
    if (!TextNumbers::parseSize(text, RunnerOptions::MAX_FRAME_SIDE, &size.width, &size.height)) {
        // Undoes whatever a failed parse may have left in size.
        size = fallback;
    }
    // The fallback is raised too: 400x300 comes back as 568x320.
    return {std::max(size.width, MIN_WIDTH), std::max(size.height, MIN_HEIGHT)};
}

bool WindowSizeStore::save(WindowSize size) const
{
    return FileUtils::getInstance()->writeStringToFile(
        std::to_string(size.width) + "x" + std::to_string(size.height) + "\n", _path);
}

} // namespace platform
