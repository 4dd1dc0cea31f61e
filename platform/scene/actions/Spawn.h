#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/scene/actions/ActionInterval.h"

namespace platform {

// Runs actions together; it lasts as long as the longest. A shorter action ends at its
// own duration with update(1). Eased progress beyond 1 reaches the longest actions.
class Spawn : public ActionInterval {
public:
    // Takes finite actions (not RepeatForever). Null arguments are skipped, so a
    // trailing nullptr is harmless.
    template <typename... Actions>
    static Spawn* create(Actions... actions)
    {
        return createWithActions(std::vector<FiniteTimeAction*> {actions...});
    }
    static Spawn* create(const Vector<FiniteTimeAction*>& actions);
    static Spawn* createWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void updateAtTime(double time) override;
    Spawn* clone() const override;
    // The reversed actions together, each shorter one delayed to end with the spawn;
    // null when one of them has no reverse.
    Spawn* reverse() const override;

    ~Spawn() override;

protected:
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

private:
    // One retained action and whether it has ended in this run.
    struct Member {
        FiniteTimeAction* action;
        bool finished;
    };

    // Returns false when the action stopped this spawn.
    bool finish(Member& member);
    std::vector<FiniteTimeAction*> actions() const;

    std::vector<Member> _members;
};

} // namespace platform
