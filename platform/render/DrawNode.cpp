/*
 * Collects coloured shapes as indexed triangles in chunks and hands each chunk to the renderer as
 * one command. The shape methods come down to addTriangles or addFan, which get their room from
 * append; a new chunk starts when a shape would pass the vertex limit of a command. Shapes stay
 * until clear, so they are built once and drawn many times. The node's opacity is applied to a
 * copy at draw time, which leaves the stored colours whole.
 */
#include "platform/render/DrawNode.h"

#include "platform/render/GLProgram.h"
#include "platform/render/PolygonTriangulator.h"
#include "platform/render/Renderer.h"

#include <array>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr float PI = 3.14159265358979323846f;
// A half circle with half the steps has the same step angle as a dot's rim.
constexpr int CAP_SEGMENTS = DrawNode::CIRCLE_SEGMENTS / 2;

// Unit directions of `segments` equal steps over the arc, both ends included.
void arcDirections(float startAngle, float sweep, int segments, Vec2* directions)
{
    // Writes `segments` + 1 directions, so the array needs one place more than there are steps.
    for (int i = 0; i <= segments; ++i) {
        float angle = startAngle + sweep * static_cast<float>(i) / static_cast<float>(segments);
        directions[i] = Vec2(std::cos(angle), std::sin(angle));
    }
}

// Computed at the first use and then shared. The first and last directions meet at the same point,
// so a fan over them closes without an index that wraps round.
const std::array<Vec2, DrawNode::CIRCLE_SEGMENTS + 1>& fullCircleDirections()
{
    static const std::array<Vec2, DrawNode::CIRCLE_SEGMENTS + 1> directions = [] {
        std::array<Vec2, DrawNode::CIRCLE_SEGMENTS + 1> all;
        arcDirections(0.0f, 2.0f * PI, DrawNode::CIRCLE_SEGMENTS, all.data());
        return all;
    }();
    return directions;
}

// Fan triangles (0, i, i + 1) over a full circle's rim: a fan's indices counted from its centre.
constexpr std::size_t FAN_INDICES = 3 * DrawNode::CIRCLE_SEGMENTS;

// Triangle 1 is (0, 1, 2) in places 0 to 2, triangle 2 is (0, 2, 3) in places 3 to 5. The centre's
// zeros come from the initialized array, and a shorter fan uses the front part of the table.
const std::array<std::uint16_t, FAN_INDICES>& fanIndices()
{
    static const std::array<std::uint16_t, FAN_INDICES> indices = [] {
        std::array<std::uint16_t, FAN_INDICES> all {};
        for (std::size_t i = 1; i <= DrawNode::CIRCLE_SEGMENTS; ++i) {
            all[3 * (i - 1) + 1] = static_cast<std::uint16_t>(i);
            all[3 * (i - 1) + 2] = static_cast<std::uint16_t>(i + 1);
        }
        return all;
    }();
    return indices;
}

} // namespace

DrawNode* DrawNode::create()
{
    return createWithInit(&DrawNode::init);
}

DrawNode::DrawNode() : GLProgramHolder(GLProgram::SHADER_POSITION_COLOR) {}

bool DrawNode::init()
{
    return Node::init();
}

template <typename Visit>
void DrawNode::forEachChunk(Visit&& visit) const
{
    if (_firstChunk.vertices.empty()) {
        return;
    }
    visit(_firstChunk);
    for (const Chunk& chunk : _moreChunks) {
        visit(chunk);
    }
}

DrawNode::Span DrawNode::append(std::size_t vertexCount, std::size_t indexCount, const Color4F& color)
{
    // A chunk always holds vertices once made, so an empty first chunk is still unused.
    Chunk* last = _moreChunks.empty() ? &_firstChunk : &_moreChunks.back();
    // A shape is never split: it goes whole into the last chunk or starts a new one.
    if (!last->vertices.empty() && last->vertices.size() + vertexCount > Renderer::MAX_COMMAND_VERTICES) {
        last = &_moreChunks.emplace_back();
    }
    Chunk& chunk = *last;
    // Taken before the chunk grows, this is what the shape's own indices are shifted by: after 10
    // stored vertices, local index 2 becomes 12.
    const auto base = static_cast<std::uint16_t>(chunk.vertices.size());
    // The span points into the chunk's storage, so callers fill it before they append again.
    Span span {chunk.vertices.append(vertexCount), chunk.indices.append(indexCount), base, Vertex()};
    span.coloured.setColor(vertexColor(color, 255));
    return span;
}

