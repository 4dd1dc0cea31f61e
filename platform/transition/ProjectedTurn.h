#pragma once

#include "platform/base/Vec2.h"

namespace platform {

// A flat picture turned about an axis that lies in its plane, seen in perspective
// from an eye in front of the picture's centre, and optionally zoomed.
class ProjectedTurn {
public:
    // `axisDirection` need not be normalised; `eyeDistance` is measured from the plane.
    ProjectedTurn(const Vec2& axisPoint, const Vec2& axisDirection, const Vec2& eyePoint, float eyeDistance);

    // Radians; positive lifts the points left of the axis direction towards the eye.
    void setAngle(float radians);
    void setZoom(float zoom) { _zoom = zoom; }

    // Where a point of the picture appears.
    Vec2 apply(const Vec2& point) const;

private:
    Vec2 _axisPoint;
    Vec2 _axis;
    Vec2 _eyePoint;
    float _eyeDistance;
    float _cos = 1.0f;
    float _sin = 0.0f;
    float _zoom = 1.0f;
};

} // namespace platform
