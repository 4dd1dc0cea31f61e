#pragma once

#include <string>
#include <vector>

namespace assets {

struct PackedFrame {
    std::string name;
    int width = 0;
    int height = 0;
    int x = 0; // top-left of the frame's pixels in the sheet
    int y = 0;
};

struct PackedSheet {
    int width = 0;
    int height = 0;
    std::vector<PackedFrame> frames; // sorted by name
};

// Packs frames into rows, tallest first, trying power-of-two widths and keeping the
// smallest sheet. Every frame gets a border of kBorder pixels of its own. The same
// input always gives the same sheet.
class SheetPacker {
public:
    static constexpr int kBorder = 2;
    static constexpr int kMaxSide = 2048;

    // Throws std::runtime_error when the frames need a sheet side above kMaxSide.
    static PackedSheet pack(std::vector<PackedFrame> frames);
};

} // namespace assets
