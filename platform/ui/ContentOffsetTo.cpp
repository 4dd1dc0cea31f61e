/*
 * Interpolates a scroll view's offset from where it stands when the action starts to a fixed end.
 */
#include "platform/ui/ContentOffsetTo.h"

#include "platform/ui/ScrollView.h"

#include <new>

namespace platform {

ContentOffsetTo* ContentOffsetTo::create(float duration, const Vec2& offset)
{
    auto* action = new (std::nothrow) ContentOffsetTo();
    return autoreleaseIfInitialized(action, action != nullptr && action->initWithDuration(duration, offset));
}

bool ContentOffsetTo::initWithDuration(float duration, const Vec2& offset)
{
    _end = offset;
    return ActionInterval::initWithDuration(duration);
}

void ContentOffsetTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Any other kind of target leaves _view null, and update() then does nothing.
    _view = dynamic_cast<ScrollView*>(target);
    if (_view != nullptr) {
        _start = _view->getContentOffset();
    }
}

void ContentOffsetTo::update(float t)
{
    if (_target != nullptr && _view != nullptr) {
        // The end is set directly once t reaches 1, so that rounding in lerp cannot leave the view
        // slightly off.
        _view->moveContainer(t >= 1.0f ? _end : _start.lerp(_end, t));
    }
}

ContentOffsetTo* ContentOffsetTo::clone() const
{
    return create(getDuration(), _end);
}

} // namespace platform
