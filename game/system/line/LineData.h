#pragma once

#include "core/Uncopyable.h"
#include "game/system/line/LineJoint.h"
#include "pen/Pen.h"
#include "platform/base/Ref.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vector.h"
#include "platform/physics/PhysicsShapePolygon.h"

#include <cstddef>
#include <vector>

namespace platform {
class PhysicsBody;
class PhysicsShape;
}

class UserLineRenderer;

// The model of one drawn line: its joints in drawing order, its own copy of the pen
// (which the joints point at, hence never copied or moved) and the mean of its points.
class LineData : public platform::Ref, private zf::core::Uncopyable {
public:
    static LineData* create(const Pen& pen);

    void pushPoint(const platform::Vec2& point);
    const platform::Vec2& getCenter() const { return _center; }
    void updateCenter();
    const std::vector<LineJoint>& getJoints() const { return _joints; }
    const Pen& getPen() const { return _pen; }

    // Adds the line's shapes, placed relative to the centre: one quad per segment and a
    // circle of the line's width at both ends (a single circle for one point, nothing
    // without points). The quads of the segments whose corners were final before are
    // the ones made as the points came in.
    void createPhysicsShapes(platform::PhysicsBody* body);
    // Brings the mesh up to date after a point was pushed: the last segment is rebuilt
    // and the new one added.
    void updateRenderer(UserLineRenderer* renderer) const;

private:
    explicit LineData(const Pen& pen) : _pen(pen) {}

    platform::PhysicsShape* makeEndCircle(const platform::Vec2& point) const;
    // The quad from joint `k` to the next, unplaced.
    platform::PhysicsShapePolygon* makeSegmentShape(std::size_t k) const;

    std::vector<LineJoint> _joints;
    Pen _pen;
    platform::Vec2 _center;
    platform::Vec2 _pointSum;
    // The quads of the first segments, made once a later point fixed their corners, so
    // that the body of a long line is quick to make.
    platform::Vector<platform::PhysicsShapePolygon*> _segmentShapes;
};
