#pragma once

#include "platform/text/TextLayout.h"

#include <cstdint>
#include <vector>

namespace platform {

// A laid-out text drawn into an 8-bit coverage image of its box (rounded up to
// whole pixels), top row first. Glyphs outside the box are clipped.
struct TextImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    std::uint8_t at(int x, int y) const { return coverage[static_cast<std::size_t>(y * width + x)]; }

    static TextImage render(const TextLayout& layout, float fontSize);
};

} // namespace platform
