/*
 * Checks the placing of frames in a sheet: each lies inside it, cells with their borders do not
 * overlap, and the same frames give the same places whatever their order. The sheet may widen to
 * stay within the largest side, and when the frames cannot fit, pack throws instead of returning a
 * partial result.
 */
#include "tools/assets/SheetPacker.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace assets {
namespace {

TEST(SheetPackerTest, PlacesFramesApartInsideTheSheet)
{
    std::vector<PackedFrame> frames;
    for (int i = 0; i < 40; ++i) {
        // The remainders spread the sizes without randomness: widths from 10 to 99 and heights
        // from 5 to 74, for instance 47 by 58 for f1. The two zeros are the position, which pack
        // fills in.
        frames.push_back({"f" + std::to_string(i) + ".png", 10 + (i * 37) % 90, 5 + (i * 53) % 70, 0, 0});
    }
    const PackedSheet sheet = SheetPacker::pack(frames);
    ASSERT_EQ(sheet.frames.size(), frames.size());
    const int border = SheetPacker::kBorder;
    for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
        const PackedFrame& a = sheet.frames[i];
        EXPECT_GE(a.x, border);
        EXPECT_GE(a.y, border);
        EXPECT_LE(a.x + a.width + border, sheet.width);
        EXPECT_LE(a.y + a.height + border, sheet.height);
        // Starting after i checks each pair once. Neighbours need two borders between them,
        // because each frame brings its own.
        for (std::size_t j = i + 1; j < sheet.frames.size(); ++j) {
            const PackedFrame& b = sheet.frames[j];
            // Borders included, no two cells overlap.
            const bool apart = a.x + a.width + 2 * border <= b.x || b.x + b.width + 2 * border <= a.x ||
                a.y + a.height + 2 * border <= b.y || b.y + b.height + 2 * border <= a.y;
            EXPECT_TRUE(apart) << a.name << " and " << b.name;
        }
    }
    // Input order does not matter.
    std::vector<PackedFrame> reversed(frames.rbegin(), frames.rend());
    // Results are compared index by index, so the order of the returned frames must not depend on
    // the input order either.
    const PackedSheet again = SheetPacker::pack(reversed);
    ASSERT_EQ(again.frames.size(), sheet.frames.size());
    for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
        EXPECT_EQ(again.frames[i].x, sheet.frames[i].x);
        EXPECT_EQ(again.frames[i].y, sheet.frames[i].y);
    }
}

// One column of these would be the smallest sheet, but far taller than allowed.
TEST(SheetPackerTest, WidensTheSheetRatherThanGrowPastTheLargestSide)
{
    std::vector<PackedFrame> icons;
    // Stacked in one column, 110 icons of 110 pixels would be 12100 tall even before borders.
    for (int i = 0; i < 110; ++i) {
        icons.push_back({"icon" + std::to_string(i) + ".png", 110, 110, 0, 0});
    }
    const PackedSheet sheet = SheetPacker::pack(icons);
    EXPECT_LE(sheet.width, SheetPacker::kMaxSide);
    EXPECT_LE(sheet.height, SheetPacker::kMaxSide);
    EXPECT_EQ(sheet.frames.size(), icons.size());
}

TEST(SheetPackerTest, RefusesFramesBeyondTheLargestSheet)
{
    // A frame as wide as the largest side leaves no room for its borders.
    EXPECT_THROW(SheetPacker::pack({{"wide.png", SheetPacker::kMaxSide, 10, 0, 0}}), std::runtime_error);
    std::vector<PackedFrame> tall;
    for (int i = 0; i < 5; ++i) {
        tall.push_back({"tall" + std::to_string(i) + ".png", 3000, 1000, 0, 0});
    }
    // Together these cover 15 million pixels before borders.
    EXPECT_THROW(SheetPacker::pack(tall), std::runtime_error);
}

} // namespace
} // namespace assets
