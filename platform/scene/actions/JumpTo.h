#pragma once

#include "platform/scene/actions/JumpBy.h"

namespace platform {

// Jumps the target to a position, reached exactly at the end.
// Absolute, so it has no reverse (reverse() returns null).
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }

private:
    Vec2 _destination;
};

} // namespace platform
