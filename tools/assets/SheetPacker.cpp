/*
 * Places frames in a sheet by sorting them into one fixed order and then packing that order into
 * rows at each candidate width. Every width works on its own copy of the list, and the copy with
 * the smallest area is kept. Only the width is a power of two; the height is whatever the rows
 * used.
 */
#include "tools/assets/SheetPacker.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace assets {

namespace {

// Row packing at one sheet width; returns the height used.
int packRows(std::vector<PackedFrame>& frames, int sheetWidth)
{
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (PackedFrame& frame : frames) {
        const int cellWidth = frame.width + 2 * SheetPacker::kBorder;
        const int cellHeight = frame.height + 2 * SheetPacker::kBorder;
        // pack() skips widths below the widest cell, so a cell always fits a fresh row. At width
        // 64, cells of 34 and 32 do not share a row.
        if (x + cellWidth > sheetWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        frame.x = x + SheetPacker::kBorder;
        frame.y = y + SheetPacker::kBorder;
        x += cellWidth;
        rowHeight = std::max(rowHeight, cellHeight);
    }
    return y + rowHeight;
}

} // namespace

PackedSheet SheetPacker::pack(std::vector<PackedFrame> frames)
{
    std::sort(frames.begin(), frames.end(), [](const PackedFrame& a, const PackedFrame& b) {
        if (a.height != b.height) {
            return a.height > b.height;
        }
        if (a.width != b.width) {
            return a.width > b.width;
        }
        // The name settles equal sizes, so the order given by the caller does not matter.
        return a.name < b.name;
    });
    int widest = 0;
    for (const PackedFrame& frame : frames) {
        widest = std::max(widest, frame.width + 2 * kBorder);
    }

    PackedSheet best;
    long long bestArea = std::numeric_limits<long long>::max();
    for (int width = 64; width <= kMaxSide; width *= 2) {
        if (width < widest) {
            continue;
        }
        std::vector<PackedFrame> placed = frames;
        const int height = packRows(placed, width);
        const long long area = static_cast<long long>(width) * height;
        // Strictly less, so the narrower sheet wins a tie. An empty list ends up as 64 x 1.
        if (height <= kMaxSide && area < bestArea) {
            bestArea = area;
            best.width = width;
            best.height = std::max(height, 1);
            best.frames = std::move(placed);
        }
    }
    // Width 0 means no candidate was accepted, as a frame was too wide or the rows too tall at
    // each width.
    if (best.width == 0) {
        throw std::runtime_error("the frames do not fit in a sheet of " + std::to_string(kMaxSide) + " x " +
                                 std::to_string(kMaxSide) + "; split the sheet");
    }
    std::sort(best.frames.begin(), best.frames.end(),
              [](const PackedFrame& a, const PackedFrame& b) { return a.name < b.name; });
    return best;
}

} // namespace assets
