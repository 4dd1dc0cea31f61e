/*
 * Checks how images are built from raw pixels, files and encoded bytes, and how they are saved
 * again. Most tests send known pixels through a PNG file or an in-memory JPEG and compare single
 * texels, which getPixel packs as red, green, blue, alpha from the top byte down. The last flag of
 * initWithRawData tells whether the colours are already multiplied by alpha, and saving undoes
 * that multiplication. Input that cannot be decoded must leave the image empty, and
 * premultiplication is checked byte by byte against plain arithmetic.
 */
#include "tests/support/RenderTestSupport.h"

#include "platform/render/Image.h"
#include "tests/support/JpegEncoder.h"

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

using namespace platform;

namespace {

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<std::uint8_t> readFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        int c;
        // The result stays an int until it has been compared: narrowed to a byte first, a 0xFF in
        // the file could not be told from EOF.
        while ((c = std::fgetc(file)) != EOF) {
            bytes.push_back(static_cast<std::uint8_t>(c));
        }
        std::fclose(file);
    }
    return bytes;
}

} // namespace

TEST(Image, SavesStraightAlphaAndReadsItBack)
{
    // Premultiplied half-transparent red becomes straight (255, 0, 0, 128) in the file.
    const std::uint8_t pixels[2 * 1 * 4] = {128, 0, 0, 128, 10, 20, 30, 255};
    Image image;
    ASSERT_TRUE(image.initWithRawData(pixels, 2, 1, true));
    std::string path = rendertest::outputFolder() + "straight.png";
    ASSERT_TRUE(image.saveToFile(path));

    Image loaded;
    ASSERT_TRUE(loaded.initWithImageFile(path));
    EXPECT_EQ(loaded.getFileFormat(), Image::Format::PNG);
    EXPECT_TRUE(loaded.hasAlpha());
    EXPECT_EQ(loaded.getWidth(), 2);
    EXPECT_EQ(loaded.getHeight(), 1);
    // Dividing by alpha on saving turns red 128 into 128 * 255 / 128 = 255, while alpha stays 128,
    // or 0x80.
    EXPECT_EQ(loaded.getPixel(0, 0), 0xFF000080u);
    EXPECT_EQ(loaded.getPixel(1, 0), 0x0A141EFFu);

    // Premultiplying the loaded file gives the original pixels back.
    loaded.premultiplyAlpha();
    // Red goes back to 255 * 128 / 255 = 128, which is 0x80.
    EXPECT_EQ(loaded.getPixel(0, 0), 0x80000080u);
}

TEST(Image, SavesRedGreenBlueOnly)
{
    const std::uint8_t pixels[4] = {50, 100, 150, 255};
    Image image;
    ASSERT_TRUE(image.initWithRawData(pixels, 1, 1, false));
    std::string path = rendertest::outputFolder() + "rgb.png";
    // The second argument drops the alpha channel from the file, so the loaded image reports no
    // alpha and its texel reads as opaque.
    ASSERT_TRUE(image.saveToFile(path, true));
    Image loaded;
    ASSERT_TRUE(loaded.initWithImageFile(path));
    EXPECT_FALSE(loaded.hasAlpha());
    EXPECT_EQ(loaded.getPixel(0, 0), 0x326496FFu);
}

// Rows are written one at a time: each lands in its place, in both layouts.
TEST(Image, SavesEveryRowInItsPlace)
{
    const int width = 7;
    const int height = 5;
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) {
        // The last index is 34, so no channel wraps: i * 7 ends at 238 and i * 5 + 80 at 250. Each
        // texel is therefore unique, and a row written to the wrong place shows.
        const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 7),
                                      static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 5 + 80)};
        pixels.insert(pixels.end(), rgba, rgba + 4);
    }
    Image image;
    ASSERT_TRUE(image.initWithRawData(std::vector<std::uint8_t>(pixels), width, height, false));
    for (bool isToRGB : {false, true}) {
        std::string path = rendertest::outputFolder() + (isToRGB ? "rows-rgb.png" : "rows-rgba.png");
        ASSERT_TRUE(image.saveToFile(path, isToRGB));
        Image loaded;
        ASSERT_TRUE(loaded.initWithImageFile(path));
        ASSERT_EQ(loaded.getWidth(), width);
        ASSERT_EQ(loaded.getHeight(), height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // An RGB file carries no alpha and loads as 255, so the expected texel gets its
                // low byte filled with ones. The RGBA file must match exactly.
                const std::uint32_t alphaMask = isToRGB ? 0xFFu : 0u;
                EXPECT_EQ(loaded.getPixel(x, y), image.getPixel(x, y) | alphaMask) << x << ", " << y;
            }
        }
    }
}

