/*
 * Checks that pixels reach a texture with the right premultiplied values, from a decoded picture
 * or from PNG rows read in bands, and that the row reader accepts and refuses the right files. The
 * texture tests draw the texture unscaled with blending off, so the rendered frame gives back its
 * texels, alpha included. Generated straight-alpha pixels serve both as the input and as the
 * source of the expected values.
 */
#include "tests/support/RenderTestSupport.h"

#include "platform/render/BlendFunc.h"
#include "platform/render/Image.h"
#include "platform/render/PngRowReader.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Node.h"
#include "platform/storage/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Straight-alpha pixels that differ in every row and column.
std::vector<std::uint8_t> straightPixels(int width, int height)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = 200;
            // Alpha moves by 1 along a row and by 3 from row to row, so a shifted row also changes
            // the factor. At x = 10, y = 90 the pixel is (10, 90, 200, 24), since 280 wraps to 24.
            p[3] = static_cast<std::uint8_t>((x + 3 * y) % 256);
        }
    }
    return pixels;
}

} // namespace

// A frame-sized picture spans several bands of premultiplied rows: every pixel of
// every band arrives premultiplied, in file order, whether it comes from a decoded
// picture or is read from its PNG file a band at a time.
TEST(Texture2D, PremultipliesEveryRowOfAPictureTallerThanABand)
{
    const int width = rendertest::FRAME_WIDTH;
    const int height = rendertest::FRAME_HEIGHT;
    const std::vector<std::uint8_t> straight = straightPixels(width, height);
    Image image;
    ASSERT_TRUE(image.initWithRawData(straight.data(), width, height, false));
    const std::string file = FileUtils::getInstance()->getWritablePath() + "straight_bands.png";
    ASSERT_TRUE(image.saveToFile(file));
    std::vector<std::uint8_t> png = FileUtils::getInstance()->getDataFromFile(file);

    for (bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile);
        auto* texture = new Texture2D();
        PngRowReader rows;
        // The reader has to be opened before the texture can draw rows from it, and && keeps that
        // order and skips the upload if opening fails.
        ASSERT_TRUE(fromFile ? rows.open(png.data(), png.size()) && texture->initWithPngRows(rows)
                             : texture->initWithImage(&image));
        EXPECT_TRUE(texture->hasPremultipliedAlpha());
        EXPECT_FALSE(texture->isOpaque());
        texture->setAliasTexParameters();

        Node* root = Node::create();
        root->setContentSize(Size(width, height));
        Sprite* sprite = Sprite::createWithTexture(texture);
        // The reference from new is given up only once the sprite has taken the texture; released
        // earlier, it would be destroyed before it was drawn.
        texture->release();
        // Without blending the frame receives colour and alpha exactly as stored. Centred and as
        // large as the frame, the sprite puts one texel on each pixel.
        sprite->setBlendFunc(BlendFunc::DISABLE);
        sprite->setPosition(width / 2.0f, height / 2.0f);
        root->addChild(sprite);
        Image* frame = rendertest::renderFrame(fromFile ? "premultiplied_bands_file" : "premultiplied_bands", root);

        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* in = &straight[static_cast<std::size_t>((y * width + x) * 4)];
                const unsigned alpha = in[3];
                // Adding 127 before dividing rounds to the nearest value: 200 at alpha 128 gives
                // 25727 / 255 = 100. The result is packed with red in the top byte and alpha in
                // the lowest, the way getPixel returns it.
                const std::uint32_t expected = ((in[0] * alpha + 127u) / 255u) << 24 |
                    ((in[1] * alpha + 127u) / 255u) << 16 | ((in[2] * alpha + 127u) / 255u) << 8 | alpha;
                // Mismatches are counted and checked once, so a fault in one band gives a single
                // failure and not one for each pixel. Here y counts rows from the top, as in the
                // file.
                wrong += frame->getPixel(x, y) != expected ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0);
        rendertest::drainPool();
    }
}

// Only files whose rows are the RGBA a full decode gives are read by rows; a file cut
// short fails where its rows end.
TEST(PngRowReader, TakesPlainRgbaFilesAndFailsOnACutFile)
{
    Image image;
    const std::vector<std::uint8_t> straight = straightPixels(16, 40);
    ASSERT_TRUE(image.initWithRawData(straight.data(), 16, 40, false));
    std::vector<std::uint8_t> rgba;
    std::vector<std::uint8_t> rgb;
    ASSERT_TRUE(image.encodePng(&rgba, false));
    ASSERT_TRUE(image.encodePng(&rgb, true));

    PngRowReader rows;
    // The second argument of encodePng left alpha out of this file, so its rows hold three bytes a
    // pixel and not the four the reader hands on.
    EXPECT_FALSE(rows.open(rgb.data(), rgb.size()));
    const std::uint8_t notPng[] = {1, 2, 3};
    EXPECT_FALSE(rows.open(notPng, sizeof(notPng)));
    // The same reader is used again after two refusals, so a failed open must leave nothing behind
    // that disturbs the next one.
    ASSERT_TRUE(rows.open(rgba.data(), rgba.size()));
    EXPECT_EQ(rows.getWidth(), 16);
    EXPECT_EQ(rows.getHeight(), 40);
    // Room for 41 rows, one more than the picture has. The spare row is cut off before the
    // comparison with the 2560 bytes of the source.
    std::vector<std::uint8_t> out(16 * 4 * 41);
    ASSERT_TRUE(rows.readRows(out.data(), 40));
    out.resize(straight.size());
    EXPECT_EQ(out, straight);
    EXPECT_FALSE(rows.readRows(out.data(), 1));

    // Half of the file still contains the header, so opening succeeds and the fault only shows
    // when the rows run out. Asking for a single row afterwards must fail as well.
    const std::vector<std::uint8_t> cut(rgba.begin(), rgba.begin() + static_cast<std::ptrdiff_t>(rgba.size() / 2));
    ASSERT_TRUE(rows.open(cut.data(), cut.size()));
    EXPECT_FALSE(rows.readRows(out.data(), 40));
    EXPECT_FALSE(rows.readRows(out.data(), 1));
}

// Pictures stored premultiplied, or without alpha, go up as they are.
TEST(Texture2D, UploadsPremultipliedPicturesUnchanged)
{
    const std::uint8_t pixels[2 * 4] = {10, 20, 30, 40, 255, 255, 255, 255};
    Image image;
    // The last argument marks the pixels as premultiplied already. Multiplied a second time, (10,
    // 20, 30, 40) would arrive as (2, 3, 5, 40).
    ASSERT_TRUE(image.initWithRawData(pixels, 2, 1, true));
    auto* texture = new Texture2D();
    ASSERT_TRUE(texture->initWithImage(&image));
    texture->setAliasTexParameters();
    Node* root = Node::create();
    root->setContentSize(Size(rendertest::FRAME_WIDTH, rendertest::FRAME_HEIGHT));
    Sprite* sprite = Sprite::createWithTexture(texture);
    texture->release();
    sprite->setBlendFunc(BlendFunc::DISABLE);
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setPosition(0, 0);
    root->addChild(sprite);
    Image* frame = rendertest::renderFrame("premultiplied_as_is", root);
    EXPECT_EQ(rendertest::pixel(frame, 0, 0), Color4B(10, 20, 30, 40));
    EXPECT_EQ(rendertest::pixel(frame, 1, 0), Color4B(255, 255, 255, 255));
    rendertest::drainPool();
}
