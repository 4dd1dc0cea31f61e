#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/render/GLProgramHolder.h"
#include "platform/render/InlineVector.h"
#include "platform/render/Vertex.h"
#include "platform/scene/Node.h"

#include <cstdint>
#include <vector>

namespace platform {

// Solid shapes in the node's space, kept until clear(). Colours are straight
// alpha; the displayed opacity scales them when drawn (0 draws nothing).
class DrawNode : public Node, public GLProgramHolder {
public:
    // Segments of a full circle.
    static constexpr int CIRCLE_SEGMENTS = 48;

    static DrawNode* create();
    DrawNode();
    bool init() override;

    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    // Filled unless the fill is fully transparent (convex or concave); a border of
    // the width is drawn outside the edges when the width is above 0.
    void drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const Vec2* points, int count, const Color4F& color);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
    // A line of width 2 × radius with round ends.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // A line one unit wide.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void clear();

    std::size_t getVertexCount() const;

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

private:
    // Each chunk stays within one render command's 16-bit indices. A few quads' worth
    // is held in place, so a node of small shapes takes no heap block for them.
    struct Chunk {
        InlineVector<Vertex, 24> vertices;
        InlineVector<std::uint16_t, 36> indices;
    };

    // Where one shape's vertices and indices go, both still to fill; indices count from `base`.
    struct Span {
        Vertex* vertices;
        std::uint16_t* indices;
        std::uint16_t base;
        Vertex coloured;

        void setVertex(std::size_t index, const Vec2& position)
        {
            Vertex& vertex = vertices[index];
            vertex = coloured;
            vertex.x = position.x;
            vertex.y = position.y;
        }
    };

    // Room for one shape in the last chunk, or in a new one when it would overflow.
    Span append(std::size_t vertexCount, std::size_t indexCount, const Color4F& color);
    void addTriangles(const Vec2* points, std::size_t count, const std::uint32_t* indices, std::size_t indexCount,
                      const Color4F& color);
    void addQuad(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, const Color4F& color);
    // A fan from the centre over the rim points centre + direction × radius, at most a
    // full circle's.
    void addFan(const Vec2& centre, float radius, const Vec2* directions, std::size_t count, const Color4F& color);

    // Calls visit on each chunk with vertices, in drawing order.
    template <typename Visit>
    void forEachChunk(Visit&& visit) const;

    // The first chunk is held in place: most nodes never need a second.
    Chunk _firstChunk;
    std::vector<Chunk> _moreChunks;
    std::vector<Vertex> _scratch;
};

} // namespace platform
