#pragma once

#include "platform/base/Size.h"
#include "platform/base/Vec2.h"
#include "platform/render/Vertex.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class Renderer;
class Texture2D;
struct AffineTransform;

// A picture of a given size cut into a grid of tiles that are drawn from a texture
// (bottom row first, as render textures store it). Each tile can be moved, faded or
// left out; a warp can bend the whole picture, tile corners following it.
class TextureTiles {
public:
    struct Tile {
        Vec2 offset;
        std::uint8_t opacity = 255;
    };
    // Where a point of the picture is drawn.
    using Warp = std::function<Vec2(const Vec2& point)>;

    // At least one column and one row.
    TextureTiles(int columns, int rows);

    int getTileCount() const { return _columns * _rows; }
    // Row by row from the bottom left.
    Tile& tile(int index) { return _tiles[static_cast<std::size_t>(index)]; }
    // The tile's centre as a fraction (0 to 1) of the picture.
    Vec2 tileCentre(int index) const;
    // Every tile in place and opaque.
    void reset();

    // Queues the tiles that are not fully transparent; nothing for a null texture.
    void draw(Renderer* renderer, Texture2D* texture, const Size& pictureSize, const AffineTransform& transform,
              const Warp& warp = nullptr);

private:
    int _columns;
    int _rows;
    std::vector<Tile> _tiles;
    std::vector<Vertex> _vertices;
};

} // namespace platform
