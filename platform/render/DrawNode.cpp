#include "platform/render/DrawNode.h"

#include "platform/render/GLProgram.h"
#include "platform/render/PolygonTriangulator.h"
#include "platform/render/Renderer.h"

#include <cmath>

namespace platform {

namespace {

constexpr float PI = 3.14159265358979323846f;

std::vector<Vec2> circle(const Vec2& centre, float radius, float startAngle, float sweep, int segments)
{
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        float angle = startAngle + sweep * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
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

DrawNode::Chunk& DrawNode::reserve(std::size_t vertexCount, std::uint16_t* base)
{
    if (_chunks.empty() || _chunks.back().vertices.size() + vertexCount > Renderer::MAX_COMMAND_VERTICES) {
        _chunks.emplace_back();
    }
    Chunk& chunk = _chunks.back();
    *base = static_cast<std::uint16_t>(chunk.vertices.size());
    return chunk;
}

void DrawNode::addTriangles(const Vec2* points, std::size_t count, const std::uint32_t* indices,
                            std::size_t indexCount, const Color4F& color)
{
    if (count == 0 || indexCount == 0 || count > Renderer::MAX_COMMAND_VERTICES) {
        return;
    }
    std::uint16_t base = 0;
    Chunk& chunk = reserve(count, &base);
    Color4B premultiplied = vertexColor(color, 255);
    for (std::size_t i = 0; i < count; ++i) {
        Vertex vertex;
        vertex.x = points[i].x;
        vertex.y = points[i].y;
        vertex.setColor(premultiplied);
        chunk.vertices.push_back(vertex);
    }
    for (std::size_t i = 0; i < indexCount; ++i) {
        chunk.indices.push_back(static_cast<std::uint16_t>(base + indices[i]));
    }
}

void DrawNode::addQuad(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, const Color4F& color)
{
    const Vec2 points[4] = {a, b, c, d};
    const std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    addTriangles(points, 4, indices, 6, color);
}

void DrawNode::addFan(const Vec2& centre, const Vec2* rim, std::size_t count, const Color4F& color)
{
    std::vector<Vec2> points;
    points.reserve(count + 1);
    points.push_back(centre);
    points.insert(points.end(), rim, rim + count);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        indices.insert(indices.end(), {0u, i, i + 1});
    }
    addTriangles(points.data(), points.size(), indices.data(), indices.size(), color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    addQuad(origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y), color);
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color)
{
    std::vector<Vec2> rim = circle(centre, radius, 0.0f, 2.0f * PI, CIRCLE_SEGMENTS);
    addFan(centre, rim.data(), rim.size(), color);
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor)
{
    if (points == nullptr || count < 2) {
        return;
    }
    auto n = static_cast<std::size_t>(count);
    if (fillColor.a > 0.0f && n >= 3) {
        std::vector<std::uint32_t> triangles = PolygonTriangulator::triangulate(points, n);
        addTriangles(points, n, triangles.data(), triangles.size(), fillColor);
    }
    if (borderWidth <= 0.0f || borderColor.a <= 0.0f) {
        return;
    }
    // Outward normals: to the right of each edge for counter-clockwise points.
    float orientation = PolygonTriangulator::signedArea2(points, n) < 0.0f ? -1.0f : 1.0f;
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
        std::size_t previous = (i + n - 1) % n;
        const Vec2& before = normals[previous];
        const Vec2& after = normals[i];
        Vec2 startOfNext = points[i] + after * borderWidth;
        Vec2 endOfPrevious = points[i] + before * borderWidth;
        float cosine = before.dot(after);
        if (cosine > -0.5f) {
            Vec2 miter = points[i] + (before + after) * (borderWidth / (1.0f + cosine));
            startOfNext = miter;
            endOfPrevious = miter;
        } else if (before.cross(after) * orientation > 0.0f) {
            const Vec2 wedge[2] = {endOfPrevious, startOfNext};
            addFan(points[i], wedge, 2, borderColor);
        }
        outerStart[i] = startOfNext;
        outerEnd[previous] = endOfPrevious;
    }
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
    float angle = direction.lengthSquared() > 0.0f ? direction.getAngle() : 0.0f;
    Vec2 side = Vec2::forAngle(angle).getPerp() * radius;
    addQuad(from - side, to - side, to + side, from + side, color);
    const int capSegments = CIRCLE_SEGMENTS / 2;
    std::vector<Vec2> endCap = circle(to, radius, angle - PI / 2.0f, PI, capSegments);
    addFan(to, endCap.data(), endCap.size(), color);
    std::vector<Vec2> startCap = circle(from, radius, angle + PI / 2.0f, PI, capSegments);
    addFan(from, startCap.data(), startCap.size(), color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color)
{
    Vec2 direction = (to - from).getNormalized();
    Vec2 side = direction.getPerp() * 0.5f;
    addQuad(from - side, to - side, to + side, from + side, color);
}

void DrawNode::clear()
{
    _chunks.clear();
}

std::size_t DrawNode::getVertexCount() const
{
    std::size_t count = 0;
    for (const Chunk& chunk : _chunks) {
        count += chunk.vertices.size();
    }
    return count;
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags)
{
    std::uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0) {
        return;
    }
    for (const Chunk& chunk : _chunks) {
        const std::vector<Vertex>* vertices = &chunk.vertices;
        if (opacity < 255) {
            _scratch = chunk.vertices;
            for (Vertex& vertex : _scratch) {
                vertex.r = static_cast<std::uint8_t>(vertex.r * opacity / 255);
                vertex.g = static_cast<std::uint8_t>(vertex.g * opacity / 255);
                vertex.b = static_cast<std::uint8_t>(vertex.b * opacity / 255);
                vertex.a = static_cast<std::uint8_t>(vertex.a * opacity / 255);
            }
            vertices = &_scratch;
        }
        renderer->addTriangles(getGlobalZOrder(), nullptr, getStateForCommand(), BlendFunc::ALPHA_PREMULTIPLIED, vertices->data(),
                               vertices->size(), chunk.indices.data(), chunk.indices.size(), transform);
    }
}

} // namespace platform
