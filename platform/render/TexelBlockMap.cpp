/*
 * Sorts a picture's 4 by 4 blocks of texels into clear, opaque or neither, so that a question
 * about a rectangle is answered from blocks and not pixels. A sized map starts with each block
 * marked both ways; addRows only takes marks off, and finish counts those left. The queries look
 * at these counts first, so they find no marks until finish has run. They judge whole blocks: a
 * rectangle touching a mixed block fails even if its own texels would pass.
 */
#include "platform/render/TexelBlockMap.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace platform {

namespace {

// Built through memory and not by shifts, so that a mask lines up with words copied from the
// pixels in either byte order.
std::uint32_t wordOf(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3)
{
    const std::uint8_t bytes[4] = {b0, b1, b2, b3};
    std::uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}

// The first `count` (under four) bytes, the rest filled with `padding`.
std::uint32_t paddedWord(const std::uint8_t* bytes, std::size_t count, std::uint8_t padding)
{
    std::uint8_t padded[4] = {padding, padding, padding, padding};
    std::memcpy(padded, bytes, count);
    return wordOf(padded[0], padded[1], padded[2], padded[3]);
}

} // namespace

std::uint64_t TexelBlockMap::nextSerial()
{
    // Atomic, so that maps made on different threads still draw different numbers.
    static std::atomic<std::uint64_t> serial {0};
    return ++serial;
}

TexelBlockMap::TexelBlockMap(const std::uint8_t* pixels, int width, int height, std::size_t bytesPerPixel, Alpha alpha)
{
    if (pixels == nullptr || (bytesPerPixel != 4 && bytesPerPixel != 1)) {
        // An unmapped picture keeps its size but no marks: isClear and isOpaque then say false,
        // and unclearWithin hands its range back.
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
    // Rounds up, so a part block at the edge counts: a width of 10 gives (10 + 3) / 4 = 3 blocks,
    // the last two columns wide.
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
    const std::size_t blockBytes = BLOCK * bytesPerPixel;
    // Texels are read four bytes at a time: one RGBA texel, or four alpha ones. Only the
    // alpha bits tell a straight texel clear; a premultiplied one needs every bit zero.
    const std::uint32_t alphaBits = bytesPerPixel == 4 ? wordOf(0, 0, 0, 255) : ~std::uint32_t {0};
    // An RGBA texel of (9, 9, 9, 0) is clear when straight but not when premultiplied. For
    // one-byte texels both masks have every bit set.
    const std::uint32_t clearBits = alpha == Alpha::STRAIGHT ? alphaBits : ~std::uint32_t {0};
    // Each pass stops at a block border: rows 6 to 13 are taken as 6-7, 8-11 and 12-13. A block
    // split between two calls still comes out right, as neither call can put a mark back.
    for (int y = top; y < top + rows;) {
        const int blockY = y / BLOCK;
        const int bandEnd = std::min(top + rows, (blockY + 1) * BLOCK);
        const std::size_t blockRow = static_cast<std::size_t>(blockY) * static_cast<std::size_t>(_blocksWide);
        for (int blockX = 0; blockX < _blocksWide; ++blockX) {
            const std::size_t offset = static_cast<std::size_t>(blockX) * blockBytes;
            // For 10 RGBA texels a row has 40 bytes and a block 16, so the third block, at offset
            // 32, gets the remaining 8.
            const std::size_t count = std::min(blockBytes, rowBytes - offset);
            // Any bit set, and the bits set in every word (a part block's missing bytes
            // count as neither).
            std::uint32_t setAnywhere = 0;
            std::uint32_t setEverywhere = ~std::uint32_t {0};
            for (int row = y; row < bandEnd; ++row) {
                const std::uint8_t* texels = pixels + static_cast<std::size_t>(row - top) * rowBytes + offset;
                std::size_t i = 0;
                for (; i + 4 <= count; i += 4) {
                    std::uint32_t word;
                    std::memcpy(&word, texels + i, 4);
                    setAnywhere |= word;
                    setEverywhere &= word;
                }
                // Only one-byte texels leave a remainder here, as RGBA counts are multiples of
                // four. Zeros do not change the OR, nor 255s the AND.
                if (i < count) {
                    setAnywhere |= paddedWord(texels + i, count - i, 0);
                    setEverywhere &= paddedWord(texels + i, count - i, 255);
                }
            }
            const std::size_t block = blockRow + static_cast<std::size_t>(blockX);
            if ((setAnywhere & clearBits) != 0) {
                _clear[block] = false;
            }
            if ((setEverywhere & alphaBits) != alphaBits) {
                _opaque[block] = false;
            }
        }
        y = bandEnd;
    }
}

// Must follow the last addRows: a kind with no marks has its vector emptied here, and addRows
// would then index past its end. The queries check the counts before they touch a vector.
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
            // Whole blocks are joined, so the result can reach outside the range asked for:
            // columns 5 to 6 in an unclear block give 4 to 8. The picture's edge cuts it: at width
            // 10 the third block spans 8 to 10.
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

// Callers check hasClear or hasOpaque first, since the marks read here may otherwise be empty. As
// `right` and `bottom` are exclusive, one is taken off before dividing: columns 4 to 8 touch block
// 1 alone.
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
