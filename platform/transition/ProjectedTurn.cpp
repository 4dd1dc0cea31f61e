/*
 * Splits a point into a part along the axis, which the turn leaves alone, and a part across it,
 * which the cosine shortens while the sine gives its depth. Perspective and zoom then scale the
 * result about the eye point.
 */
#include "platform/transition/ProjectedTurn.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Keeps points that would reach the eye from blowing up.
constexpr float NEAREST_DEPTH_FRACTION = 0.9f;
} // namespace

ProjectedTurn::ProjectedTurn(const Vec2& axisPoint, const Vec2& axisDirection, const Vec2& eyePoint, float eyeDistance)
    : _axisPoint(axisPoint), _eyePoint(eyePoint), _eyeDistance(eyeDistance)
{
    float length = std::hypot(axisDirection.x, axisDirection.y);
    // A zero direction falls back to a vertical axis, avoiding a division by zero.
    _axis = length > 0.0f ? axisDirection * (1.0f / length) : Vec2(0.0f, 1.0f);
}

void ProjectedTurn::setAngle(float radians)
{
    _cos = std::cos(radians);
    _sin = std::sin(radians);
}

Vec2 ProjectedTurn::apply(const Vec2& point) const
{
    Vec2 fromAxis = point - _axisPoint;
    float along = fromAxis.x * _axis.x + fromAxis.y * _axis.y;
    Vec2 across = fromAxis - _axis * along;
    // Signed distance from the axis: positive on its left.
    float side = _axis.x * fromAxis.y - _axis.y * fromAxis.x;
    Vec2 inPlane = _axisPoint + _axis * along + across * _cos;
    float depth = std::min(side * _sin, _eyeDistance * NEAREST_DEPTH_FRACTION);
    // At eye distance 100, depth 50 doubles the size; the depth cap of 90 limits the scale to 10.
    float perspective = _eyeDistance / (_eyeDistance - depth);
    return _eyePoint + (inPlane - _eyePoint) * (perspective * _zoom);
}

} // namespace platform
