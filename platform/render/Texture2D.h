#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Size.h"
#include "platform/render/GL.h"
#include "platform/render/TexelBlockMap.h"
#include "platform/storage/FileVersion.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace platform {

class Image;
struct TexturePixels;
class PngRowReader;

// A GL texture. Pictures are uploaded with premultiplied alpha; sizes need not be
// powers of two (sampling clamps to the edge).
class Texture2D : public Ref {
public:
    enum class PixelFormat { RGBA8888, RGB888, A8 };

    Texture2D();
    ~Texture2D() override;

    // Calling it again replaces the pixels of this same GL texture.
    bool initWithImage(Image* image);
    // The same for a picture made ready ahead (TexturePixels); false when it is empty.
    bool initWithPixels(TexturePixels&& pixels);
    // The rows of an opened PNG, premultiplied and uploaded a band at a time.
    bool initWithPngRows(PngRowReader& reader);
    // initWithPngRows spread over calls: beginPngRows sizes the texture, then each
    // readPngBand uploads the next band, the last one setting the texel map. Both are
    // false on a damaged file, which leaves the texture sized but unfilled.
    bool beginPngRows(PngRowReader& reader);
    bool readPngBand(PngRowReader& reader);
    bool isReadingPngRows() const { return _pendingRows != nullptr; }
    // Raw pixels in the order of an image's rows (the first row is the top of a
    // sprite showing the whole texture); `data` may be null for an empty texture.
    // `length` must cover width × height pixels of the format.
    bool initWithData(const void* data, std::size_t length, PixelFormat format, int pixelsWide, int pixelsHigh,
                      const Size& contentSize);

    GLuint getName() const { return _name; }
    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    // In pixels.
    const Size& getContentSize() const { return _contentSize; }
    float getMaxS() const { return _maxS; }
    float getMaxT() const { return _maxT; }
    PixelFormat getPixelFormat() const { return _format; }
    bool hasPremultipliedAlpha() const { return _premultiplied; }
    // True when every pixel given at the last initialisation is fully opaque; false for
    // textures created empty (render textures), whatever is drawn into them later.
    bool isOpaque() const { return _opaque; }
    // Which texels given at the last initialisation are clear or opaque (none for empty
    // textures).
    const TexelBlockMap& getTexelBlocks() const { return _texelBlocks; }
    // Changes whenever the pixels or the filtering are set anew.
    unsigned int getContentVersion() const { return _contentVersion; }
    // The version of the file the pixels were read from, as told by whoever read it;
    // none once the pixels are set anew.
    const std::optional<FileVersion>& getSourceFileVersion() const { return _sourceFileVersion; }
    void setSourceFileVersion(const std::optional<FileVersion>& version) { _sourceFileVersion = version; }
    // For textures drawn into (render textures hold premultiplied colour).
    void setPremultipliedAlpha(bool premultiplied) { _premultiplied = premultiplied; }

    // LINEAR filtering, CLAMP_TO_EDGE.
    void setAntiAliasTexParameters();
    // NEAREST filtering, CLAMP_TO_EDGE.
    void setAliasTexParameters();

    static std::size_t bytesPerPixel(PixelFormat format);

private:
    struct PendingRows;

    bool upload(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh, const Size& contentSize);
    void setFilter(GLint filter);

    GLuint _name = 0;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    Size _contentSize;
    float _maxS = 1.0f;
    float _maxT = 1.0f;
    PixelFormat _format = PixelFormat::RGBA8888;
    bool _premultiplied = false;
    bool _opaque = false;
    unsigned int _contentVersion = 0;
    TexelBlockMap _texelBlocks;
    std::optional<FileVersion> _sourceFileVersion;
    // While a PNG is read a band at a time.
    std::unique_ptr<PendingRows> _pendingRows;
};

} // namespace platform
