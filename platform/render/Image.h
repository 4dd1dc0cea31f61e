#pragma once

#include "platform/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A decoded picture as RGBA8888 rows, top row first. Decoding checks every size
// and offset, so untrusted downloads are safe to pass in.
class Image : public Ref {
public:
    enum class Format { UNKNOWN, PNG, JPEG };

    // Largest width or height accepted from a file.
    static constexpr int MAX_DIMENSION = 4096;

    Image() = default;

    // PNG or JPEG, told apart by their signatures; false for anything else.
    bool initWithImageData(const std::uint8_t* data, std::size_t length);
    bool initWithImageFile(const std::string& path);
    // RGBA8888 pixels, top row first; `premultiplied` tells how the colour is stored.
    bool initWithRawData(const std::uint8_t* rgba, int width, int height, bool premultiplied);
    // The same, taking the pixels over; false unless they are width x height x 4 bytes.
    bool initWithRawData(std::vector<std::uint8_t>&& rgba, int width, int height, bool premultiplied);

    // PNG with alpha, or red, green and blue only when `isToRGB`. Straight alpha is
    // written, whatever the pixels are stored as. Replaces the file atomically.
    bool saveToFile(const std::string& path, bool isToRGB = false) const;
    // The bytes of the PNG file saveToFile writes.
    bool encodePng(std::vector<std::uint8_t>* png, bool isToRGB = false) const;

    static Format detectFormat(const std::uint8_t* data, std::size_t length);
    // No PVR files are shipped; the setting is accepted and has no effect.
    static void setPVRImagesHavePremultipliedAlpha(bool) {}

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    const std::uint8_t* getData() const { return _pixels.data(); }
    std::size_t getDataLen() const { return _pixels.size(); }
    // Hands the pixels over and leaves the image empty.
    std::vector<std::uint8_t> takeData();
    bool hasAlpha() const { return _hasAlpha; }
    bool isPremultiplied() const { return _premultiplied; }
    Format getFileFormat() const { return _format; }

    // Pixel (x, y) with y = 0 at the top, as RGBA.
    std::uint32_t getPixel(int x, int y) const;
    // Converts straight alpha to premultiplied in place.
    void premultiplyAlpha();
    // Straight-alpha RGBA texels premultiplied from `in` into `out` (which may be `in`).
    static void premultiplyTexels(const std::uint8_t* in, std::uint8_t* out, std::size_t length);

private:
    bool decodePng(const std::uint8_t* data, std::size_t length);
    bool decodeJpeg(const std::uint8_t* data, std::size_t length);
    // Row y with straight alpha, as red, green, blue and (unless `isToRGB`) alpha: the
    // stored row itself when it is that already, else written into `scratch`.
    const std::uint8_t* straightRow(int y, bool isToRGB, std::uint8_t* scratch) const;
    void reset();

    std::vector<std::uint8_t> _pixels;
    int _width = 0;
    int _height = 0;
    bool _hasAlpha = false;
    bool _premultiplied = false;
    Format _format = Format::UNKNOWN;
};

} // namespace platform
