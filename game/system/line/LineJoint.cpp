#include "game/system/line/LineJoint.h"

#include "game/system/line/LineGeometry.h"
#include "pen/Pen.h"

#include <cmath>

namespace {
// The pen texture holds four horizontal quarters.
constexpr float TEXTURE_QUARTER = 0.25f;

platform::Vec2 turnedAlong(const platform::Vec2& v, const platform::Vec2& direction)
{
    return v.rotate(platform::Vec2::forAngle(std::atan2(direction.y, direction.x)));
}
} // namespace

LineJoint::LineJoint(const Pen* pen, const platform::Vec2& point, std::uint32_t index)
    : _pen(pen), _point(point), _index(index)
{
    updateVertices();
}

void LineJoint::setPrevJoint(const platform::Vec2& point)
{
    _prevPoint = point;
    _hasPrev = true;
    updateVertices();
}

void LineJoint::setNextJoint(const platform::Vec2& point)
{
    _nextPoint = point;
    _hasNext = true;
    updateVertices();
}

float LineJoint::calcTangentForTilt() const
{
    if (!_hasPrev || !_hasNext) {
        return 0.0f;
    }
    return LineGeometry::calcTiltTangent(_prevPoint, _point, &_nextPoint);
}

void LineJoint::updateVertices()
{
    const float tilt = calcTangentForTilt();
    const bool mitred = tilt != 0.0f;
    const float half = _pen->getRadius() / 2.0f;
    for (std::size_t side = 0; side < 2; ++side) {
        platform::Vec2 v(0.0f, side == 0 ? half : -half);
        if (mitred) {
            v.x = v.y / tilt;
        }
        // A side without a neighbour keeps these unpositioned values; nothing reads them.
        platform::Vec2 incomingEnd = -v;
        platform::Vec2 outgoingStart = v;
        if (_hasPrev) {
            incomingEnd = _point + turnedAlong(v, _point - _prevPoint);
        }
        if (_hasNext) {
            outgoingStart = _point + turnedAlong(v, _nextPoint - _point);
        }
        _vertices1[side] = incomingEnd;
        // A mitre point is shared by both segments, computed in the incoming one's frame.
        _vertices2[side] = mitred ? incomingEnd : outgoingStart;
    }
    updateTextureCoordinates();
}

void LineJoint::updateTextureCoordinates()
{
    // Quarters of the texture: a lone point maps the last one, the first joint starts at
    // 0, the last ends at 0.75, a middle joint ends at 0.5 and starts again at 0.25.
    float incomingU = 0.0f;
    float outgoingU = 0.0f;
    if (!_hasPrev && !_hasNext) {
        incomingU = 3.0f;
        outgoingU = 4.0f;
    } else if (_hasPrev && !_hasNext) {
        incomingU = 3.0f;
        outgoingU = 3.0f;
    } else if (_hasPrev && _hasNext) {
        incomingU = 2.0f;
        outgoingU = 1.0f;
    }
    for (std::size_t side = 0; side < 2; ++side) {
        const float v = side == 0 ? 1.0f : 0.0f;
        _uv1[side] = platform::Vec2(incomingU * TEXTURE_QUARTER, v);
        _uv2[side] = platform::Vec2(outgoingU * TEXTURE_QUARTER, v);
    }
}

const platform::Color4F& LineJoint::getColor() const
{
    const auto& colors = _pen->getColors();
    return colors[_index % colors.size()];
}
