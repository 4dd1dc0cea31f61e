/*
 * Moves a node's opacity from the value read at start to the end value stored at creation,
 * blending the two by progress.
 */
#include "platform/scene/actions/FadeTo.h"

#include <new>

#include "platform/scene/Node.h"
#include "platform/scene/actions/ActionMath.h"

namespace platform {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity)
{
    auto* action = new (std::nothrow) FadeTo();
    return autoreleaseIfInitialized(action, action != nullptr && action->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, std::uint8_t opacity)
{
    _to = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read at start rather than at creation, so the fade begins from the opacity the target has
    // when its turn comes.
    _from = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (_target != nullptr) {
        _target->setOpacity(action_math::interpolate(_from, _to, t));
    }
}

FadeTo* FadeTo::clone() const
{
    // The copy takes the end value but not _from, which its own start fills in.
    return create(_duration, _to);
}

} // namespace platform
