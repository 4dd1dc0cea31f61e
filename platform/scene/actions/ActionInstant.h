#pragma once

#include "platform/scene/actions/FiniteTimeAction.h"

namespace platform {

// An action of duration 0: its first step applies update(1) and ends it. Inside a
// composite it acts once, when its moment has been reached.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }
    // Before its moment an instant action does nothing.
    void updateAtTime(double time) override {}

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    ActionInstant() = default;

private:
    bool _done = false;
};

} // namespace platform
