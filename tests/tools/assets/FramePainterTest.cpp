/*
 * Paints single manifest lines and checks the pixels that come out. The path is the same
 * throughout: Manifest::parse turns the line into a PictureEntry, FramePainter::paint draws its
 * steps in order on a Canvas, and toRgba8 gives the bytes that pixelAt picks from. Shapes are
 * probed at chosen points, while text and flags are judged by counts and extents of opaque pixels,
 * so the exact glyph outlines do not matter. Bad steps get through the parser and are refused by
 * the painter with a ManifestError.
 */
#include "tools/assets/FramePainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace assets {
namespace {

using Rgba = std::array<int, 4>;

// Pixels lie row by row, four bytes each, with no check of the range, so x and y must lie inside
// the picture. In a 40 wide picture (30, 10) is pixel 10 * 40 + 30 = 430 and starts at byte 1720.
Rgba pixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y)
{
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

// Compares channel by channel without stopping, so one bad pixel reports each component that is
// off, 0 to 2 for the colour and 3 for alpha.
void expectNear(const Rgba& actual, const Rgba& expected, int tolerance, const std::string& what)
{
    for (std::size_t c = 0; c < 4; ++c) {
        EXPECT_NEAR(actual[c], expected[c], tolerance) << what << " component " << c;
    }
}

TEST(FramePainterTest, DrawsShapesPaintsAndText)
{
    struct Probe {
        int x;
        int y;
        Rgba expected;
    };
    struct Case {
        const char* name;
        std::string line;
        std::vector<Probe> probes;
    };
    // An untouched pixel must be zero in its colour channels too, not just in alpha.
    const Rgba clear {0, 0, 0, 0};
    const Rgba red {255, 0, 0, 255};
    // The probes follow from the numbers in each line. With r=12 the corner pixel's centre is
    // about 16 from the arc's centre at (12, 12), so it stays clear. The gradient's first row is
    // sampled half a pixel down of 100, which gives 255 * 0.995, about 254 red and 1 blue. A
    // stroke of 4 ends before x = 6. A box 50 wide centred in 100 covers 25 to 75, so 5 and 95 are
    // clear. Alpha 80 in hex is 128, and red stays 255 because the bytes are not multiplied by
    // alpha.
    const Case cases[] = {
        {"rounded corners stay clear",
         "s f.png 40x40 rect 0 0 40 40 r=12 fill=#ff0000",
         {{0, 0, clear}, {20, 20, red}, {20, 0, red}, {39, 39, clear}}},
        {"concave polygon leaves its notch empty",
         "s f.png 40x40 poly 0,0 40,0 40,20 20,20 20,40 0,40 fill=#ff0000",
         {{10, 10, red}, {30, 10, red}, {10, 30, red}, {30, 30, clear}}},
        {"even-odd notch",
         "s f.png 40x40 poly 0,0 40,0 40,40 30,40 30,10 10,10 10,40 0,40 fill=#ff0000",
         {{5, 30, red}, {20, 30, clear}, {35, 30, red}, {20, 5, red}}},
        {"linear gradient runs top to bottom",
         "s f.png 10x100 rect 0 0 10 100 fill=linear(#ff0000,#0000ff)",
         {{5, 0, {254, 0, 1, 255}}, {5, 99, {1, 0, 254, 255}}}},
        {"inside stroke keeps the middle clear",
         "s f.png 40x40 rect 0 0 40 40 stroke=#ff0000:4",
         {{1, 20, red}, {38, 20, red}, {20, 20, clear}, {6, 20, clear}}},
        {"soft edge fades out",
         "s f.png 60x60 rect 20 20 20 20 fill=#000000 soft=8",
         {{30, 30, {0, 0, 0, 255}}, {2, 30, clear}}},
        {"later steps paint over earlier ones",
         "s f.png 20x20 rect 0 0 20 20 fill=#ff0000 | circle 10 10 4 fill=#00ff00",
         {{10, 10, {0, 255, 0, 255}}, {1, 1, red}}},
        {"half-transparent colour keeps its hue",
         "s f.png 10x10 rect 0 0 10 10 fill=#ff000080",
         {{5, 5, {255, 0, 0, 128}}}},
        {"a decoration fitted to a narrower box leaves the frame's sides clear",
         "s f.png 100x100 decoration present fill=#ff0000 accent=#00ff00 fit=50x100",
         {{5, 50, clear}, {95, 50, clear}, {30, 40, red}, {50, 40, {0, 255, 0, 255}}}},
    };
    for (const Case& c : cases) {
        // The entry is copied out because the parsed Manifest is a temporary that ends with this
        // statement; at(0) throws if the line gave no picture.
        const PictureEntry picture = Manifest::parse(c.line).pictures.at(0);
        const Canvas canvas = FramePainter::paint(picture);
        const std::vector<std::uint8_t> rgba = canvas.toRgba8();
        for (const Probe& probe : c.probes) {
            // A tolerance of 3 leaves room for rounding: an expected 254 accepts 251 and up.
            expectNear(pixelAt(rgba, canvas.getWidth(), probe.x, probe.y), probe.expected, 3,
                       std::string(c.name) + " at " + std::to_string(probe.x) + "," + std::to_string(probe.y));
        }
    }
}

TEST(FramePainterTest, TextInkLandsInItsBox)
{
    // The box starts at x = 100 and is 100 wide, so it is exactly the right half of the picture.
    const PictureEntry picture =
        Manifest::parse("s words.png 200x60 text \"WORD\" 30 fill=#ffffff box=100,0,100,60").pictures.at(0);
    const Canvas canvas = FramePainter::paint(picture);
    const std::vector<std::uint8_t> rgba = canvas.toRgba8();
    int leftInk = 0;
    int rightInk = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 200; ++x) {
            // Alpha over 128 counts as ink, so faint edge pixels are left out on both sides of the
            // boundary.
            const bool ink = pixelAt(rgba, 200, x, y)[3] > 128;
            (x < 100 ? leftInk : rightInk) += ink ? 1 : 0;
        }
    }
    EXPECT_EQ(leftInk, 0);
    // More than 200 of the box's 6000 pixels shows that glyphs were drawn, whatever their shapes.
    EXPECT_GT(rightInk, 200);
}