void DrawNode::addTriangles(const Vec2* points, std::size_t count, const std::uint32_t* indices, std::size_t indexCount,
                            const Color4F& color)
{
    // A shape with more vertices than one command may hold fits no chunk and is left out.
    if (count == 0 || indexCount == 0 || count > Renderer::MAX_COMMAND_VERTICES) {
        return;
    }
    Span span = append(count, indexCount, color);
    for (std::size_t i = 0; i < count; ++i) {
        span.setVertex(i, points[i]);
    }
    for (std::size_t i = 0; i < indexCount; ++i) {
        // The sum fits 16 bits as long as MAX_COMMAND_VERTICES is not above 65536.
        span.indices[i] = static_cast<std::uint16_t>(span.base + indices[i]);
    }
}

void DrawNode::addQuad(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, const Color4F& color)
{
    const Vec2 points[4] = {a, b, c, d};
    // The quad is split from a to c, so its corners have to be given in order round the edge.
    const std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    addTriangles(points, 4, indices, 6, color);
}

void DrawNode::addFan(const Vec2& centre, float radius, const Vec2* directions, std::size_t count, const Color4F& color)
{
    // Fewer than two directions span no triangle, and more than a full circle's would read past
    // the shared index table.
    if (count < 2 || count > CIRCLE_SEGMENTS + 1) {
        return;
    }
    // A half circle of 5 directions would give 4 triangles, 12 indices and 6 vertices with the
    // centre.
    const std::size_t indexCount = 3 * (count - 1);
    Span span = append(count + 1, indexCount, color);
    span.setVertex(0, centre);
    for (std::size_t i = 0; i < count; ++i) {
        span.setVertex(i + 1, centre + directions[i] * radius);
    }
    const std::uint16_t* offsets = fanIndices().data();
    // In an unused chunk the table's indices need no shift and can be copied in one go.
    if (span.base == 0) {
        std::memcpy(span.indices, offsets, indexCount * sizeof(std::uint16_t));
        return;
    }
    for (std::size_t i = 0; i < indexCount; ++i) {
        span.indices[i] = static_cast<std::uint16_t>(span.base + offsets[i]);
    }
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    addQuad(origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y), color);
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color)
{
    const auto& directions = fullCircleDirections();
    addFan(centre, radius, directions.data(), directions.size(), color);
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor)
{
    if (points == nullptr || count < 2) {
        return;
    }
    auto n = static_cast<std::size_t>(count);
    // Two points enclose no area, so they get no fill but can still have a border.
    if (fillColor.a > 0.0f && n >= 3) {
        std::uint32_t quad[6];
        // Four points try the shorter way first; if it yields no indices, or for another count,
        // the general triangulation runs.
        const std::size_t quadIndices = n == 4 ? PolygonTriangulator::triangulateQuad(points, quad) : 0;
        if (quadIndices > 0) {
            addTriangles(points, n, quad, quadIndices, fillColor);
        } else {
            const std::vector<std::uint32_t>& triangles = PolygonTriangulator::triangulate(points, n);
            addTriangles(points, n, triangles.data(), triangles.size(), fillColor);
        }
    }
    if (borderWidth <= 0.0f || borderColor.a <= 0.0f) {
        return;
    }
    // Outward normals: to the right of each edge for counter-clockwise points.
    float orientation = PolygonTriangulator::signedArea2(points, n) < 0.0f ? -1.0f : 1.0f;
    // Clockwise points have a negative area, and the orientation of -1 turns their normals outward
    // again.
    std::vector<Vec2> normals(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 edge = (points[(i + 1) % n] - points[i]).getNormalized();
        normals[i] = edge.getRPerp() * orientation;
    }
    // Where each edge's outer side starts and ends: the miter point where the two
    // offset edges meet, or at very sharp corners the vertex's own offsets, joined
    // by a wedge when the corner is convex.
    std::vector<Vec2> outerStart(n);
    std::vector<Vec2> outerEnd(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n keeps the unsigned index from going below zero: for point 0 of 4 this is 3.
        std::size_t previous = (i + n - 1) % n;
        const Vec2& before = normals[previous];
        const Vec2& after = normals[i];
        Vec2 startOfNext = points[i] + after * borderWidth;
        Vec2 endOfPrevious = points[i] + before * borderWidth;
        float cosine = before.dot(after);
        // Above -0.5 the edges turn by less than 120 degrees. For normals (1, 0) and (0, 1) with a
        // border of 2 the cosine is 0 and the miter lies at (2, 2) from the corner. The limit
        // keeps the miter within twice the border width and the divisor away from zero.
        if (cosine > -0.5f) {
            Vec2 miter = points[i] + (before + after) * (borderWidth / (1.0f + cosine));
            startOfNext = miter;
            endOfPrevious = miter;
        } else if (before.cross(after) * orientation > 0.0f) {
            // At a convex corner the two offset edges leave an open wedge outside, which this
            // triangle fills; at a concave one they overlap.
            drawTriangle(points[i], endOfPrevious, startOfNext, borderColor);
        }
        outerStart[i] = startOfNext;
        // Corner i ends the edge before it, so the last edge gets its end from corner 0.
        outerEnd[previous] = endOfPrevious;
    }
    // Needs its own loop, since an edge's outer end is known only after the corner that follows
    // it.
    for (std::size_t i = 0; i < n; ++i) {
        addQuad(points[i], points[(i + 1) % n], outerEnd[i], outerStart[i], borderColor);
    }
}

