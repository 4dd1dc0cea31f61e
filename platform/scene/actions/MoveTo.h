#pragma once

#include "platform/base/Vec2.h"
#include "platform/scene/actions/ActionInterval.h"

namespace platform {

// Moves the target from where it is to a position, reached exactly at the end.
// Absolute, so it has no reverse (reverse() returns null).
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }

protected:
    bool initWithDuration(float duration, const Vec2& position);

private:
    Vec2 _end;
    Vec2 _start;
};

} // namespace platform
