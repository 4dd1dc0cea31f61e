#pragma once

#include "platform/base/Vec2.h"
#include "platform/scene/actions/ActionInterval.h"

namespace platform {

class ScrollView;

// Moves a scroll view's content offset at a constant speed to an offset, reporting
// the offset in every step; run on the scroll view itself.
class ContentOffsetTo : public ActionInterval {
public:
    static ContentOffsetTo* create(float duration, const Vec2& offset);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ContentOffsetTo* clone() const override;
    ContentOffsetTo* reverse() const override { return nullptr; }

protected:
    ContentOffsetTo() = default;
    bool initWithDuration(float duration, const Vec2& offset);

private:
    ScrollView* _view = nullptr;
    Vec2 _start;
    Vec2 _end;
};

} // namespace platform
