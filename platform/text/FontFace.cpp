/*
 * Loads one scalable face from a font file and serves it to two libraries: HarfBuzz answers glyph
 * lookups, metrics and shaping, and FreeType draws the bitmaps. Both read the same blob of file
 * bytes, which the object keeps until they are released. Sizes are given in pixels and converted
 * to 26.6 fixed point. The HarfBuzz scale and the FreeType size are state on the shared handles,
 * set again as calls need them.
 */
#include "platform/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <cmath>
#include <cstring>

namespace platform {

namespace {

// 26.6 fixed point counts 64ths of a pixel: 12.5 pixels become 800.
int toFixed26(float pixels)
{
    return static_cast<int>(std::lround(pixels * 64.0f));
}

} // namespace

std::unique_ptr<FontFace> FontFace::load(FT_LibraryRec_* library, const std::string& path, unsigned int faceIndex)
{
    // One mapping of the file serves both FreeType and HarfBuzz.
    hb_blob_t* file = hb_blob_create_from_file_or_fail(path.c_str());
    if (file == nullptr) {
        return nullptr;
    }
    unsigned int length = 0;
    const char* bytes = hb_blob_get_data(file, &length);
    // FreeType does not copy the bytes, so the blob must outlive the face. Each failure path below
    // releases what has been created so far.
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes), static_cast<FT_Long>(length),
                           static_cast<FT_Long>(faceIndex), &face) != 0) {
        hb_blob_destroy(file);
        return nullptr;
    }
    // Faces with only bitmaps are refused, because rasterize loads outlines and needs free
    // scaling.
    if ((face->face_flags & FT_FACE_FLAG_SCALABLE) == 0) {
        FT_Done_Face(face);
        hb_blob_destroy(file);
        return nullptr;
    }
    hb_face_t* shapingFace = hb_face_create(file, faceIndex);
    hb_font_t* font = hb_font_create(shapingFace);
    // The font holds its own reference to the shaping face, so this drops only the local one. The
    // references to file, face and font pass to the new object.
    hb_face_destroy(shapingFace);
    hb_ot_font_set_funcs(font);
    return std::unique_ptr<FontFace>(new FontFace(path, faceIndex, file, face, font));
}

FontFace::FontFace(std::string path, unsigned int faceIndex, hb_blob_t* file, FT_FaceRec_* face, hb_font_t* font)
    : _path(std::move(path)), _faceIndex(faceIndex), _file(file), _face(face), _font(font)
{
}

FontFace::~FontFace()
{
    // The blob goes last, since the font and the FreeType face read its bytes.
    hb_font_destroy(_font);
    FT_Done_Face(_face);
    hb_blob_destroy(_file);
}

bool FontFace::hasGlyph(char32_t codepoint) const
{
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the missing-glyph box, so it does not count as having the character.
    return hb_font_get_nominal_glyph(_font, codepoint, &glyph) != 0 && glyph != 0;
}

FontMetrics FontFace::getMetrics(float pixelSize) const
{
    hb_font_extents_t extents {};
    // This rescales the font that getShapingFont hands out, so a caller must finish with that font
    // before asking for another size.
    hb_font_set_scale(_font, toFixed26(pixelSize), toFixed26(pixelSize));
    hb_font_get_h_extents(_font, &extents);
    FontMetrics metrics;
    metrics.ascender = static_cast<float>(extents.ascender) / 64.0f;
    // HarfBuzz gives the descender as negative below the baseline: -320 becomes 5 pixels.
    metrics.descender = static_cast<float>(-extents.descender) / 64.0f;
    metrics.lineHeight = metrics.ascender + metrics.descender + static_cast<float>(extents.line_gap) / 64.0f;
    return metrics;
}

hb_font_t* FontFace::getShapingFont(float pixelSize)
{
    hb_font_set_scale(_font, toFixed26(pixelSize), toFixed26(pixelSize));
    return _font;
}

void FontFace::setRasterSize(float pixelSize)
{
    if (_rasterSize != pixelSize) {
        // A width of 0 means the same as the height, and at 72 dpi one point is one pixel.
        FT_Set_Char_Size(_face, 0, toFixed26(pixelSize), 72, 72);
        _rasterSize = pixelSize;
    }
}

// An empty image means either a failure or a glyph without ink, such as a space.
GlyphImage FontFace::rasterize(std::uint32_t glyphIndex, float pixelSize)
{
    GlyphImage image;
    setRasterSize(pixelSize);
    // Unhinted outlines keep the bitmaps consistent with HarfBuzz's unhinted advances.
    if (FT_Load_Glyph(_face, glyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Render_Glyph(_face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return image;
    }
    const FT_Bitmap& bitmap = _face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return image;
    }
    image.width = static_cast<int>(bitmap.width);
    image.height = static_cast<int>(bitmap.rows);
    image.left = _face->glyph->bitmap_left;
    image.top = _face->glyph->bitmap_top;
    image.coverage.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (int row = 0; row < image.height; ++row) {
        // Rows are pitch bytes apart, which can exceed the width, while coverage is packed. With
        // width 5 and pitch 8, row 2 moves from offset 16 to offset 10.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::memcpy(image.coverage.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width),
                    source, static_cast<std::size_t>(image.width));
    }
    return image;
}

} // namespace platform
