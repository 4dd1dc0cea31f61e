#pragma once

#include "platform/scene/actions/Action.h"

namespace platform {

class FiniteTimeAction;

// Runs an action again and again until stopped. Time left over at the end of a pass goes
// to the next; a pass of duration 0 runs once per step.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    // Applies progress t of the current pass.
    void update(float t) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    // Repeats the reversed action; null when it has none.
    RepeatForever* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return _inner; }

protected:
    RepeatForever() = default;
    bool initWithAction(FiniteTimeAction* action);

private:
    static constexpr double MAX_PASSES_PER_STEP = 1024.0;
    // Returns false when the pass stopped this action.
    bool finishPass();

    FiniteTimeAction* _inner = nullptr;
    double _passElapsed = 0.0;
    bool _firstStep = true;
};

} // namespace platform
