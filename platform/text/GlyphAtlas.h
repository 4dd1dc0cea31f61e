#pragma once

#include "platform/text/FontFace.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace platform {

// Where a glyph lives in the atlas; an empty glyph (a space) has width 0.
struct AtlasGlyph {
    std::size_t page = 0;
    int x = 0; // top-left texel of the glyph in the page
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0; // placement relative to the pen, as in GlyphImage
    int top = 0;
};

// One 8-bit coverage page, top row first. The revision grows on every write so a
// texture made from the page knows when to upload again.
struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
    std::uint32_t revision = 0;
};

// Glyphs rasterised once per face, size and glyph, packed into pages by rows.
class GlyphAtlas {
public:
    static GlyphAtlas& getInstance();
    explicit GlyphAtlas(int pageSize = 1024);

    const AtlasGlyph& getGlyph(FontFace* face, std::uint32_t glyphIndex, float pixelSize);
    const std::vector<AtlasPage>& getPages() const { return _pages; }

private:
    struct Shelf {
        std::size_t page = 0;
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };
    using Key = std::tuple<const FontFace*, int, std::uint32_t>;

    AtlasGlyph place(const GlyphImage& image);

    int _pageSize;
    std::vector<AtlasPage> _pages;
    std::vector<Shelf> _shelves;
    std::vector<int> _pageFill; // height used by shelves on each page
    std::map<Key, AtlasGlyph> _glyphs;
};

} // namespace platform