void DrawNode::drawSolidPoly(const Vec2* points, int count, const Color4F& color)
{
    drawPolygon(points, count, color, 0.0f, color);
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color)
{
    const Vec2 points[3] = {p1, p2, p3};
    const std::uint32_t indices[3] = {0, 1, 2};
    addTriangles(points, 3, indices, 3, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color)
{
    Vec2 direction = to - from;
    // A segment without length takes angle 0, and its two half-circle caps make a full dot.
    float angle = direction.lengthSquared() > 0.0f ? direction.getAngle() : 0.0f;
    Vec2 side = Vec2::forAngle(angle).getPerp() * radius;
    addQuad(from - side, to - side, to + side, from + side, color);
    std::array<Vec2, CAP_SEGMENTS + 1> cap;
    // For a segment pointing right, this cap runs from -90 to 90 degrees and the one at `from`
    // from 90 to 270.
    arcDirections(angle - PI / 2.0f, PI, CAP_SEGMENTS, cap.data());
    addFan(to, radius, cap.data(), cap.size(), color);
    arcDirections(angle + PI / 2.0f, PI, CAP_SEGMENTS, cap.data());
    addFan(from, radius, cap.data(), cap.size(), color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color)
{
    Vec2 direction = (to - from).getNormalized();
    // Half a unit to each side makes the line one unit wide in the node's own space, so it scales
    // with the node.
    Vec2 side = direction.getPerp() * 0.5f;
    addQuad(from - side, to - side, to + side, from + side, color);
}

void DrawNode::clear()
{
    // Both parts have to go together: an empty first chunk is taken to mean that there are no
    // others.
    _firstChunk = Chunk();
    _moreChunks.clear();
}

std::size_t DrawNode::getVertexCount() const
{
    std::size_t count = 0;
    forEachChunk([&count](const Chunk& chunk) { count += chunk.vertices.size(); });
    return count;
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags)
{
    std::uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0) {
        return;
    }
    forEachChunk([this, renderer, &transform, opacity](const Chunk& chunk) {
        const Vertex* vertices = chunk.vertices.data();
        if (opacity < 255) {
            // The scratch buffer is filled anew for each chunk, so the renderer has to be done
            // with the vertices when addTriangles returns.
            _scratch.assign(chunk.vertices.begin(), chunk.vertices.end());
            for (Vertex& vertex : _scratch) {
                // Colours are blended as premultiplied, so the colour channels shrink along with
                // alpha: 200 at opacity 128 becomes 100.
                vertex.r = static_cast<std::uint8_t>(vertex.r * opacity / 255);
                vertex.g = static_cast<std::uint8_t>(vertex.g * opacity / 255);
                vertex.b = static_cast<std::uint8_t>(vertex.b * opacity / 255);
                vertex.a = static_cast<std::uint8_t>(vertex.a * opacity / 255);
            }
            vertices = _scratch.data();
        }
        renderer->addTriangles(getGlobalZOrder(), nullptr, getStateForCommand(), BlendFunc::ALPHA_PREMULTIPLIED,
                               vertices, chunk.vertices.size(), chunk.indices.data(), chunk.indices.size(), transform);
    });
}

} // namespace platform
