/*
 * Builds PNG and JPEG bytes for a requested size. The PNG is written to the test output folder by
 * Image and read back, while the JPEG comes straight from the encoder in memory.
 */
#pragma once

#include "platform/render/Image.h"
#include "tests/support/JpegEncoder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Encoded pictures of a given size for download tests.
namespace picture_bytes {

inline std::vector<char> png(int width, int height)
{
    // The cast makes the product a size_t before it can overflow int. Filling all four channels
    // with 0x80 gives a half-transparent grey.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0x80);
    platform::Image image;
    image.initWithRawData(rgba.data(), width, height, false);
    const std::filesystem::path folder = PLINKORA_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(folder);
    // The name depends on the size alone, so a second call with the same size reuses the same
    // path.
    const std::string name = "picture_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    const std::string path = (folder / name).string();
    image.saveToFile(path);
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline std::vector<char> jpeg(int width, int height)
{
    const std::vector<std::uint8_t> bytes = encodeSolidJpeg(width, height, 0x40, 0x40, 0x40);
    return {bytes.begin(), bytes.end()};
}

} // namespace picture_bytes
