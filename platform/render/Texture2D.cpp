/*
 * Owns one GL texture and fills it from a decoded picture, raw data or PNG rows. Each way in goes
 * through upload, which makes the GL name on first use, sizes the storage and drops what belonged
 * to the earlier content; the caller then records alpha handling, opacity and the block map.
 * Straight-alpha pictures get empty storage first and are premultiplied into it in bands. A PNG
 * can be spread over many calls, beginPngRows first and then readPngBand until the last row, with
 * the progress kept in PendingRows.
 */
#include "platform/render/Texture2D.h"

#include "platform/render/GLStateCache.h"
#include "platform/render/Image.h"
#include "platform/render/PngRowReader.h"
#include "platform/render/TexturePixels.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

GLenum glFormat(Texture2D::PixelFormat format)
{
    switch (format) {
    case Texture2D::PixelFormat::RGB888:
        return GL_RGB;
    case Texture2D::PixelFormat::A8:
        return GL_ALPHA;
    case Texture2D::PixelFormat::RGBA8888:
        break;
    }
    return GL_RGBA;
}

// At a width of 1024 a row takes 4096 bytes, so a band holds 64 rows. A row larger than this still
// makes a band of one.
constexpr std::size_t BAND_BYTES = 256 * 1024;

// Rows of a band of that width.
int bandRows(int width)
{
    return static_cast<int>(std::max<std::size_t>(1, BAND_BYTES / (static_cast<std::size_t>(width) * 4)));
}

