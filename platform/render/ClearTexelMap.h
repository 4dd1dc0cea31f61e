#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Which blocks of a picture's texels are clear: every channel zero, so that drawing them
// under an over blend leaves the target as it was. Built from the pixels at upload.
class ClearTexelMap {
public:
    static constexpr int BLOCK = 4;

    ClearTexelMap() = default;
    // `bytesPerPixel` 4 (RGBA) or 1 (alpha); other layouts have no clear texels.
    ClearTexelMap(const std::uint8_t* pixels, int width, int height, std::size_t bytesPerPixel);

    bool isEmpty() const { return _clearBlocks == 0; }
    // Whether every texel of columns [left, right) and rows [top, bottom) (rows as in the
    // pixels given: the first is row 0) is clear; the range is clamped to the picture.
    bool isClear(int left, int top, int right, int bottom) const;

private:
    int _width = 0;
    int _height = 0;
    int _blocksWide = 0;
    std::size_t _clearBlocks = 0;
    std::vector<bool> _clear;
};

} // namespace platform
