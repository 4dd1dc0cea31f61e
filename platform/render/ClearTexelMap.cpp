/*
 * Divides a picture into square blocks, marks those whose bytes are all zero, and answers whether
 * a rectangle touches only such blocks. The constructor scans the pixels once and isClear reads
 * just the marks. The answer leans towards false: one non-zero texel spoils its whole block, even
 * for a query that covers only the clear part of it.
 */
#include "platform/render/ClearTexelMap.h"

#include <algorithm>

namespace platform {

ClearTexelMap::ClearTexelMap(const std::uint8_t* pixels, int width, int height, std::size_t bytesPerPixel)
    : _width(width), _height(height)
{
    if (pixels == nullptr || width <= 0 || height <= 0 || (bytesPerPixel != 4 && bytesPerPixel != 1)) {
        return;
    }
    // Rounded up so that a partial block at the edge counts: a width of 10 gives (10 + 3) / 4 = 3
    // blocks, the last with 2 columns.
    _blocksWide = (width + BLOCK - 1) / BLOCK;
    const int blocksHigh = (height + BLOCK - 1) / BLOCK;
    // Blocks start as clear and the scan only ever takes the mark away, so the order of texels
    // does not matter.
    _clear.assign(static_cast<std::size_t>(_blocksWide) * static_cast<std::size_t>(blocksHigh), true);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * bytesPerPixel;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * rowBytes;
        const std::size_t blockRow = static_cast<std::size_t>(y / BLOCK) * static_cast<std::size_t>(_blocksWide);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* texel = row + static_cast<std::size_t>(x) * bytesPerPixel;
            const bool clear = std::all_of(texel, texel + bytesPerPixel, [](std::uint8_t c) { return c == 0; });
            if (!clear) {
                _clear[blockRow + static_cast<std::size_t>(x / BLOCK)] = false;
            }
        }
    }
    _clearBlocks = static_cast<std::size_t>(std::count(_clear.begin(), _clear.end(), true));
    if (_clearBlocks == 0) {
        _clear.clear();
    }
}

bool ClearTexelMap::isClear(int left, int top, int right, int bottom) const
{
    if (isEmpty()) {
        return false;
    }
    // Clamping also keeps the block indices below inside `_clear`.
    left = std::clamp(left, 0, _width);
    right = std::clamp(right, 0, _width);
    top = std::clamp(top, 0, _height);
    bottom = std::clamp(bottom, 0, _height);
    if (left >= right || top >= bottom) {
        return false;
    }
    // Right and bottom are exclusive, hence the - 1: columns 4 to 8 touch block 1 alone, as (8 -
    // 1) / 4 = 1.
    for (int blockY = top / BLOCK; blockY <= (bottom - 1) / BLOCK; ++blockY) {
        for (int blockX = left / BLOCK; blockX <= (right - 1) / BLOCK; ++blockX) {
            if (!_clear[static_cast<std::size_t>(blockY) * static_cast<std::size_t>(_blocksWide) +
                        static_cast<std::size_t>(blockX)]) {
                return false;
            }
        }
    }
    return true;
}

} // namespace platform
