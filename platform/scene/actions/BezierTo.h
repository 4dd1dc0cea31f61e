#pragma once

#include "platform/base/Vec2.h"
#include "platform/scene/actions/ActionInterval.h"

namespace platform {

// The absolute points of a cubic Bezier move that starts where the target is.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// Moves the target along a cubic Bezier curve from its position through absolute
// control points to an absolute end point, reached exactly at the end.
// Absolute, so it has no reverse (reverse() returns null).
class BezierTo : public ActionInterval {
public:
    static BezierTo* create(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }

protected:
    bool initWithDuration(float duration, const BezierConfig& config);

private:
    BezierConfig _config;
    Vec2 _start;
};

} // namespace platform
