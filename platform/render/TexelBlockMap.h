#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// Which blocks of a picture's texels are clear (every channel zero, so that drawing them
// under an over blend leaves the target as it was) and which are opaque. Built from the
// pixels at upload.
class TexelBlockMap {
public:
    static constexpr int BLOCK = 4;

    // Columns [left, right) and rows [top, bottom).
    struct Range {
        int left, top, right, bottom;
    };

    // Straight-alpha texels are premultiplied on upload, so one of alpha zero is clear
    // whatever its colour.
    enum class Alpha { PREMULTIPLIED, STRAIGHT };

    TexelBlockMap() = default;
    // `bytesPerPixel` 4 (RGBA) or 1 (alpha); other layouts are left unmapped.
    TexelBlockMap(const std::uint8_t* pixels, int width, int height, std::size_t bytesPerPixel,
                  Alpha alpha = Alpha::PREMULTIPLIED);
    // A map filled a band of rows at a time: every row once through addRows, then finish().
    TexelBlockMap(int width, int height);
    void addRows(const std::uint8_t* pixels, int top, int rows, std::size_t bytesPerPixel, Alpha alpha);
    void finish();

    // A number no other map of this process, nor this one before its last change, had.
    std::uint64_t getSerial() const { return _serial; }

    // Whether any block is clear, or opaque.
    bool hasClear() const { return _clearBlocks > 0; }
    bool hasOpaque() const { return _opaqueBlocks > 0; }
    // Whether every texel of columns [left, right) and rows [top, bottom) (rows as in the
    // pixels given: the first is row 0) is clear, or opaque; the range is clamped to the
    // picture, and an empty one is neither.
    bool isClear(int left, int top, int right, int bottom) const;
    bool isOpaque(int left, int top, int right, int bottom) const;
    // The blocks within the range (clamped to the picture) that are not clear, as the
    // texels they span; none when all are clear. Unmapped pictures give the range itself.
    std::optional<Range> unclearWithin(Range range) const;

private:
    enum Kind : std::uint8_t { MIXED = 0, CLEAR = 1, OPAQUE = 2 };

    bool allOf(Kind kind, int left, int top, int right, int bottom) const;
    static std::uint64_t nextSerial();

    std::uint64_t _serial = nextSerial();
    int _width = 0;
    int _height = 0;
    int _blocksWide = 0;
    std::size_t _clearBlocks = 0;
    std::size_t _opaqueBlocks = 0;
    std::vector<bool> _clear;
    std::vector<bool> _opaque;
};

} // namespace platform
