#pragma once

#include "platform/base/Vec2.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Splits a simple polygon, convex or not, in either winding, into triangles by ear
// clipping. Self-intersecting input still gets a covering, without a guarantee.
class PolygonTriangulator {
public:
    // Indices into `points`, three per triangle, in a buffer of the calling thread that its
    // next call reuses: polygons are filled by the hundred when a stage is built.
    static const std::vector<std::uint32_t>& triangulate(const Vec2* points, std::size_t count);
    // The triangles triangulate() gives a quad whose first corner, taken counter-clockwise,
    // is an ear, written to `triangles` (room for 6): their index count, 3 when the other
    // half is flat; 0 when that corner is no ear and only triangulate() splits it.
    static std::size_t triangulateQuad(const Vec2* points, std::uint32_t* triangles);
    // Twice the signed area: positive for counter-clockwise points.
    static float signedArea2(const Vec2* points, std::size_t count);
};

} // namespace platform
