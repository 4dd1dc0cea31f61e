/*
 * Checks a PNG decoder that takes one plain layout, 8-bit RGBA without interlacing, and refuses
 * others. The tests encode a fixed pattern with libpng under varying settings, then hand the bytes
 * to PlainPng and compare the pixels or expect no result. Accepted files must come back with their
 * straight alpha untouched. Damaged files are made by cutting or altering a good one.
 */
#include "platform/render/PlainPng.h"
#include "platform/render/Image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Width and height differ, so a decoder that swaps them is caught.
constexpr int WIDTH = 37;
constexpr int HEIGHT = 23;

// Straight-alpha pixels that differ in every row and column, so every filter has work.
std::vector<std::uint8_t> straightPixels()
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(WIDTH * HEIGHT * 4));
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * WIDTH + x) * 4)];
            p[0] = static_cast<std::uint8_t>(x * 7);
            // Green, blue and alpha run past the byte range and wrap: at x = 36, y = 22 green is
            // 278 - 256 = 22. The jumps give the row filters both rising and falling neighbours.
            p[1] = static_cast<std::uint8_t>(y * 11 + x);
            p[2] = static_cast<std::uint8_t>(255 - x * y);
            p[3] = static_cast<std::uint8_t>((x + 3 * y) * 5);
        }
    }
    return pixels;
}

// The settings of one test file; the defaults describe the layout that PlainPng accepts. The cases
// below fill the fields by position, so their order matters.
struct Encoding {
    int filters = PNG_ALL_FILTERS;
    int colourType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    int interlace = PNG_INTERLACE_NONE;
    bool gamma = false;
    bool standardColours = false;
};

// Called by libpng for each piece of output; the io pointer is the vector given to
// png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// The pixels as a PNG of the encoding, its pixel data split over several chunks.
std::vector<std::uint8_t> encode(const std::vector<std::uint8_t>& rgba, const Encoding& encoding)
{
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, and the caller then gets an empty vector,
    // which the tests check before decoding.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, WIDTH, HEIGHT, encoding.bitDepth, encoding.colourType, encoding.interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Writes the sRGB chunk together with its matching gamma and chromaticity chunks. This choice
    // wins over the gamma flag, which writes a gamma chunk alone.
    if (encoding.standardColours) {
        png_set_sRGB_gAMA_and_cHRM(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    } else if (encoding.gamma) {
        png_set_gAMA(png, info, 1.0 / 2.2);
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, encoding.filters);
    // The compressed data leaves the encoder in pieces of at most 256 bytes, each its own chunk,
    // so the decoder must join them.
    png_set_compression_buffer_size(png, 256);
    png_write_info(png, info);
    const int channels = encoding.colourType == PNG_COLOR_TYPE_RGB_ALPHA ? 4 : 3;
    const int bytes = encoding.bitDepth / 8;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(WIDTH * channels * bytes));
    // Seven passes for an interlaced file and one otherwise. libpng picks the pixels of each pass
    // itself, so every pass is given all the full rows again.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                for (int c = 0; c < channels; ++c) {
                    for (int b = 0; b < bytes; ++b) {
                        // With 16 bits a channel both bytes get the same value, so 0xAB becomes
                        // 0xABAB, the same shade on the wider scale. With three channels the alpha
                        // byte is never read.
                        row[static_cast<std::size_t>(((x * channels) + c) * bytes + b)] =
                            rgba[static_cast<std::size_t>((y * WIDTH + x) * 4 + c)];
                    }
                }
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace

// Every row filter, alone and mixed, decodes to the pixels written; a colour space of sRGB
// is the output's own.
TEST(PlainPng, DecodesEveryRowFilterToThePixelsWritten)
{
    const std::vector<std::uint8_t> straight = straightPixels();
    const struct {
        const char* name;
        Encoding encoding;
    } cases[] = {
        {"none", {PNG_FILTER_NONE}},
        {"sub", {PNG_FILTER_SUB}},
        {"up", {PNG_FILTER_UP}},
        {"average", {PNG_FILTER_AVG}},
        {"paeth", {PNG_FILTER_PAETH}},
        {"mixed", {PNG_ALL_FILTERS}},
        {"sRGB with its gamma and chromaticities",
         {PNG_ALL_FILTERS, PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> png = encode(straight, c.encoding);
        ASSERT_FALSE(png.empty());
        // The size query and the decoder are asked separately and must agree on what they accept,
        // here and for the refused layouts.
        const std::optional<PlainPng::Size> size = PlainPng::sizeOf(png.data(), png.size());
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->width, WIDTH);
        EXPECT_EQ(size->height, HEIGHT);
        std::vector<std::uint8_t> rgba;
        const std::optional<PlainPng::Size> decoded = PlainPng::decode(png.data(), png.size(), &rgba);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->width, WIDTH);
        // Equality also shows that alpha has not been multiplied into the colours.
        EXPECT_EQ(rgba, straight);
    }
}

// Files whose rows need converting are left to the full decoder, and damaged ones fail.
TEST(PlainPng, RefusesOtherLayoutsAndDamagedFiles)
{
    const std::vector<std::uint8_t> straight = straightPixels();
    const struct {
        const char* name;
        Encoding encoding;
    } layouts[] = {
        {"rgb", {PNG_ALL_FILTERS, PNG_COLOR_TYPE_RGB}},
        {"16 bits a channel", {PNG_ALL_FILTERS, PNG_COLOR_TYPE_RGB_ALPHA, 16}},
        {"interlaced", {PNG_ALL_FILTERS, PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_ADAM7}},
        {"a gamma of its own", {PNG_ALL_FILTERS, PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE, true}},
    };
    std::vector<std::uint8_t> rgba;
    for (const auto& c : layouts) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> png = encode(straight, c.encoding);
        ASSERT_FALSE(png.empty());
        EXPECT_FALSE(PlainPng::sizeOf(png.data(), png.size()).has_value());
        EXPECT_FALSE(PlainPng::decode(png.data(), png.size(), &rgba).has_value());
    }

    const std::vector<std::uint8_t> good = encode(straight, Encoding());
    // The end chunk has no data, so it is 12 bytes: length, type and checksum of 4 bytes each.
    const std::size_t endChunk = good.size() - 12;
    std::vector<std::uint8_t> badChecksum = good;
    // The byte before the end chunk is the last of the final pixel chunk's checksum. Flipping one
    // bit there leaves the pixel data whole, so only a checksum test can notice.
    badChecksum[endChunk - 1] ^= 1;
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } damaged[] = {
        {"cut in half",
         std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
        {"no end chunk", std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(endChunk))},
        {"a pixel chunk's checksum wrong", badChecksum},
        {"not a PNG", {1, 2, 3}},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(PlainPng::decode(c.bytes.data(), c.bytes.size(), &rgba).has_value());
    }
}
