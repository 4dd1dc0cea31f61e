/*
 * Makes a scroll view coast by calling its decelerate() once per step until that returns false.
 */
#include "platform/ui/ScrollDeceleration.h"

#include "platform/ui/ScrollView.h"

#include <new>

namespace platform {

ScrollDeceleration* ScrollDeceleration::create()
{
    auto* action = new (std::nothrow) ScrollDeceleration();
    return autoreleaseIfInitialized(action, action != nullptr);
}

void ScrollDeceleration::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    _view = dynamic_cast<ScrollView*>(target);
    // A target that is not a ScrollView ends the action at once, so step() never uses a null view.
    _done = _view == nullptr;
}

void ScrollDeceleration::step(float)
{
    if (!_done && _target != nullptr) {
        _done = !_view->decelerate();
    }
}

} // namespace platform
