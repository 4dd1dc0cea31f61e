#include "platform/render/TexelBlockMap.h"

#include <algorithm>
#include <atomic>

namespace platform {

std::uint64_t TexelBlockMap::nextSerial()
{
    static std::atomic<std::uint64_t> serial {0};
    return ++serial;
}

TexelBlockMap::TexelBlockMap(const std::uint8_t* pixels, int width, int height, std::size_t bytesPerPixel, Alpha alpha)
{
    if (pixels == nullptr || (bytesPerPixel != 4 && bytesPerPixel != 1)) {
        _width = width;
        _height = height;
        return;
    }
    *this = TexelBlockMap(width, height);
    addRows(pixels, 0, height, bytesPerPixel, alpha);
    finish();
}

TexelBlockMap::TexelBlockMap(int width, int height) : _width(width), _height(height)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    _blocksWide = (width + BLOCK - 1) / BLOCK;
    const int blocksHigh = (height + BLOCK - 1) / BLOCK;
    const std::size_t blocks = static_cast<std::size_t>(_blocksWide) * static_cast<std::size_t>(blocksHigh);
    _clear.assign(blocks, true);
    _opaque.assign(blocks, true);
}

void TexelBlockMap::addRows(const std::uint8_t* pixels, int top, int rows, std::size_t bytesPerPixel, Alpha alpha)
{
    if (_blocksWide == 0 || top < 0 || rows > _height - top) {
        return;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(_width) * bytesPerPixel;
    // Only the alpha byte tells a straight texel clear; a premultiplied one needs every byte zero.
    const std::size_t firstClearByte = alpha == Alpha::STRAIGHT ? bytesPerPixel - 1 : 0;
    for (int y = top; y < top + rows; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y - top) * rowBytes;
        const std::size_t blockRow = static_cast<std::size_t>(y / BLOCK) * static_cast<std::size_t>(_blocksWide);
        for (int blockX = 0; blockX < _blocksWide; ++blockX) {
            const std::uint8_t* texel = row + static_cast<std::size_t>(blockX) * BLOCK * bytesPerPixel;
            const std::uint8_t* end =
                row + std::min(static_cast<std::size_t>(blockX + 1) * BLOCK * bytesPerPixel, rowBytes);
            // Any bit set in a byte that must be zero, and the bits set in every alpha.
            unsigned setAnywhere = 0;
            unsigned setInEveryAlpha = 255;
            for (; texel < end; texel += bytesPerPixel) {
                for (std::size_t c = firstClearByte; c < bytesPerPixel; ++c) {
                    setAnywhere |= texel[c];
                }
                setInEveryAlpha &= texel[bytesPerPixel - 1];
            }
            const std::size_t block = blockRow + static_cast<std::size_t>(blockX);
            if (setAnywhere != 0) {
                _clear[block] = false;
            }
            if (setInEveryAlpha != 255) {
                _opaque[block] = false;
            }
        }
    }
}

void TexelBlockMap::finish()
{
    _serial = nextSerial();
    _clearBlocks = static_cast<std::size_t>(std::count(_clear.begin(), _clear.end(), true));
    _opaqueBlocks = static_cast<std::size_t>(std::count(_opaque.begin(), _opaque.end(), true));
    if (_clearBlocks == 0) {
        _clear.clear();
    }
    if (_opaqueBlocks == 0) {
        _opaque.clear();
    }
}

bool TexelBlockMap::isClear(int left, int top, int right, int bottom) const
{
    return hasClear() && allOf(CLEAR, left, top, right, bottom);
}

bool TexelBlockMap::isOpaque(int left, int top, int right, int bottom) const
{
    return hasOpaque() && allOf(OPAQUE, left, top, right, bottom);
}

std::optional<TexelBlockMap::Range> TexelBlockMap::unclearWithin(Range range) const
{
    if (!hasClear()) {
        return range;
    }
    range.left = std::clamp(range.left, 0, _width);
    range.right = std::clamp(range.right, 0, _width);
    range.top = std::clamp(range.top, 0, _height);
    range.bottom = std::clamp(range.bottom, 0, _height);
    std::optional<Range> found;
    if (range.left >= range.right || range.top >= range.bottom) {
        return found;
    }
    for (int blockY = range.top / BLOCK; blockY <= (range.bottom - 1) / BLOCK; ++blockY) {
        for (int blockX = range.left / BLOCK; blockX <= (range.right - 1) / BLOCK; ++blockX) {
            if (_clear[static_cast<std::size_t>(blockY) * static_cast<std::size_t>(_blocksWide) +
                       static_cast<std::size_t>(blockX)]) {
                continue;
            }
            const Range block {blockX * BLOCK, blockY * BLOCK, std::min(_width, (blockX + 1) * BLOCK),
                               std::min(_height, (blockY + 1) * BLOCK)};
            if (!found) {
                found = block;
            } else {
                found->left = std::min(found->left, block.left);
                found->top = std::min(found->top, block.top);
                found->right = std::max(found->right, block.right);
                found->bottom = std::max(found->bottom, block.bottom);
            }
        }
    }
    return found;
}

bool TexelBlockMap::allOf(Kind kind, int left, int top, int right, int bottom) const
{
    const std::vector<bool>& marks = kind == CLEAR ? _clear : _opaque;
    left = std::clamp(left, 0, _width);
    right = std::clamp(right, 0, _width);
    top = std::clamp(top, 0, _height);
    bottom = std::clamp(bottom, 0, _height);
    if (left >= right || top >= bottom) {
        return false;
    }
    for (int blockY = top / BLOCK; blockY <= (bottom - 1) / BLOCK; ++blockY) {
        for (int blockX = left / BLOCK; blockX <= (right - 1) / BLOCK; ++blockX) {
            if (!marks[static_cast<std::size_t>(blockY) * static_cast<std::size_t>(_blocksWide) +
                       static_cast<std::size_t>(blockX)]) {
                return false;
            }
        }
    }
    return true;
}

} // namespace platform
