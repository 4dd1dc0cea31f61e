/*
 * Turns response bodies into decoded pictures and checks which bodies are refused with null. The
 * bodies are generated PNG and JPEG bytes, used whole, cut short or made too large, so that both
 * formats meet the same limit on a side. Responses come from a factory and are left to the
 * autorelease pool, which the fixture drains after each test; the last test drains it midway to
 * watch the image's reference count.
 */
#include "core/web/ImageResponse.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/render/Image.h"

#include "tests/core/PictureBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zf::core::ImageResponse;

namespace {

class ImageResponseTest : public ::testing::Test {
protected:
    ~ImageResponseTest() override { platform::AutoreleasePool::getInstance().drain(); }
};

std::vector<char> bytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

TEST_F(ImageResponseTest, DecodesPicturesWithinTheSizeLimit)
{
    struct Case {
        const char* name;
        std::vector<char> body;
        int width;
        int height;
    };
    // 4096 is the longest side accepted; the refusals below start at 4097. A strip one pixel thick
    // reaches the limit with little data.
    const Case cases[] = {
        {"png", picture_bytes::png(3, 2), 3, 2},
        {"jpeg", picture_bytes::jpeg(5, 4), 5, 4},
        {"png at the limit", picture_bytes::png(4096, 1), 4096, 1},
        {"jpeg at the limit", picture_bytes::jpeg(1, 4096), 1, 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageResponse* response = ImageResponse::create(c.body);
        ASSERT_NE(response, nullptr);
        ASSERT_NE(response->getImage(), nullptr);
        EXPECT_EQ(response->getImage()->getWidth(), c.width);
        EXPECT_EQ(response->getImage()->getHeight(), c.height);
        // The encoded bytes stay available unchanged beside the decoded image. Building the string
        // from a range keeps zero bytes.
        EXPECT_EQ(response->getData(), std::string(c.body.begin(), c.body.end()));
    }
}

TEST_F(ImageResponseTest, RefusesBodiesThatAreNoUsablePicture)
{
    const std::vector<char> png = picture_bytes::png(8, 8);
    const std::vector<char> jpeg = picture_bytes::jpeg(8, 8);
    struct Case {
        const char* name;
        std::vector<char> body;
    };
    // Twenty bytes of a PNG are the signature (8), the first chunk's length and type (8) and the
    // width (4), so the height is missing. Dropping the last 20 bytes removes the 12-byte end
    // chunk and 8 bytes before it.
    const Case cases[] = {
        {"empty", {}},
        {"html", bytesOf("<!DOCTYPE html><html><body>Not here</body></html>")},
        {"png signature only", {png.begin(), png.begin() + 8}},
        {"png cut inside the header", {png.begin(), png.begin() + 20}},
        {"png cut inside the pixels", {png.begin(), png.end() - 20}},
        {"jpeg cut after the start", {jpeg.begin(), jpeg.begin() + 3}},
        {"jpeg cut inside the pixels", {jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2)}},
        {"png too wide", picture_bytes::png(4097, 1)},
        {"png too tall", picture_bytes::png(1, 4097)},
        {"jpeg too wide", picture_bytes::jpeg(5000, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImageResponse::create(c.body), nullptr) << c.name;
    }
}

TEST_F(ImageResponseTest, TheResponseOwnsOneReferenceToItsImage)
{
    ImageResponse* response = ImageResponse::create(picture_bytes::png(2, 2));
    ASSERT_NE(response, nullptr);
    platform::Image* image = response->getImage();
    // The response's reference and this one make 2. The drain destroys the response, which gives
    // up its own, so 1 is left and the image stays readable until the release below.
    image->retain();
    EXPECT_EQ(image->getReferenceCount(), 2u);
    platform::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(image->getReferenceCount(), 1u);
    EXPECT_EQ(image->getWidth(), 2);
    image->release();
}

} // namespace
