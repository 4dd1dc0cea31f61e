/*
 * Keeps one texture per atlas page, at the same index, and brings it up to date when it is asked
 * for. getTexture compares the revision stored at the last upload with the page's own and uploads
 * the whole page when they differ.
 */
#include "platform/text/GlyphAtlasTextures.h"

#include "platform/render/Texture2D.h"

namespace platform {

GlyphAtlasTextures& GlyphAtlasTextures::getInstance()
{
    static GlyphAtlasTextures textures;
    return textures;
}

GlyphAtlasTextures::~GlyphAtlasTextures()
{
    purge();
}

void GlyphAtlasTextures::purge()
{
    for (Entry& entry : _entries) {
        safeRelease(entry.texture);
    }
    _entries.clear();
}

Texture2D* GlyphAtlasTextures::getTexture(const GlyphAtlas& atlas, std::size_t page)
{
    if (page >= atlas.getPages().size()) {
        return nullptr;
    }
    // Pages may be asked for in any order; entries skipped here stay without a texture until their
    // turn.
    if (_entries.size() <= page) {
        _entries.resize(page + 1);
    }
    const AtlasPage& pixels = atlas.getPages()[page];
    Entry& entry = _entries[page];
    if (entry.texture == nullptr || entry.revision != pixels.revision) {
        if (entry.texture == nullptr) {
            entry.texture = new Texture2D();
        }
        // Rows go up top row first, so texture coordinate t grows downwards in the page.
        if (!entry.texture->initWithData(pixels.coverage.data(), pixels.coverage.size(), Texture2D::PixelFormat::A8,
                                         pixels.width, pixels.height,
                                         Size(static_cast<float>(pixels.width), static_cast<float>(pixels.height)))) {
            safeRelease(entry.texture);
            return nullptr;
        }
        // Recorded only after a successful upload, so a failed one is not taken for current.
        entry.revision = pixels.revision;
    }
    return entry.texture;
}

} // namespace platform
