/*
 * Grows one drawn line point by point and turns its joints into a mesh and physics shapes.
 * pushPoint adds a joint, links it with the one before, caches the quad whose corners can no
 * longer change and updates the mean. updateRenderer has to run once after each pushed point,
 * because it replaces the last quad it pushed before. createPhysicsShapes hands over the cached
 * quads, builds the rest and places them relative to the centre.
 */
#include "game/system/line/LineData.h"

#include "game/system/VectorUtil.h"
#include "game/system/line/LineGeometry.h"
#include "game/system/line/UserLineRenderer.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShapeCircle.h"
#include "platform/physics/PhysicsShapePolygon.h"

#include <array>
#include <new>

namespace {

platform::Color4B colorBytes(const platform::Color4F& color)
{
    // Components are expected in 0 to 1; the cast drops the fraction, so 0.5 gives 127.5 and then
    // 127.
    auto byte = [](float component) { return static_cast<std::uint8_t>(component * 255.0f); };
    return platform::Color4B(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

UserLineRenderer::QuadVertex quadVertex(const platform::Vec2& position, const platform::Color4F& color,
                                        const platform::Vec2& texCoord)
{
    return UserLineRenderer::QuadVertex {position, colorBytes(color), texCoord};
}

// The dot of a line of one point: a width-by-width square on the texture's last quarter.
UserLineRenderer::Quad makeDotQuad(const LineJoint& joint, float width)
{
    const float h = width / 2.0f;
    const platform::Vec2& p = joint.getPoint();
    const platform::Color4F& color = joint.getColor();
    return {quadVertex(p + platform::Vec2(-h, -h), color, joint.getUV1()[0]),
            quadVertex(p + platform::Vec2(-h, h), color, joint.getUV1()[1]),
            quadVertex(p + platform::Vec2(h, -h), color, joint.getUV2()[0]),
            quadVertex(p + platform::Vec2(h, h), color, joint.getUV2()[1])};
}

// The segment from `a` to the following joint `b`; a free end is lengthened by half the
// width so that the texture's end caps lie beyond the points.
UserLineRenderer::Quad makeSegmentQuad(const LineJoint& a, const LineJoint& b, float width)
{
    // With a width of 10, a two-point line from (0, 0) to (100, 0) gets an extension of (5, 0),
    // and its quad runs from x = -5 to x = 105.
    const platform::Vec2 extension = VectorUtil::normalize(b.getPoint() - a.getPoint()) * (width / 2.0f);
    LineJoint::VertexPair start = a.getVertices2();
    LineJoint::VertexPair end = b.getVertices1();
    if (!a.hasPrev()) {
        start[0] -= extension;
        start[1] -= extension;
    }
    if (!b.hasNext()) {
        end[0] += extension;
        end[1] += extension;
    }
    return {quadVertex(start[0], a.getColor(), a.getUV2()[0]), quadVertex(start[1], a.getColor(), a.getUV2()[1]),
            quadVertex(end[0], b.getColor(), b.getUV1()[0]), quadVertex(end[1], b.getColor(), b.getUV1()[1])};
}

} // namespace

LineData* LineData::create(const Pen& pen)
{
    auto* data = new (std::nothrow) LineData(pen);
    if (data != nullptr) {
        // The caller gets an autoreleased object and has to retain it to keep it.
        data->autorelease();
    }
    return data;
}

void LineData::pushPoint(const platform::Vec2& point)
{
    // The joint keeps the address of _pen, and its index, the count before the insertion, picks
    // its colour.
    _joints.emplace_back(&_pen, point, static_cast<std::uint32_t>(_joints.size()));
    const std::size_t count = _joints.size();
    if (count >= 2) {
        LineJoint& previous = _joints[count - 2];
        LineJoint& added = _joints[count - 1];
        previous.setNextJoint(added.getPoint());
        added.setPrevJoint(previous.getPoint());
    }
    // A segment's corners are final once the point after its end is in; the list holds
    // the first segments only, up to the last body made.
    if (count >= 3 && _segmentShapes.size() == count - 3) {
        // The fourth point finds one cached quad, so segment 1 is added. Once createPhysicsShapes
        // has emptied the list of a line of three or more points, the sizes no longer match and
        // caching stays off.
        _segmentShapes.pushBack(makeSegmentShape(count - 3));
    }
    // The same sum, in the same order, as updateCenter makes from scratch.
    _pointSum += point;
    _center = _pointSum / static_cast<float>(count);
}

void LineData::updateCenter()
{
    _pointSum = platform::Vec2::ZERO;
    for (const LineJoint& joint : _joints) {
        _pointSum += joint.getPoint();
    }
    _center = _joints.empty() ? platform::Vec2::ZERO : _pointSum / static_cast<float>(_joints.size());
}

void LineData::createPhysicsShapes(platform::PhysicsBody* body)
{
    if (_joints.empty()) {
        platform::AndroidLog::getInstance().assertionFailed(__FILE__, __func__, __LINE__,
                                                            "a line without points has no shapes");
        return;
    }
    std::vector<platform::PhysicsShape*> shapes;
    // n points give n - 1 quads and at most two circles, hence n + 1.
    shapes.reserve(_joints.size() + 1);
    for (platform::PhysicsShapePolygon* shape : _segmentShapes) {
        // Placed only now, since the centre moves as points come in.
        shape->place(-_center);
        shapes.push_back(shape);
    }
    // Picks up where the cached quads stop: with five points and three cached quads, only segment
    // 3 is built here.
    for (std::size_t k = _segmentShapes.size(); k + 1 < _joints.size(); ++k) {
        platform::PhysicsShapePolygon* shape = makeSegmentShape(k);
        shape->place(-_center);
        shapes.push_back(shape);
    }
    shapes.push_back(makeEndCircle(_joints.front().getPoint()));
    if (_joints.size() >= 2) {
        shapes.push_back(makeEndCircle(_joints.back().getPoint()));
    }
    body->addShapes(shapes);
    // A second body gets shapes of its own.
    _segmentShapes.clear();
}

platform::PhysicsShapePolygon* LineData::makeSegmentShape(std::size_t k) const
{
    const LineJoint& from = _joints[k];
    const LineJoint& to = _joints[k + 1];
    std::array<platform::Vec2, 4> quad {from.getVertices2()[1], from.getVertices2()[0], to.getVertices1()[0],
                                        to.getVertices1()[1]};
    LineGeometry::orderQuadClockwise(quad);
    return platform::PhysicsShapePolygon::createUnplaced(quad.data(), 4, _pen.getMaterial());
}

platform::PhysicsShape* LineData::makeEndCircle(const platform::Vec2& point) const
{
    // getRadius is used as the full width of the line, so the circle gets half of it.
    return platform::PhysicsShapeCircle::create(_pen.getRadius() / 2.0f, _pen.getMaterial(), point - _center);
}

void LineData::updateRenderer(UserLineRenderer* renderer) const
{
    const std::size_t count = _joints.size();
    const float width = _pen.getRadius();
    if (count == 0) {
        return;
    }
    if (count == 1) {
        renderer->pushRect(makeDotQuad(_joints.front(), width));
        return;
    }
    // Drops the last quad of the previous call: the dot when the second point arrives, later the
    // last segment, whose end was lengthened as a free end and must now meet the new corner.
    renderer->popRect();
    if (count > 2) {
        renderer->pushRect(makeSegmentQuad(_joints[count - 3], _joints[count - 2], width));
    }
    renderer->pushRect(makeSegmentQuad(_joints[count - 2], _joints[count - 1], width));
}
