/*
 * Packs small painted pictures, unpacks them into a texture and draws that through a sprite, so
 * the comparison covers the whole way from captured bytes to the screen. The pictures range from
 * one flat colour to noise, each with its own limit on the packed size. A second test covers input
 * that cannot be packed and a frame that holds nothing.
 */
#include "platform/desktop/PackedFrame.h"

#include "tests/support/RenderTestSupport.h"

#include "platform/render/BlendFunc.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace platform;
using rendertest::describe;
using rendertest::pixel;

namespace {

constexpr int WIDTH = 40;
constexpr int HEIGHT = 30;

using Paint = Color4B (*)(int x, int y);

std::vector<std::uint8_t> painted(Paint paint)
{
    // Rows go in from y = 0, four bytes to a pixel, which makes 4800 bytes for 40 by 30.
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const Color4B colour = paint(x, y);
            pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
        }
    }
    return pixels;
}

} // namespace

TEST(PackedFrameTest, AnUnpackedFrameShowsEveryPixelAsCapturedAndAPlainScreenPacksSmall)
{
    struct Case {
        const char* name;
        Paint paint;
        // The most of the raw size the packed frame may take.
        double largestPackedShare;
    };
    // The flat picture must shrink to 240 of its 4800 bytes or fewer. Noise hardly compresses, so
    // it may grow by up to a tenth.
    const Case cases[] = {
        {"paper", [](int, int) { return Color4B(255, 255, 255, 255); }, 0.05},
        {"gradient",
         [](int x, int y) {
             // The largest values are 39 * 6 = 234 and 29 * 8 = 232, so red and green never wrap
             // within a byte; blue is masked because x * y reaches 1131.
             return Color4B(static_cast<GLubyte>(x * 6), static_cast<GLubyte>(y * 8),
                            static_cast<GLubyte>((x * y) & 255), 255);
         },
         1.0},
        {"noise",
         [](int x, int y) {
             const unsigned hash = (static_cast<unsigned>(x) * 2654435761u) ^ (static_cast<unsigned>(y) * 40503u);
             return Color4B(static_cast<GLubyte>(hash), static_cast<GLubyte>(hash >> 8),
                            static_cast<GLubyte>(hash >> 16), 255);
         },
         1.1},
    };
    // The runner's tests leave their own context behind.
    rendertest::context()->makeCurrent();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<std::uint8_t> pixels = painted(test.paint);
        const PackedFrame frame = PackedFrame::pack(pixels, WIDTH, HEIGHT);
        ASSERT_FALSE(frame.empty());
        EXPECT_LE(static_cast<double>(frame.packedBytes()), test.largestPackedShare * static_cast<double>(pixels.size()));

        auto* texture = new Texture2D();
        ASSERT_TRUE(frame.unpackInto(texture));
        EXPECT_EQ(texture->getPixelsWide(), WIDTH);
        EXPECT_EQ(texture->getPixelsHigh(), HEIGHT);
        Node* root = Node::create();
        Sprite* shown = Sprite::createWithTexture(texture);
        // Gives up the reference from new; the sprite goes on using the texture until the frame is
        // drawn.
        texture->release();
        // Without blending the texture's colours are written as they are, so the exact comparison
        // below holds.
        shown->setBlendFunc(BlendFunc::DISABLE);
        // Puts the sprite's lower left corner at the origin, so one texture pixel lands on the
        // screen pixel with the same x.
        shown->setAnchorPoint(Vec2::ZERO);
        root->addChild(shown);
        Image* drawn = rendertest::renderFrame(std::string("packed-") + test.name, root);
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                // The first row given is the sprite's top.
                const Color4B seen = pixel(drawn, x, HEIGHT - 1 - y);
                const Color4B given = test.paint(x, y);
                // Alpha is left out of the comparison; all the pictures are opaque.
                ASSERT_TRUE(seen.r == given.r && seen.g == given.g && seen.b == given.b)
                    << x << "," << y << ": " << describe(seen) << " for " << describe(given);
            }
        }
    }
}

TEST(PackedFrameTest, PixelsNotFillingTheSizePackToNothingAndNothingUnpacks)
{
    const std::vector<std::uint8_t> pixels = painted([](int, int) { return Color4B(1, 2, 3, 255); });
    // A width of 41 would need 4920 bytes, but only 4800 are given.
    EXPECT_TRUE(PackedFrame::pack(pixels, WIDTH + 1, HEIGHT).empty());
    // No bytes do match a size of zero, yet the result still counts as empty.
    EXPECT_TRUE(PackedFrame::pack({}, 0, 0).empty());

    auto* texture = new Texture2D();
    EXPECT_FALSE(PackedFrame().unpackInto(texture));
    // A name of 0 means that no GL texture was created by the refused unpacking.
    EXPECT_EQ(texture->getName(), 0u);
    texture->release();
}
