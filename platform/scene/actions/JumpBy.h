#pragma once

#include "platform/base/Vec2.h"
#include "platform/scene/actions/ActionInterval.h"

namespace platform {

// Moves the target by a distance in `jumps` parabolic hops of the given height.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    // Fails on a negative jump count.
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
    // Where the target stands at progress t, hops included.
    Vec2 positionAt(float t) const;

    Vec2 _delta;
    Vec2 _start;
    Vec2 _end;
    float _height = 0.0f;
    int _jumps = 0;
};

} // namespace platform
