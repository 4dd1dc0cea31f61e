#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_blob_t;
struct hb_font_t;

namespace platform {

// A rasterised glyph: 8-bit coverage rows, top row first, and its placement
// relative to the pen position on the baseline (y up).
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0; // pen x to the bitmap's left edge
    int top = 0; // baseline to the bitmap's top edge
    std::vector<std::uint8_t> coverage;
};

// Vertical metrics of a face at one pixel size, in pixels.
struct FontMetrics {
    float ascender = 0.0f; // above the baseline, positive
    float descender = 0.0f; // below the baseline, positive
    float lineHeight = 0.0f;
};

// One face of a font file, shaped by HarfBuzz (unhinted, scaled per call) and
// rasterised by FreeType. Not thread-safe: a face belongs to one thread.
class FontFace {
public:
    // Null when the file cannot be read or holds no face at that index.
    static std::unique_ptr<FontFace> load(FT_LibraryRec_* library, const std::string& path, unsigned int faceIndex);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& getPath() const { return _path; }
    unsigned int getFaceIndex() const { return _faceIndex; }
    bool hasGlyph(char32_t codepoint) const;
    FontMetrics getMetrics(float pixelSize) const;
    // The HarfBuzz font scaled to the pixel size (26.6 fixed point positions).
    hb_font_t* getShapingFont(float pixelSize);
    GlyphImage rasterize(std::uint32_t glyphIndex, float pixelSize);

private:
    FontFace(std::string path, unsigned int faceIndex, hb_blob_t* file, FT_FaceRec_* face, hb_font_t* font);
    void setRasterSize(float pixelSize);

    std::string _path;
    unsigned int _faceIndex;
    hb_blob_t* _file; // the file's bytes, read by both _face and _font
    FT_FaceRec_* _face;
    hb_font_t* _font;
    float _rasterSize = 0.0f;
};

} // namespace platform