// Fills the bound texture, already sized, a band of rows at a time: `fillBand(band, top,
// rows)` writes the band's premultiplied texels, top row first (GL's rows are bottom-up,
// and the sprite UVs expect the file's top row at t = 0, so rows go up in file order).
// False when a band could not be filled.
template <typename FillBand>
bool uploadInBands(int width, int height, FillBand fillBand)
{
    const int rowsPerBand = bandRows(width);
    std::vector<std::uint8_t> band(static_cast<std::size_t>(width) * 4 *
                                   static_cast<std::size_t>(std::min(rowsPerBand, height)));
    // The last band may be shorter: 100 rows in bands of 64 go up as 64 and 36.
    for (int top = 0; top < height; top += rowsPerBand) {
        const int rows = std::min(rowsPerBand, height - top);
        if (!fillBand(band.data(), top, rows)) {
            return false;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
    return true;
}

// True when every pixel of the data is fully opaque.
bool everyPixelOpaque(const std::uint8_t* pixels, std::size_t length, Texture2D::PixelFormat format)
{
    switch (format) {
    case Texture2D::PixelFormat::RGB888:
        return true;
    case Texture2D::PixelFormat::A8:
        return std::all_of(pixels, pixels + length, [](std::uint8_t alpha) { return alpha == 255; });
    case Texture2D::PixelFormat::RGBA8888:
        break;
    }
    // Alpha is the fourth byte of each texel, hence the start at 3.
    for (std::size_t i = 3; i < length; i += 4) {
        if (pixels[i] != 255) {
            return false;
        }
    }
    return true;
}

} // namespace

// Progress of a PNG between calls: `top` is the next row to fill, and one buffer serves each band.
// Dropped after the last band, on a failed read or by a new upload.
struct Texture2D::PendingRows {
    TexelBlockMap texelBlocks;
    std::vector<std::uint8_t> band;
    int top = 0;
};

Texture2D::Texture2D() = default;

Texture2D::~Texture2D()
{
    if (_name != 0) {
        // GL may give a deleted name to a new texture, so the state cache has to let go of it.
        GLStateCache::forgetTexture(_name);
        glDeleteTextures(1, &_name);
    }
}

std::size_t Texture2D::bytesPerPixel(PixelFormat format)
{
    switch (format) {
    case PixelFormat::RGB888:
        return 3;
    case PixelFormat::A8:
        return 1;
    case PixelFormat::RGBA8888:
        break;
    }
    return 4;
}

bool Texture2D::initWithImage(Image* image)
{
    const int width = image == nullptr ? 0 : image->getWidth();
    const int height = image == nullptr ? 0 : image->getHeight();
    const std::size_t length = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (image == nullptr || length == 0 || image->getDataLen() < length) {
        return false;
    }
    const std::uint8_t* pixels = image->getData();
    const bool premultiply = image->hasAlpha() && !image->isPremultiplied();
    Size size(static_cast<float>(width), static_cast<float>(height));
    // Null data gives storage of the right size with undefined contents, which the bands below
    // fill. The texture also stays bound for them.
    if (!upload(premultiply ? nullptr : pixels, PixelFormat::RGBA8888, width, height, size)) {
        return false;
    }
    if (premultiply) {
        // Straight alpha is premultiplied a band at a time: no second copy of the picture.
        const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
        uploadInBands(width, height, [pixels, rowBytes](std::uint8_t* band, int top, int rows) {
            Image::premultiplyTexels(pixels + rowBytes * static_cast<std::size_t>(top), band,
                                     rowBytes * static_cast<std::size_t>(rows));
            return true;
        });
    }
    _premultiplied = true;
    // The map is made from the source pixels, not the uploaded ones: a straight (200, 10, 10, 0)
    // is marked clear because it went up as four zeros.
    _texelBlocks = TexelBlockMap(pixels, width, height, 4,
                                 premultiply ? TexelBlockMap::Alpha::STRAIGHT : TexelBlockMap::Alpha::PREMULTIPLIED);
    // Premultiplying leaves alpha as it is.
    _opaque = _texelBlocks.isOpaque(0, 0, width, height);
    return true;
}

bool Texture2D::initWithPngRows(PngRowReader& reader)
{
    if (!beginPngRows(reader)) {
        return false;
    }
    // The last band drops the pending state, which ends the loop.
    while (isReadingPngRows()) {
        if (!readPngBand(reader)) {
            return false;
        }
    }
    return true;
}

bool Texture2D::beginPngRows(PngRowReader& reader)
{
    // Dropped before the checks, so that a failed start does not leave an earlier read to be
    // continued.
    _pendingRows.reset();
    const int width = reader.getWidth();
    const int height = reader.getHeight();
    if (width <= 0 || height <= 0 ||
        !upload(nullptr, PixelFormat::RGBA8888, width, height,
                Size(static_cast<float>(width), static_cast<float>(height)))) {
        return false;
    }
    // Made after upload, which resets any pending rows.
    _pendingRows = std::make_unique<PendingRows>();
    _pendingRows->texelBlocks = TexelBlockMap(width, height);
    _pendingRows->band.resize(static_cast<std::size_t>(width) * 4 *
                              static_cast<std::size_t>(std::min(bandRows(width), height)));
    return true;
}

bool Texture2D::readPngBand(PngRowReader& reader)
{
    // With nothing pending, a further call reads nothing and still returns true.
    if (_pendingRows == nullptr) {
        return true;
    }
    PendingRows& pending = *_pendingRows;
    const int rows = std::min(bandRows(_pixelsWide), _pixelsHigh - pending.top);
    // The buffer was sized for the texture's width, so a reader of another width is refused before
    // it writes. A failure ends the whole read; bands already sent stay in the texture.
    if (reader.getWidth() != _pixelsWide || !reader.readRows(pending.band.data(), rows)) {
        _pendingRows.reset();
        return false;
    }
    pending.texelBlocks.addRows(pending.band.data(), pending.top, rows, 4, TexelBlockMap::Alpha::STRAIGHT);
    const std::size_t bytes = static_cast<std::size_t>(_pixelsWide) * 4 * static_cast<std::size_t>(rows);
    Image::premultiplyTexels(pending.band.data(), pending.band.data(), bytes);
    // Other textures may have been bound since the last band, so the binding and the alignment are
    // set again each time.
    GLStateCache::bindTexture2D(0, _name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, pending.top, _pixelsWide, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    pending.band.data());
    pending.top += rows;
    // Opacity and the block map reach the texture only now, when all rows have been counted.
    if (pending.top == _pixelsHigh) {
        pending.texelBlocks.finish();
        _premultiplied = true;
        _texelBlocks = std::move(pending.texelBlocks);
        _opaque = _texelBlocks.isOpaque(0, 0, _pixelsWide, _pixelsHigh);
        _pendingRows.reset();
    }
    return true;
}

bool Texture2D::initWithPixels(TexturePixels&& pixels)
{
    // Negative sizes become zero here; cast directly, they would wrap to huge values.
    const std::size_t length =
        static_cast<std::size_t>(std::max(pixels.width, 0)) * static_cast<std::size_t>(std::max(pixels.height, 0)) * 4;
    if (length == 0 || pixels.rgba.size() != length) {
        return false;
    }
    Size size(static_cast<float>(pixels.width), static_cast<float>(pixels.height));
    if (!upload(pixels.rgba.data(), PixelFormat::RGBA8888, pixels.width, pixels.height, size)) {
        return false;
    }
    _premultiplied = true;
    // The map comes ready-made with the pixels, so nothing is scanned here. It is moved only after
    // the upload has succeeded.
    _texelBlocks = std::move(pixels.texelBlocks);
    _opaque = _texelBlocks.isOpaque(0, 0, pixels.width, pixels.height);
    return true;
}

bool Texture2D::initWithData(const void* data, std::size_t length, PixelFormat format, int pixelsWide, int pixelsHigh,
                             const Size& contentSize)
{
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        return false;
    }
    std::size_t needed =
        static_cast<std::size_t>(pixelsWide) * static_cast<std::size_t>(pixelsHigh) * bytesPerPixel(format);
    // Null data asks for storage alone, so its length is not checked. With data, a 10 by 10 RGB888
    // picture needs at least 300 bytes.
    if (data != nullptr && length < needed) {
        return false;
    }
    if (!upload(data, format, pixelsWide, pixelsHigh, contentSize)) {
        return false;
    }
    _premultiplied = false;
    const auto* pixels = static_cast<const std::uint8_t*>(data);
    // Scanned directly, since the block map does not cover RGB888. Without data the contents are
    // unknown, so the texture does not count as opaque.
    _opaque = data != nullptr && everyPixelOpaque(pixels, needed, format);
    _texelBlocks = TexelBlockMap(pixels, pixelsWide, pixelsHigh, bytesPerPixel(format));
    return true;
}

