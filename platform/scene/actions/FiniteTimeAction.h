#pragma once

#include "platform/scene/actions/Action.h"

namespace platform {

// An action with a known duration in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }

    // Applies the state `time` seconds after the start. Composite actions override it so
    // their children's boundaries are placed in double precision.
    virtual void updateAtTime(double time);

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    FiniteTimeAction() = default;

    float _duration = 0.0f;
};

} // namespace platform
