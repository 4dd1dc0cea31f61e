#pragma once

#include "platform/render/ImageFileWriter.h"

#include <filesystem>

// Empties a test's writable folder once no file written in the background (grid
// papers) can still land in it while it is removed.
inline void emptyScratchFolder(const std::filesystem::path& folder)
{
    platform::ImageFileWriter::getInstance()->waitForAll();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
}
