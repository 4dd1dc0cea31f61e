/*
 * Turns emoji code points into a cropped colour image by way of one shared font. A region code
 * first becomes a pair of indicator code points and then takes the same path as other emoji:
 * shaping to a single glyph, loading that glyph's colour bitmap, and trimming the faint border.
 * Glyph 0 means failure between shaping and rendering, and callers see failures as
 * std::runtime_error. The font opens on first use and stays open, and its FreeType face holds one
 * loaded glyph at a time, so calls must not overlap across threads.
 */
#include "tools/assets/EmojiPicture.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace assets {

namespace {

// Texels fainter than this are the bitmap's margin, not the flag.
constexpr std::uint8_t OPAQUE_ENOUGH = 16;

// The font, opened once: FreeType renders its colour bitmaps, HarfBuzz turns a pair of
// regional indicators into the flag's glyph.
class EmojiFont {
public:
    EmojiFont()
    {
        if (FT_Init_FreeType(&_library) != 0 || FT_New_Face(_library, PLINKORA_EMOJI_FONT, 0, &_face) != 0) {
            throw std::runtime_error(std::string("cannot open the emoji font ") + PLINKORA_EMOJI_FONT);
        }
        // A bitmap font has fixed sizes and needs one selected before a glyph can load. This comes
        // before the HarfBuzz font is made, since that takes its scale from the face's current
        // size.
        if (_face->num_fixed_sizes > 0) {
            FT_Select_Size(_face, 0);
        }
        // The HarfBuzz font holds its own reference to the face, so both it and this class must
        // let go before the face is freed.
        _font = hb_ft_font_create_referenced(_face);
    }

    ~EmojiFont()
    {
        // Released in reverse order of creation: the library goes last because closing it also
        // destroys the faces it still owns.
        hb_font_destroy(_font);
        FT_Done_Face(_face);
        FT_Done_FreeType(_library);
    }

    // The class owns raw handles, so a copy would release them a second time.
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    // The one glyph the code points shape to; 0 when they are not one glyph of the font.
    unsigned glyphOf(const std::u32string& codePoints) const
    {
        hb_buffer_t* buffer = hb_buffer_create();
        const std::vector<std::uint32_t> text(codePoints.begin(), codePoints.end());
        // HarfBuzz takes 32-bit unsigned integers, hence the copied vector. Offset 0 and the full
        // length shape the whole text.
        hb_buffer_add_utf32(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
        // Sets the direction, script and language from the text; shaping needs a direction to be
        // set.
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(_font, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
        // After shaping, the codepoint field holds a glyph index, no longer a character. Two
        // indicators without a joint flag come out as two glyphs and so give 0, as does empty text
        // with its count of 0.
        const unsigned glyph = count == 1 ? glyphs[0].codepoint : 0; // 0 is also the missing glyph
        hb_buffer_destroy(buffer);
        return glyph;
    }

    ColorImage bitmap(unsigned glyph) const
    {
        // Loading overwrites the face's single glyph slot, so the pixels are copied out before the
        // next call. A glyph that renders as a grey outline fails the BGRA test and is refused.
        if (FT_Load_Glyph(_face, glyph, FT_LOAD_COLOR) != 0 ||
            FT_Render_Glyph(_face->glyph, FT_RENDER_MODE_NORMAL) != 0 ||
            _face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
            throw std::runtime_error("the emoji font has no colour bitmap for glyph " + std::to_string(glyph));
        }
        const FT_Bitmap& source = _face->glyph->bitmap;
        ColorImage image;
        image.width = static_cast<int>(source.width);
        image.height = static_cast<int>(source.rows);
        image.pixels.reserve(static_cast<std::size_t>(image.width * image.height));
        for (int row = 0; row < image.height; ++row) {
            // Rows are found through the pitch, since a row in memory may be longer than width * 4
            // bytes.
            const unsigned char* texel = source.buffer + row * source.pitch;
            for (int column = 0; column < image.width; ++column, texel += 4) {
                // BGRA, premultiplied.
                image.pixels.push_back({texel[2] / 255.0f, texel[1] / 255.0f, texel[0] / 255.0f, texel[3] / 255.0f});
            }
        }
        return image;
    }

private:
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
    hb_font_t* _font = nullptr;
};

const EmojiFont& font()
{
    // Built on the first call. If the constructor throws, the next call tries again.
    static const EmojiFont instance;
    return instance;
}

// Finds the smallest box holding the texels that count as visible and copies it row by row. With
// visible columns 3 to 10, left is 3, right is 10 and the result is 8 wide.
ColorImage cropToOpaque(const ColorImage& image)
{
    int left = image.width;
    int top = image.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixels[static_cast<std::size_t>(y * image.width + x)].a * 255.0f >= OPAQUE_ENOUGH) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // No texel passed the threshold, so there is no box to cut and the image is returned whole.
    if (right < 0) {
        return image;
    }
    ColorImage cropped;
    cropped.width = right - left + 1;
    cropped.height = bottom - top + 1;
    for (int y = top; y <= bottom; ++y) {
        const auto row = image.pixels.begin() + y * image.width;
        // The end of the range is exclusive, hence right + 1.
        cropped.pixels.insert(cropped.pixels.end(), row + left, row + right + 1);
    }
    return cropped;
}

} // namespace

ColorImage EmojiPicture::render(const std::u32string& codePoints)
{
    const unsigned glyph = font().glyphOf(codePoints);
    if (glyph == 0) {
        throw std::runtime_error("the emoji font has no picture for these code points");
    }
    return cropToOpaque(font().bitmap(glyph));
}

ColorImage EmojiPicture::flag(const std::string& region)
{
    const bool twoLetters = region.size() == 2 &&
        std::all_of(region.begin(), region.end(), [](char letter) { return letter >= 'A' && letter <= 'Z'; });
    if (!twoLetters) {
        throw std::runtime_error("'" + region + "' is not a two-letter region code");
    }
    // Each letter's regional indicator symbol; the pair is the flag.
    std::u32string indicators;
    for (char letter : region) {
        // The indicators run in alphabetical order from U+1F1E6 for A, so "DE" gives offsets 3 and
        // 4: U+1F1E9 and U+1F1EA. The check above keeps the offset within 0 to 25.
        indicators.push_back(U'\U0001F1E6' + static_cast<char32_t>(letter - 'A'));
    }
    try {
        return render(indicators);
    } catch (const std::runtime_error&) {
        // Replaces the message from render, which speaks of code points, with one naming the
        // region the caller passed.
        throw std::runtime_error("the emoji font has no flag for '" + region + "'");
    }
}

} // namespace assets
