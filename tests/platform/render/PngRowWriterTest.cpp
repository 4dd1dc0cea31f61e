/*
 * Checks a PNG writer that takes one row at a time and appends to a caller's vector. The rows must
 * come in order, top to bottom, and finish must follow the last one; it succeeds only if the count
 * equals the declared height. The good file is read back through PlainPng.
 */
#include "platform/render/PngRowWriter.h"
#include "platform/render/PlainPng.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using platform::PlainPng;
using platform::PngRowWriter;

// 5 x 3 texels: rows of 20 bytes, so the filter's whole words and its tail both count, and
// the bytes fall from row to row as often as they rise.
TEST(PngRowWriter, WritesEveryRowAsGivenAndNoOtherCountOfRows)
{
    constexpr int WIDTH = 5;
    constexpr int HEIGHT = 3;
    std::vector<std::uint8_t> pixels(WIDTH * HEIGHT * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<std::uint8_t>(i * 97 + (i / 20) * 131);
    }
    const auto rowOf = [&pixels](int y) { return pixels.data() + y * WIDTH * 4; };

    std::vector<std::uint8_t> file;
    PngRowWriter writer(WIDTH, HEIGHT, true, &file);
    for (int y = 0; y < HEIGHT; ++y) {
        ASSERT_TRUE(writer.writeRow(rowOf(y)));
    }
    ASSERT_TRUE(writer.finish());
    std::vector<std::uint8_t> decoded;
    const auto size = PlainPng::decode(file.data(), file.size(), &decoded);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, WIDTH);
    EXPECT_EQ(size->height, HEIGHT);
    EXPECT_EQ(decoded, pixels);

    std::vector<std::uint8_t> shortFile;
    PngRowWriter tooFew(WIDTH, HEIGHT, true, &shortFile);
    ASSERT_TRUE(tooFew.writeRow(rowOf(0)));
    // One row of the three declared was written.
    EXPECT_FALSE(tooFew.finish());

    std::vector<std::uint8_t> longFile;
    PngRowWriter tooMany(WIDTH, 1, true, &longFile);
    ASSERT_TRUE(tooMany.writeRow(rowOf(0)));
    // The extra row is refused at once, and finish then fails too, although the first row was
    // accepted.
    EXPECT_FALSE(tooMany.writeRow(rowOf(1)));
    EXPECT_FALSE(tooMany.finish());

    std::vector<std::uint8_t> emptyFile;
    // A width of zero gives no valid picture; the constructor returns nothing, so finish reports
    // it.
    EXPECT_FALSE(PngRowWriter(0, HEIGHT, true, &emptyFile).finish());
}
