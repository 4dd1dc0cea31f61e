#pragma once

#include "platform/base/Vec2.h"

#include <vector>

namespace platform {
class Node;
}

// The editor's hit-test geometry: segment crossings, convex polygon overlap and the world
// outline of a stage object grown by a margin.
class CollisionDetection {
public:
    struct Line {
        platform::Vec2 start;
        platform::Vec2 end;
    };

    CollisionDetection() = delete;

    // Inclusive at both ends; parallel segments never intersect.
    static bool intersectsLine(const Line& first, const Line& second);
    // Appends the outline of a stage object in world coordinates, grown by margin + 1
    // points in width and height about its anchor (a curved bar's outline is not grown).
    // A node that is not a stage object appends nothing.
    static void getOutLineVertces(std::vector<platform::Vec2>& out, platform::Node* node, float margin);
    // Convex polygons of either winding that overlap or touch: a vertex of one inside the
    // other, or two edges crossing.
    static bool intersectsPolygon(std::vector<platform::Vec2> first, std::vector<platform::Vec2> second);
    // The point inside the convex polygon or on its edge; false for fewer than 3 vertices.
    static bool intersectsPointToPolygon(std::vector<platform::Vec2> polygon, platform::Vec2 point);
};