bool Texture2D::upload(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh, const Size& contentSize)
{
    bool created = _name == 0;
    if (created) {
        glGenTextures(1, &_name);
        if (_name == 0) {
            return false;
        }
    }
    GLStateCache::bindTexture2D(0, _name);
    // GL's default alignment of 4 would read a 10-byte A8 row as 12 bytes and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLenum pixelFormat = glFormat(format);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(pixelFormat), pixelsWide, pixelsHigh, 0, pixelFormat,
                 GL_UNSIGNED_BYTE, data);
    // Set only on a new name, so that a later upload keeps the filter chosen through setFilter.
    // The default minifying filter needs mipmaps, which are not made here.
    if (created) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    ++_contentVersion;
    _sourceFileVersion.reset();
    // Rows still pending were meant for the old storage.
    _pendingRows.reset();
    _format = format;
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    _contentSize = contentSize;
    // The share of the texture the content covers: 100 wide in 128 gives 0.78125. Callers have
    // ruled out zero sizes.
    _maxS = contentSize.width / static_cast<float>(pixelsWide);
    _maxT = contentSize.height / static_cast<float>(pixelsHigh);
    return true;
}

void Texture2D::setFilter(GLint filter)
{
    // Before the first upload there is no texture to set, so the choice is lost and upload starts
    // with linear.
    if (_name == 0) {
        return;
    }
    // A new filter changes how the texture draws, so it counts as a new version just as an upload
    // does.
    ++_contentVersion;
    GLStateCache::bindTexture2D(0, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture2D::setAntiAliasTexParameters()
{
    setFilter(GL_LINEAR);
}

void Texture2D::setAliasTexParameters()
{
    setFilter(GL_NEAREST);
}

} // namespace platform
