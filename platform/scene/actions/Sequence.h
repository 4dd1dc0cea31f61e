#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/scene/actions/ActionInterval.h"

namespace platform {

// Runs actions one after another. Time left over when one ends goes to the next, so
// one step can finish several of them; each finished one gets update(1) exactly.
// Stopping the sequence cancels the steps not yet run.
class Sequence : public ActionInterval {
public:
    // Takes finite actions (not RepeatForever). Null arguments are skipped, so a
    // trailing nullptr is harmless.
    template <typename... Actions>
    static Sequence* create(Actions... actions)
    {
        return createWithActions(std::vector<FiniteTimeAction*> {actions...});
    }
    static Sequence* create(const Vector<FiniteTimeAction*>& actions);
    static Sequence* createWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void updateAtTime(double time) override;
    Sequence* clone() const override;
    // The reversed actions in reverse order; null when one of them has no reverse.
    Sequence* reverse() const override;

    ~Sequence() override;

protected:
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

private:
    // One retained action and its times from the start of the sequence, kept together so
    // a step touches one block of memory.
    struct Step {
        FiniteTimeAction* action;
        double begin;
        double end;
    };

    std::vector<FiniteTimeAction*> actions() const;

    std::vector<Step> _steps;
    std::size_t _current = 0;
    bool _currentStarted = false;
};

} // namespace platform
