/*
 * Rasterises a glyph on its first request, copies its coverage into a square page and remembers
 * the placement for later requests. getGlyph looks the placement up and calls place on a miss;
 * place puts the bitmap on a shelf, opening another shelf or page when none fits. Nothing is
 * evicted, so a stored page index and texel position stay valid.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr int kPadding = 1; // empty texels around each glyph so linear sampling never bleeds

} // namespace

GlyphAtlas& GlyphAtlas::getInstance()
{
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas(int pageSize) : _pageSize(pageSize) {}

const AtlasGlyph& GlyphAtlas::getGlyph(FontFace* face, std::uint32_t glyphIndex, float pixelSize)
{
    // The size is keyed in 1/64 pixel steps: 18.0 and 18.005 both give 1152 and share the bitmap
    // of whichever was asked for first.
    const Key key {face, static_cast<int>(std::lround(pixelSize * 64.0f)), glyphIndex};
    auto found = _glyphs.find(key);
    if (found == _glyphs.end()) {
        found = _glyphs.emplace(key, place(face->rasterize(glyphIndex, pixelSize))).first;
    }
    return found->second;
}

AtlasGlyph GlyphAtlas::place(const GlyphImage& image)
{
    AtlasGlyph glyph;
    glyph.left = image.left;
    glyph.top = image.top;
    // An empty glyph keeps page 0 although no page may exist yet, so callers must test the width
    // before they use the page.
    if (image.width == 0 || image.height == 0) {
        return glyph;
    }
    // A glyph larger than a page is cut to the page; only absurd sizes get there.
    const int width = std::min(image.width, _pageSize - 2 * kPadding);
    const int height = std::min(image.height, _pageSize - 2 * kPadding);
    const int cellWidth = width + 2 * kPadding;
    const int cellHeight = height + 2 * kPadding;

    Shelf* shelf = nullptr;
    for (Shelf& candidate : _shelves) {
        // A shelf may be up to half as tall again as the cell: a cell 20 high takes shelves of 20
        // to 30, which keeps small glyphs from wasting tall rows.
        if (candidate.height >= cellHeight && candidate.height <= cellHeight + cellHeight / 2 &&
            candidate.usedWidth + cellWidth <= _pageSize) {
            shelf = &candidate;
            break;
        }
    }
    if (shelf == nullptr) {
        // New shelves open on the last page only; shelves on earlier pages still fill up sideways.
        if (_pages.empty() || _pageFill.back() + cellHeight > _pageSize) {
            AtlasPage page;
            page.width = _pageSize;
            page.height = _pageSize;
            page.coverage.assign(static_cast<std::size_t>(_pageSize) * static_cast<std::size_t>(_pageSize), 0);
            _pages.push_back(std::move(page));
            _pageFill.push_back(0);
        }
        _shelves.push_back({_pages.size() - 1, _pageFill.back(), cellHeight, 0});
        _pageFill.back() += cellHeight;
        shelf = &_shelves.back();
    }

    glyph.page = shelf->page;
    glyph.x = shelf->usedWidth + kPadding;
    glyph.y = shelf->y + kPadding;
    glyph.width = width;
    glyph.height = height;
    shelf->usedWidth += cellWidth;

    AtlasPage& page = _pages[glyph.page];
    for (int row = 0; row < height; ++row) {
        // Rows are copied singly because the strides differ; the source steps by the uncut image
        // width, so a cropped glyph still starts each row correctly.
        std::memcpy(page.coverage.data() +
                        static_cast<std::size_t>(glyph.y + row) * static_cast<std::size_t>(_pageSize) +
                        static_cast<std::size_t>(glyph.x),
                    image.coverage.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width),
                    static_cast<std::size_t>(width));
    }
    ++page.revision;
    return glyph;
}

} // namespace platform
