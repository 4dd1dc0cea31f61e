#pragma once

#include "platform/scene/actions/ActionInterval.h"

namespace platform {

// Runs an action a number of times in a row. Time left over at the end of one pass goes
// to the next, so one step can finish several passes; each pass restarts the action from
// the target's state at that moment.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void updateAtTime(double time) override;
    Repeat* clone() const override;
    // Repeats the reversed action; null when it has none.
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return _inner; }
    ~Repeat() override;

protected:
    bool initWithAction(FiniteTimeAction* action, unsigned int times);

private:
    FiniteTimeAction* _inner = nullptr;
    unsigned int _times = 0;
    unsigned int _passesDone = 0;
};

} // namespace platform