TEST(FramePainterTest, FlagsAreTheEmojiFontsFlagsFittedToTheFrame)
{
    // Compared below with a tolerance of 40, because the flag's artwork comes from a font and need
    // not hit these colours exactly.
    const Rgba white {255, 255, 255, 255};
    const Rgba red {188, 0, 45, 255};
    // Japan: a red disc in the middle of white; the flag fills the frame's width.
    const PictureEntry japan = Manifest::parse("countries JP_m.png 96x64 flag JP").pictures.at(0);
    const Canvas canvas = FramePainter::paint(japan);
    const std::vector<std::uint8_t> rgba = canvas.toRgba8();
    expectNear(pixelAt(rgba, 96, 48, 32), red, 40, "disc");
    expectNear(pixelAt(rgba, 96, 12, 32), white, 40, "left field");
    expectNear(pixelAt(rgba, 96, 84, 32), white, 40, "right field");
    // Both start outside the row, so a row without opaque pixels fails both checks below: 96 is
    // not at most 8 and -1 is not at least 87.
    int left = 96;
    int right = -1;
    for (int x = 0; x < 96; ++x) {
        if (pixelAt(rgba, 96, x, 32)[3] > 128) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // Up to eight clear columns are allowed on either side: the last column is 95, and 95 - 8 =
    // 87.
    EXPECT_LE(left, 8) << "the flag spans the frame";
    EXPECT_GE(right, 87) << "the flag spans the frame";

    // Code points of one emoji draw it; the white flag is mostly light.
    const PictureEntry whiteFlag = Manifest::parse("countries Z0_s.png 48x32 emoji 1F3F3").pictures.at(0);
    const std::vector<std::uint8_t> flagPixels = FramePainter::paint(whiteFlag).toRgba8();
    int opaque = 0;
    // Alpha is the fourth byte of a pixel, so the walk starts at 3 and visits 3, 7, 11 and so on.
    for (std::size_t i = 3; i < flagPixels.size(); i += 4) {
        opaque += flagPixels[i] > 128 ? 1 : 0;
    }
    // A quarter of the frame is 384 of 1536 pixels, enough to tell a drawn flag from a blank or a
    // stray mark.
    EXPECT_GT(opaque, 48 * 32 / 4);
}

TEST(FramePainterTest, RejectsBadSteps)
{
    // The faults are of several kinds: an unknown step or decoration, a missing or malformed
    // number, no paint at all, a colour of five digits, a gradient with one colour, a stroke
    // without a width, a polygon with two points or half a point, a wrong country code, and a fit
    // box without a height or with zero width.
    const char* lines[] = {
        "s f.png 10x10 blob 1 2 3 fill=#ffffff",
        "s f.png 10x10 rect 1 2 3 fill=#ffffff",
        "s f.png 10x10 rect 0 0 a 4 fill=#ffffff",
        "s f.png 10x10 rect 0 0 4 4",
        "s f.png 10x10 rect 0 0 4 4 fill=#fffff",
        "s f.png 10x10 rect 0 0 4 4 fill=linear(#ffffff)",
        "s f.png 10x10 rect 0 0 4 4 stroke=#ffffff",
        "s f.png 10x10 poly 0,0 4,4 fill=#ffffff",
        "s f.png 10x10 poly 0,0 4,4 4 fill=#ffffff",
        "s f.png 10x10 text \"a\" 0",
        "s f.png 10x10 text \"a\" 10 align=middle",
        "s f.png 10x10 flag jp",
        "s f.png 10x10 flag JPN",
        "s f.png 10x10 flag",
        "s f.png 10x10 emoji 41 42",
        "s f.png 10x10 emoji 1F3FZ",
        "s f.png 10x10 decoration blob fill=#ffffff accent=#ffffff",
        "s f.png 10x10 decoration bell fill=#ffffff",
        "s f.png 10x10 decoration bell fill=#ffffff accent=#ffffff fit=10",
        "s f.png 10x10 decoration bell fill=#ffffff accent=#ffffff fit=0x10",
    };
    for (const char* line : lines) {
        // Parsing stands outside the expected throw on purpose: these lines are well formed for
        // the parser, and an exception here would fail the test.
        const PictureEntry picture = Manifest::parse(line).pictures.at(0);
        EXPECT_THROW(FramePainter::paint(picture), ManifestError) << line;
    }
}

} // namespace
} // namespace assets
