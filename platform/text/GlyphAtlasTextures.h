#pragma once

#include "platform/text/GlyphAtlas.h"

#include <cstddef>
#include <vector>

namespace platform {

class Texture2D;

// The A8 textures of the glyph atlas pages, uploaded again whenever a page gained
// glyphs since its last upload. Engine (GL) thread only.
class GlyphAtlasTextures {
public:
    static GlyphAtlasTextures& getInstance();
    ~GlyphAtlasTextures();
    GlyphAtlasTextures(const GlyphAtlasTextures&) = delete;
    GlyphAtlasTextures& operator=(const GlyphAtlasTextures&) = delete;

    // The page's texture, current with the page; null when it cannot be made.
    Texture2D* getTexture(const GlyphAtlas& atlas, std::size_t page);
    // Forgets every texture, for a new GL context.
    void purge();

private:
    GlyphAtlasTextures() = default;

    struct Entry {
        Texture2D* texture = nullptr;
        std::uint32_t revision = 0;
    };
    std::vector<Entry> _entries;
};

} // namespace platform
