#pragma once

#include "platform/scene/actions/ActionInterval.h"

namespace platform {

// Turns the target to an angle in degrees the short way round: the start angle is
// reduced into (-360, 360) and the turn to at most 180 degrees either way, so the end rotation equals the
// given angle modulo 360. Absolute, so it has no reverse (reverse() returns null).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;
    RotateTo* reverse() const override { return nullptr; }

protected:
    bool initWithDuration(float duration, float angle);

private:
    float _angle = 0.0f;
    float _start = 0.0f;
    float _end = 0.0f;
};

} // namespace platform
