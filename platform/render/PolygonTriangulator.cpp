/*
 * Triangulates a polygon given as a point array by cutting off ears, corners whose triangle holds
 * no other remaining corner. The corner indices are first put in counter-clockwise order by the
 * sign of the area, since the later tests rely on that winding. Four points try a shortcut without
 * the loop and fall back to it when their first corner is no ear. The result and the working list
 * are thread-local, so a caller must use or copy the indices before its thread calls again.
 */
#include "platform/render/PolygonTriangulator.h"

namespace platform {

namespace {

float cross(const Vec2& a, const Vec2& b, const Vec2& c)
{
    return (b - a).cross(c - a);
}

// Points on an edge count as inside, so a corner that merely touches the candidate blocks it. The
// triangle must be counter-clockwise, which the callers make sure of by testing the cross product
// first.
bool insideTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c)
{
    return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
}

} // namespace

float PolygonTriangulator::signedArea2(const Vec2* points, std::size_t count)
{
    // Shoelace sum, closed by the modulo: the unit square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 +
    // 1 + 0 = 2.
    float area = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        area += points[i].cross(points[(i + 1) % count]);
    }
    return area;
}

// The loop below on a quad whose first corner is an ear, without its bookkeeping: that
// corner clipped, then the other half kept unless it is flat.
std::size_t PolygonTriangulator::triangulateQuad(const Vec2* points, std::uint32_t* triangles)
{
    const bool clockwise = signedArea2(points, 4) < 0.0f;
    std::uint32_t order[4];
    for (std::uint32_t i = 0; i < 4; ++i) {
        order[i] = clockwise ? 3 - i : i;
    }
    // The same corners the loop in triangulate() takes at index 0: previous 3, current 0, next 1.
    // That leaves order[2] as the one point that can block the ear.
    const Vec2& a = points[order[3]];
    const Vec2& b = points[order[0]];
    const Vec2& c = points[order[1]];
    const Vec2& p = points[order[2]];
    const bool ear = cross(a, b, c) > 0.0f && (p == a || p == b || p == c || !insideTriangle(p, a, b, c));
    if (!ear) {
        return 0;
    }
    triangles[0] = order[3];
    triangles[1] = order[0];
    triangles[2] = order[1];
    if (cross(c, p, a) == 0.0f) {
        return 3;
    }
    triangles[3] = order[1];
    triangles[4] = order[2];
    triangles[5] = order[3];
    return 6;
}

const std::vector<std::uint32_t>& PolygonTriangulator::triangulate(const Vec2* points, std::size_t count)
{
    thread_local std::vector<std::uint32_t> triangles;
    thread_local std::vector<std::uint32_t> remaining;
    triangles.clear();
    if (count < 3) {
        return triangles;
    }
    if (count == 4) {
        std::uint32_t quad[6];
        if (const std::size_t indexCount = triangulateQuad(points, quad); indexCount > 0) {
            triangles.assign(quad, quad + indexCount);
            return triangles;
        }
    }
    // Work counter-clockwise.
    remaining.resize(count);
    bool clockwise = signedArea2(points, count) < 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        remaining[i] = static_cast<std::uint32_t>(clockwise ? count - 1 - i : i);
    }
    triangles.reserve((count - 2) * 3);
    std::size_t index = 0;
    std::size_t sinceLastEar = 0;
    while (remaining.size() > 3) {
        std::size_t n = remaining.size();
        std::size_t prev = (index + n - 1) % n;
        std::size_t next = (index + 1) % n;
        const Vec2& a = points[remaining[prev]];
        const Vec2& b = points[remaining[index]];
        const Vec2& c = points[remaining[next]];
        bool ear = cross(a, b, c) > 0.0f;
        for (std::size_t k = 0; ear && k < n; ++k) {
            if (k == prev || k == index || k == next) {
                continue;
            }
            const Vec2& p = points[remaining[k]];
            // Points shared with the candidate (duplicates) do not block it.
            if (p == a || p == b || p == c) {
                continue;
            }
            ear = !insideTriangle(p, a, b, c);
        }
        // Flat corners wait until every remaining corner has been tried once, so real ears go
        // first. With five left, a flat corner goes after five misses and any corner after eleven.
        if (!ear && cross(a, b, c) == 0.0f && sinceLastEar >= n) {
            ear = true; // collinear leftovers: drop the middle point
        }
        if (ear || sinceLastEar > 2 * n) {
            // After a full fruitless round (bad input) clip anyway, so the loop ends.
            if (cross(a, b, c) != 0.0f) {
                triangles.push_back(remaining[prev]);
                triangles.push_back(remaining[index]);
                triangles.push_back(remaining[next]);
            }
            // The erased corner's successor moves into its place, so index stays put and wraps to
            // 0 only when the last entry went.
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
            index = index % remaining.size();
            sinceLastEar = 0;
        } else {
            index = next;
            ++sinceLastEar;
        }
    }
    // A flat remainder adds nothing, so the result can be empty even for three or more points.
    if (cross(points[remaining[0]], points[remaining[1]], points[remaining[2]]) != 0.0f) {
        triangles.insert(triangles.end(), remaining.begin(), remaining.end());
    }
    return triangles;
}

} // namespace platform
