/*
 * Builds four vertices for each visible tile and queues them all as one batch of quads. Tile state
 * lasts between draws until it is changed or reset, while the vertex list is rebuilt each time.
 */
#include "platform/transition/TextureTiles.h"

#include "platform/render/BlendFunc.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"

#include <algorithm>

namespace platform {

// The tile list is sized from the clamped members, which are declared before it and so are already
// set; 0 by -3 gives a single tile.
TextureTiles::TextureTiles(int columns, int rows)
    : _columns(std::max(columns, 1)), _rows(std::max(rows, 1)), _tiles(static_cast<std::size_t>(_columns * _rows))
{
}

// With 4 columns and 2 rows, index 5 is column 1 of row 1, so its centre is (0.375, 0.75).
Vec2 TextureTiles::tileCentre(int index) const
{
    return {(static_cast<float>(index % _columns) + 0.5f) / static_cast<float>(_columns),
            (static_cast<float>(index / _columns) + 0.5f) / static_cast<float>(_rows)};
}

void TextureTiles::reset()
{
    std::fill(_tiles.begin(), _tiles.end(), Tile {});
}

void TextureTiles::draw(Renderer* renderer, Texture2D* texture, const Size& pictureSize,
                        const AffineTransform& transform, const Warp& warp)
{
    if (renderer == nullptr || texture == nullptr) {
        return;
    }
    // Clearing keeps the storage for the next draw.
    _vertices.clear();
    float tileWidth = pictureSize.width / static_cast<float>(_columns);
    float tileHeight = pictureSize.height / static_cast<float>(_rows);
    for (int index = 0; index < getTileCount(); ++index) {
        const Tile& current = _tiles[static_cast<std::size_t>(index)];
        if (current.opacity == 0) {
            continue;
        }
        Vec2 origin(tileWidth * static_cast<float>(index % _columns),
                    tileHeight * static_cast<float>(index / _columns));
        Color4B color = vertexColor(Color3B::WHITE, current.opacity);
        // Bottom-left, bottom-right, top-left, top-right.
        for (const Vec2& corner : {Vec2(0, 0), Vec2(tileWidth, 0), Vec2(0, tileHeight), Vec2(tileWidth, tileHeight)}) {
            Vec2 point = origin + corner;
            // The warp receives the tile's place in the picture, and the offset is added
            // afterwards, so the offset itself is not bent.
            Vec2 shown = (warp ? warp(point) : point) + current.offset;
            Vertex vertex;
            vertex.x = shown.x;
            vertex.y = shown.y;
            vertex.setColor(color);
            // Texture coordinates come from the unmoved point, so a tile carries its part of the
            // image with it wherever it is drawn.
            vertex.u = point.x / pictureSize.width * texture->getMaxS();
            vertex.v = point.y / pictureSize.height * texture->getMaxT();
            _vertices.push_back(vertex);
        }
    }
    if (!_vertices.empty()) {
        renderer->addQuads(0.0f, texture, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, _vertices.data(),
                           _vertices.size() / 4, transform);
    }
}

} // namespace platform