TEST(Image, DecodesJpegAsOpaque)
{
    std::vector<std::uint8_t> jpeg = encodeSolidJpeg(16, 8, 200, 40, 40);
    Image image;
    ASSERT_TRUE(image.initWithImageData(jpeg.data(), jpeg.size()));
    EXPECT_EQ(image.getFileFormat(), Image::Format::JPEG);
    EXPECT_FALSE(image.hasAlpha());
    EXPECT_EQ(image.getWidth(), 16);
    EXPECT_EQ(image.getHeight(), 8);
    std::uint32_t centre = image.getPixel(8, 4);
    // JPEG is lossy, so the colour may be a few steps off; alpha, which the format does not store,
    // must be exactly 255.
    EXPECT_NEAR(static_cast<int>(centre >> 24), 200, 4);
    EXPECT_EQ(centre & 0xFFu, 255u);
}

TEST(Image, RejectsWhatIsNotAWholePicture)
{
    Image good;
    const std::uint8_t pixels[4 * 4 * 4] = {};
    ASSERT_TRUE(good.initWithRawData(pixels, 4, 4, false));
    std::string path = rendertest::outputFolder() + "whole.png";
    ASSERT_TRUE(good.saveToFile(path));
    std::vector<std::uint8_t> png = readFile(path);
    std::vector<std::uint8_t> jpeg = encodeSolidJpeg(8, 8, 1, 2, 3);

    // Half of the file keeps a valid signature and header, so the decoder must notice that the
    // rest is absent.
    std::vector<std::uint8_t> truncatedPng(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    std::vector<std::uint8_t> truncatedJpeg(jpeg.begin(), jpeg.begin() + 40);
    // IHDR claiming 100000 x 1 pixels.
    std::vector<std::uint8_t> hugePng = png;
    // The width is a big-endian number at offset 16, after the 8-byte signature and the chunk's
    // 4-byte length and 4-byte type. 0x000186A0 is 100000.
    hugePng[16] = 0x00;
    hugePng[17] = 0x01;
    hugePng[18] = 0x86;
    hugePng[19] = 0xA0;
    const std::string html = "<html><body>502 Bad Gateway</body></html>";

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"html body", std::vector<std::uint8_t>(html.begin(), html.end())},
        {"empty", {}},
        {"png signature only", std::vector<std::uint8_t>(png.begin(), png.begin() + 8)},
        {"truncated png", truncatedPng},
        {"oversized png", hugePng},
        {"truncated jpeg", truncatedJpeg},
    };
    for (const Case& c : cases) {
        Image image;
        EXPECT_FALSE(image.initWithImageData(c.bytes.data(), c.bytes.size())) << c.name;
        // A failed load must not leave a size without pixels, or pixels without a size.
        EXPECT_EQ(image.getDataLen(), 0u) << c.name;
        EXPECT_EQ(image.getWidth(), 0) << c.name;
    }
    Image wrongSize;
    // Four texels need 2 * 2 * 4 = 16 bytes, so 15 is one short.
    EXPECT_FALSE(wrongSize.initWithRawData(std::vector<std::uint8_t>(15), 2, 2, false));
    EXPECT_EQ(wrongSize.getDataLen(), 0u);
    Image missing;
    EXPECT_FALSE(missing.initWithImageFile(rendertest::outputFolder() + "no-such-file.png"));
}

// Runs of opaque and of clear texels, a run broken by one translucent texel, and a tail
// shorter than a run; into another buffer and in place.
TEST(Image, PremultipliesEveryTexelWhateverTheRunsAround)
{
    const std::vector<std::uint8_t> alphas = {255, 255, 255, 255, 0, 0, 0, 0, 255, 128, 255, 255, 0, 1, 255};
    std::vector<std::uint8_t> straight;
    std::vector<std::uint8_t> expected;
    for (std::size_t i = 0; i < alphas.size(); ++i) {
        const unsigned alpha = alphas[i];
        const std::uint8_t colour[3] = {static_cast<std::uint8_t>(40 + i), 200, 255};
        straight.insert(straight.end(), {colour[0], colour[1], colour[2], static_cast<std::uint8_t>(alpha)});
        for (const std::uint8_t c : colour) {
            // Adding 127 before dividing rounds to the nearest value: colour 200 at alpha 128
            // gives (25600 + 127) / 255 = 100, and 255 at alpha 1 gives 382 / 255 = 1.
            expected.push_back(static_cast<std::uint8_t>((c * alpha + 127u) / 255u));
        }
        expected.push_back(static_cast<std::uint8_t>(alpha));
    }
    // Filled with 7 so that a texel skipped because its result is all zero would show as a
    // mismatch.
    std::vector<std::uint8_t> out(straight.size(), 7);
    Image::premultiplyTexels(straight.data(), out.data(), straight.size());
    EXPECT_EQ(out, expected);
    // The in-place call comes last because it overwrites the straight pixels that the first call
    // reads.
    Image::premultiplyTexels(straight.data(), straight.data(), straight.size());
    EXPECT_EQ(straight, expected);
}
