#include "core/web/ImageResponse.h"

#include "platform/render/Image.h"

#include <cstdint>
#include <new>
#include <optional>

namespace zf {
namespace core {

namespace {

struct PictureSize {
    std::uint32_t width;
    std::uint32_t height;
};

std::uint32_t readBigEndian(const std::uint8_t* bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

// The size in the IHDR chunk, which must come first.
std::optional<PictureSize> pngSize(const std::uint8_t* data, std::size_t length)
{
    constexpr std::size_t IHDR_END = 24;
    if (length < IHDR_END || readBigEndian(data + 12, 4) != 0x49484452u) {
        return std::nullopt;
    }
    return PictureSize {readBigEndian(data + 16, 4), readBigEndian(data + 20, 4)};
}

bool isJpegFrameMarker(std::uint8_t marker)
{
    // SOF0 to SOF15, except DHT, JPG and DAC, which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isJpegStandaloneMarker(std::uint8_t marker)
{
    return marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7);
}

// The size in the first frame header, walking the segments before it.
std::optional<PictureSize> jpegSize(const std::uint8_t* data, std::size_t length)
{
    std::size_t position = 2;
    while (position + 2 <= length) {
        if (data[position] != 0xFF) {
            return std::nullopt;
        }
        const std::uint8_t marker = data[position + 1];
        if (marker == 0xFF) {
            ++position; // fill byte
            continue;
        }
        position += 2;
        if (isJpegStandaloneMarker(marker)) {
            continue;
        }
        if (position + 2 > length) {
            return std::nullopt;
        }
        const std::size_t segmentLength = readBigEndian(data + position, 2);
        if (isJpegFrameMarker(marker)) {
            // Length (2), precision (1), height (2), width (2).
            if (segmentLength < 7 || position + 7 > length) {
                return std::nullopt;
            }
            return PictureSize {readBigEndian(data + position + 5, 2), readBigEndian(data + position + 3, 2)};
        }
        if (segmentLength < 2 || marker == 0xDA || marker == 0xD9) {
            return std::nullopt; // scan data or the end before any frame header
        }
        position += segmentLength;
    }
    return std::nullopt;
}

bool fitsLimit(std::uint32_t width, std::uint32_t height)
{
    constexpr auto limit = static_cast<std::uint32_t>(ImageResponse::MAX_DIMENSION);
    return width <= limit && height <= limit;
}

// Refuses an oversized picture from its header, before any pixel is decoded.
bool headerFitsLimit(const std::uint8_t* data, std::size_t length)
{
    std::optional<PictureSize> size;
    switch (platform::Image::detectFormat(data, length)) {
    case platform::Image::Format::PNG:
        size = pngSize(data, length);
        break;
    case platform::Image::Format::JPEG:
        size = jpegSize(data, length);
        break;
    case platform::Image::Format::UNKNOWN:
        return false;
    }
    // A header that cannot be read is left to the decoder, which refuses it.
    return !size || fitsLimit(size->width, size->height);
}

} // namespace

ImageResponse* ImageResponse::create(const std::vector<char>& body)
{
    auto* response = new (std::nothrow) ImageResponse();
    return platform::autoreleaseIfInitialized(response, response != nullptr && response->init(body));
}

ImageResponse::~ImageResponse()
{
    platform::safeRelease(_image);
}

bool ImageResponse::init(const std::vector<char>& body)
{
    if (!ServiceResponse::init(body)) {
        return false;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(body.data());
    if (!headerFitsLimit(bytes, body.size())) {
        return false;
    }
    auto* image = new (std::nothrow) platform::Image();
    if (image == nullptr) {
        return false;
    }
    const bool decoded = image->initWithImageData(bytes, body.size());
    if (!decoded ||
        !fitsLimit(static_cast<std::uint32_t>(image->getWidth()), static_cast<std::uint32_t>(image->getHeight()))) {
        image->release();
        return false;
    }
    platform::safeRelease(_image);
    _image = image;
    return true;
}

} // namespace core
} // namespace zf
