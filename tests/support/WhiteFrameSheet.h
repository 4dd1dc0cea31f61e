#pragma once

#include "platform/render/Image.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

// A white picture of that size written as a PNG file; false when it could not be written.
inline bool writeWhitePng(const std::filesystem::path& path, int width, int height)
{
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
    auto* image = new platform::Image();
    const bool written = image->initWithRawData(pixels.data(), width, height, true) && image->saveToFile(path.string());
    image->release();
    return written;
}

// A sprite sheet of white frames side by side on one strip, each at its own size (width,
// height), written as "<name>.png" and "<name>.plist" in the folder. Returns the plist's path.
inline std::filesystem::path
writeWhiteFrameSheet(const std::filesystem::path& folder, const std::string& name,
                     const std::vector<std::pair<std::string, std::pair<int, int>>>& frames)
{
    int width = 0;
    int height = 1;
    for (const auto& frame : frames) {
        width += frame.second.first;
        height = std::max(height, frame.second.second);
    }
    std::filesystem::create_directories(folder);
    writeWhitePng(folder / (name + ".png"), std::max(width, 1), height);

    const std::filesystem::path plistPath = folder / (name + ".plist");
    std::ofstream plist(plistPath);
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>";
    int x = 0;
    for (const auto& [frame, size] : frames) {
        const std::string dims = std::to_string(size.first) + "," + std::to_string(size.second);
        plist << "<key>" << frame << "</key><dict><key>frame</key><string>{{" << x << ",0},{" << dims
              << "}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                 "<key>sourceSize</key><string>{"
              << dims << "}</string></dict>";
        x += size.first;
    }
    plist << "</dict>\n<key>metadata</key><dict><key>textureFileName</key><string>" << name
          << ".png</string></dict>\n</dict></plist>\n";
    return plistPath;
}

// The same with square frames, each given by its side.
inline std::filesystem::path writeWhiteFrameSheet(const std::filesystem::path& folder, const std::string& name,
                                                  const std::vector<std::pair<std::string, int>>& squares)
{
    std::vector<std::pair<std::string, std::pair<int, int>>> frames;
    frames.reserve(squares.size());
    for (const auto& [frame, side] : squares) {
        frames.push_back({frame, {side, side}});
    }
    return writeWhiteFrameSheet(folder, name, frames);
}
