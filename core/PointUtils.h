#pragma once

#include "platform/base/Vec2.h"

namespace platform {
class Node;
}

namespace zf {
namespace core {

inline float RADIAN(float degrees)
{
    return degrees * 3.1415927f / 180.0f;
}

inline float ANGLE(float radians)
{
    return radians * 180.0f / 3.1415927f;
}

// Where a node must stand to sit at an edge or the centre of its parent, or beside or
// aligned with a sibling, optionally a margin away. Nothing is moved: the position is
// returned in the parent's space.
class PointUtils {
public:
    enum class HPos : int {
        OUTSIDE_LEFT = 0,
        LEFT = 1,
        CENTER = 2,
        RIGHT = 3,
        OUTSIDE_RIGHT = 4,
    };
    enum class VPos : int {
        OUTSIDE_TOP = 0,
        TOP = 1,
        CENTER = 2,
        BOTTOM = 3,
        OUTSIDE_BOTTOM = 4,
    };
    struct Margin {
        Margin(float both) : horizontal(both), vertical(both) {}
        Margin(float horizontalMargin, float verticalMargin) : horizontal(horizontalMargin), vertical(verticalMargin) {}
        float horizontal;
        float vertical;
    };

    // Measured from the parent's bottom-left corner.
    static platform::Vec2 pointToParent(platform::Node* node, platform::Node* parent, const HPos& hpos,
                                        const VPos& vpos, const Margin& margin);
    static platform::Vec2 pointToParent(platform::Node* node, platform::Node* parent, const HPos& hpos,
                                        const Margin& margin);
    static platform::Vec2 pointToParent(platform::Node* node, platform::Node* parent, const VPos& vpos,
                                        const Margin& margin);
    static platform::Vec2 pointToParent(platform::Node* node, platform::Node* parent, const HPos& hpos,
                                        const VPos& vpos);
    static platform::Vec2 pointToParent(platform::Node* node, platform::Node* parent, const HPos& hpos);
    static platform::Vec2 pointToParent(platform::Node* node, platform::Node* parent, const VPos& vpos);

    // Both nodes share a parent; measured in its space from the sibling's position.
    static platform::Vec2 pointToSibling(platform::Node* node, platform::Node* sibling, const HPos& hpos,
                                         const VPos& vpos, const Margin& margin);
    static platform::Vec2 pointToSibling(platform::Node* node, platform::Node* sibling, const HPos& hpos,
                                         const Margin& margin);
    static platform::Vec2 pointToSibling(platform::Node* node, platform::Node* sibling, const VPos& vpos,
                                         const Margin& margin);
    static platform::Vec2 pointToSibling(platform::Node* node, platform::Node* sibling, const HPos& hpos,
                                         const VPos& vpos);
    static platform::Vec2 pointToSibling(platform::Node* node, platform::Node* sibling, const HPos& hpos);
    static platform::Vec2 pointToSibling(platform::Node* node, platform::Node* sibling, const VPos& vpos);

    // Inside kinds move the point inwards by the margin, outside kinds further out; the
    // centre does not move.
    static platform::Vec2 calcMargin(platform::Vec2 point, const HPos& hpos, const VPos& vpos, const Margin& margin);
    static platform::Vec2 calcMargin(platform::Vec2 point, const HPos& hpos, const Margin& margin);
    static platform::Vec2 calcMargin(platform::Vec2 point, const VPos& vpos, const Margin& margin);
};

} // namespace core
} // namespace zf
