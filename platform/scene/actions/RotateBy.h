#pragma once

#include "platform/scene/actions/ActionInterval.h"

namespace platform {

// Turns the target by an angle in degrees (clockwise positive):
// rotation = start + delta × progress on every update.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

protected:
    bool initWithDuration(float duration, float deltaAngle);

private:
    float _delta = 0.0f;
    float _start = 0.0f;
};

} // namespace platform
