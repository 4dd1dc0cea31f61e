#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Vec2.h"

#include <array>

// Quads of a thick segment, for the drawing input's blocked test and guide band.
class UserLinePrimitives : private zf::core::Uncopyable {
public:
    using Quad = std::array<platform::Vec2, 4>;

    static UserLinePrimitives& getInstance();

    // The four corners of a segment of the given width from `from` to `to`: start-left,
    // start-right, end-left, end-right (left of the direction of travel), each end mitred
    // against its neighbour when one is given and lengthened by width / 2 when
    // `extendEnds` is set and it has none. With only one point, the width-by-width square
    // around it. With neither point, an assertion report and four zero points.
    Quad createLineVertices(float width, const platform::Vec2* from, const platform::Vec2* to,
                            const platform::Vec2* previous, const platform::Vec2* next, bool extendEnds) const;

private:
    UserLinePrimitives() = default;
};
