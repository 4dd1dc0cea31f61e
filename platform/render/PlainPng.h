#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// Decodes, all at once and fast, the PNGs whose stored rows are already the RGBA8888 a
// full decode gives: 8 bits a channel, RGBA, not interlaced, sRGB or no colour space
// given (no gamma, chromaticity or profile chunk). Every length, checksum and filter is
// checked, so damaged files fail rather than read out of bounds.
class PlainPng {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    // The picture's size when the data is such a PNG (judged by its chunks before the
    // pixels); none otherwise.
    static std::optional<Size> sizeOf(const std::uint8_t* data, std::size_t length);
    // Its size, with its straight-alpha RGBA rows, top row first, in `rgba`; none when the
    // data is not such a PNG or is damaged.
    static std::optional<Size> decode(const std::uint8_t* data, std::size_t length, std::vector<std::uint8_t>* rgba);
};

} // namespace platform
