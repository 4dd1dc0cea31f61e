#pragma once

#include "platform/scene/actions/ActionInterval.h"
#include "platform/scene/actions/EaseCurve.h"

namespace platform {

// Runs an interval action with its progress mapped through an easing curve. The wrapped
// action keeps its own duration, including 0.
class EaseAction : public ActionInterval {
public:
    static EaseAction* create(ActionInterval* action, EaseCurve curve);
    ~EaseAction() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    EaseAction* clone() const override;
    // The reversed action under the time-mirrored curve, 1 − f(1 − t); null when the
    // action has no reverse.
    EaseAction* reverse() const override;

    ActionInterval* getInnerAction() const { return _inner; }

protected:
    bool initWithAction(ActionInterval* action, EaseCurve curve, bool mirrored);

private:
    ActionInterval* _inner = nullptr;
    EaseCurve _curve = EaseCurve::QuadraticIn;
    bool _mirrored = false;
};

} // namespace platform
