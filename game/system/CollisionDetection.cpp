/*
 * Supplies the steps for deciding whether stage objects overlap, by treating them as polygons in
 * world coordinates. getOutLineVertces() scales a unit shape to the node's size, grows it and maps
 * it through the node's transform. Its points can then go to intersectsPolygon(), which combines
 * the point test with the segment test. The functions share no state apart from constant unit
 * shapes built on first use.
 */
#include "game/system/CollisionDetection.h"

#include "game/system/line/Spline.h"
#include "game/system/object/IObjectInfo.h"

#include "platform/base/AffineTransform.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

using platform::Vec2;

namespace {

constexpr float EPSILON = FLT_MIN;

const std::vector<Vec2>& unitRectangle()
{
    static const std::vector<Vec2> points {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    return points;
}

const std::vector<Vec2>& unitTriangle()
{
    static const std::vector<Vec2> points {{0, 0}, {0.5f, 1}, {1, 0}};
    return points;
}

const std::vector<Vec2>& unitCircle()
{
    static const std::vector<Vec2> points = [] {
        std::vector<Vec2> circle;
        for (int i = 0; i < 180; ++i) {
            // Steps of 2 degrees give 180 corners round the centre (0.5, 0.5); i = 45 is 90
            // degrees and gives about (0.5, 1).
            const float angle = static_cast<float>(2 * i) * 3.1415927f / 180.0f;
            circle.push_back(Vec2 {0.5f, 0.5f} + Vec2 {std::cos(angle), std::sin(angle)} * 0.5f);
        }
        return circle;
    }();
    return points;
}

const std::vector<Vec2>& unitOutlineOf(object::Type type)
{
    switch (type) {
    case object::BLUE_BALL:
    case object::PINK_BALL:
    case object::CIRCLE:
    case object::DYNAMIC_CIRCLE:
    case object::SPLINE_ANCHOR:
        return unitCircle();
    case object::TRIANGLE:
    case object::DYNAMIC_TRIANGLE:
        return unitTriangle();
    default:
        return unitRectangle();
    }
}

// The factor that grows a local extent so that its world extent gains the given points.
float growth(float extent, const Vec2& worldAxis, float points)
{
    // With extent 100, an axis of length 2 and 5 points, the result is 205 / 200 = 1.025. A zero
    // extent yields 1, which avoids a division by zero.
    const float worldExtent = extent * worldAxis.length();
    return worldExtent > 0.0f ? (worldExtent + points) / worldExtent : 1.0f;
}

} // namespace

bool CollisionDetection::intersectsLine(const Line& first, const Line& second)
{
    const float minX = std::min(first.start.x, first.end.x);
    const float maxX = std::max(first.start.x, first.end.x);
    const float minY = std::min(first.start.y, first.end.y);
    const float maxY = std::max(first.start.y, first.end.y);
    // Quick rejection when the second segment lies wholly to one side of the first one's bounding
    // box.
    if ((maxX < second.start.x && maxX < second.end.x) || (minX > second.start.x && minX > second.end.x) ||
        (maxY < second.start.y && maxY < second.end.y) || (minY > second.start.y && minY > second.end.y)) {
        return false;
    }
    const Vec2 r = first.end - first.start;
    const Vec2 s = second.end - second.start;
    const float den = r.cross(s);
    if (den == 0.0f) {
        return false;
    }
    const Vec2 w = second.start - first.start;
    // u is the crossing's place along the second segment and t along the first, 0 being the start
    // and 1 the end. For (0,0)-(4,0) and (1,-1)-(1,3), den is 16 and both come to 4 / 16 = 0.25,
    // the point (1, 0).
    const float u = w.cross(r) / den;
    if (u + EPSILON < 0.0f || u - EPSILON > 1.0f) {
        return false;
    }
    const float t = w.cross(s) / den;
    return !(t + EPSILON < 0.0f || t - EPSILON > 1.0f);
}

bool CollisionDetection::intersectsPolygon(std::vector<Vec2> first, std::vector<Vec2> second)
{
    for (const Vec2& vertex : first) {
        if (intersectsPointToPolygon(second, vertex)) {
            return true;
        }
    }
    for (const Vec2& vertex : second) {
        if (intersectsPointToPolygon(first, vertex)) {
            return true;
        }
    }
    // Needed for shapes that cross like a plus sign, where neither has a vertex inside the other.
    // The modulo joins the last vertex to the first.
    for (std::size_t i = 0; i < first.size(); ++i) {
        const Line edge {first[i], first[(i + 1) % first.size()]};
        for (std::size_t j = 0; j < second.size(); ++j) {
            if (intersectsLine(edge, Line {second[j], second[(j + 1) % second.size()]})) {
                return true;
            }
        }
    }
    return false;
}

bool CollisionDetection::intersectsPointToPolygon(std::vector<Vec2> polygon, Vec2 point)
{
    if (polygon.size() < 3) {
        return false;
    }
    bool anyLeft = false;
    bool anyRight = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 edge = polygon[(i + 1) % polygon.size()] - polygon[i];
        // The sign tells on which side of the edge the point lies; inside, the side does not
        // change. For the unit square, (0.5, 0.5) gives -0.5 at each edge, while (2, 0.5) gives -2
        // at the first edge and 1 at the third and is outside.
        const float side = edge.cross(point - polygon[i]);
        anyLeft = anyLeft || side > 0.0f;
        anyRight = anyRight || side < 0.0f;
    }
    return !(anyLeft && anyRight);
}

void CollisionDetection::getOutLineVertces(std::vector<Vec2>& out, platform::Node* node, float margin)
{
    const auto* object = dynamic_cast<IObjectInfo*>(node);
    if (object == nullptr) {
        return;
    }
    const platform::AffineTransform toWorld = node->getNodeToWorldTransform();
    const object::Type type = object->getType();
    if (const auto* spline = dynamic_cast<const Spline*>(node); spline != nullptr && type == object::SPLINE) {
        for (const Vec2& point : spline->getWrapVertices()) {
            out.push_back(toWorld.apply(point));
        }
        return;
    }
    // Grown about the anchor in the node's own space, by the world size of its axes, so
    // the node itself is left untouched.
    const platform::Size& size = node->getContentSize();
    const Vec2& anchor = node->getAnchorPointInPoints();
    const float grow = margin + 1.0f;
    const float growX = growth(size.width, toWorld.applyToVector({1, 0}), grow);
    const float growY = growth(size.height, toWorld.applyToVector({0, 1}), grow);
    for (const Vec2& unit : unitOutlineOf(type)) {
        // With the anchor at 50, a width of 100 and growX 1.1, the ends 0 and 100 move to -5 and
        // 105.
        const Vec2 local {unit.x * size.width, unit.y * size.height};
        const Vec2 grown {anchor.x + (local.x - anchor.x) * growX, anchor.y + (local.y - anchor.y) * growY};
        out.push_back(toWorld.apply(grown));
    }
}
