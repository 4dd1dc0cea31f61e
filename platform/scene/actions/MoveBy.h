#pragma once

#include "platform/base/Vec2.h"
#include "platform/scene/actions/ActionInterval.h"

namespace platform {

// Moves the target by a distance: position = start + delta × progress.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    bool initWithDuration(float duration, const Vec2& delta);

private:
    Vec2 _delta;
    Vec2 _start;
};

} // namespace platform
