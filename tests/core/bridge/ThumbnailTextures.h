#pragma once

#include "platform/base/Vector.h"
#include "platform/render/Texture2D.h"

#include <cstdint>
#include <vector>

// Textures of a recording's stills for the tests: the top half of the image rows in one
// colour, the bottom half in another. Needs the render tests' GL context.
inline platform::Texture2D* halvesTexture(int width, int height, std::uint32_t top, std::uint32_t bottom)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            pixels[static_cast<std::size_t>(row * width + column)] = row < height / 2 ? top : bottom;
        }
    }
    auto* texture = new platform::Texture2D();
    texture->initWithData(pixels.data(), pixels.size() * 4, platform::Texture2D::PixelFormat::RGBA8888, width, height,
                          platform::Size(static_cast<float>(width), static_cast<float>(height)));
    texture->autorelease();
    return texture;
}

// RGBA bytes in memory order as one little-endian word.
constexpr std::uint32_t RED = 0xff0000ffu;
constexpr std::uint32_t BLUE = 0xffff0000u;
constexpr std::uint32_t GREEN = 0xff00ff00u;
