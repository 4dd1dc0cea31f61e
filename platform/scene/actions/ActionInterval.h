#pragma once

#include "platform/scene/actions/FiniteTimeAction.h"

namespace platform {

// An action that runs over its duration. Its first step after startWithTarget applies
// progress 0 whatever dt is; later steps add dt (accumulated in double). The step in
// which the elapsed time reaches the duration applies update(1) exactly and ends it.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return _elapsed; }

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    ActionInterval() = default;

    // Fails on a negative or NaN duration.
    bool initWithDuration(float duration);

private:
    double _elapsed = 0.0;
    bool _firstStep = true;
};

} // namespace platform
