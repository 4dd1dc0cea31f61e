#pragma once

#include "platform/base/Vec2.h"

#include <array>

// Geometry shared by the stroke model, the drawing input and the editor's hit tests.
namespace LineGeometry {

// Whether the segment p .. p + r meets the segment q .. q + s, ends included within a
// tolerance of 1e-5 along both; parallel or degenerate pairs never meet. The meeting
// point goes to `point` when given.
bool intersectSegments(const platform::Vec2& p, const platform::Vec2& r, const platform::Vec2& q,
                       const platform::Vec2& s, platform::Vec2* point = nullptr);

// The mitre tangent at `at`, between the arm towards `along` and the arm towards
// `neighbour`: 0 without a neighbour, and 0 when the arms meet too sharply (|t| < 0.5)
// or the tangent is undefined.
float calcTiltTangent(const platform::Vec2& along, const platform::Vec2& at, const platform::Vec2* neighbour);

// Puts a quad's corners in clockwise order (y up): a crossed quad (first edge meeting
// the third) is uncrossed by swapping its second and third corners, then a
// counter-clockwise ring is reversed.
void orderQuadClockwise(std::array<platform::Vec2, 4>& quad);

} // namespace LineGeometry
