/*
 * Blends the target's colour between two stored ends: the goal fixed at creation and the start
 * colour read from the target. A start must therefore come before the first update, and its target
 * must not be null.
 */
#include "platform/scene/actions/TintTo.h"

#include <new>

#include "platform/scene/Node.h"
#include "platform/scene/actions/ActionMath.h"

namespace platform {

TintTo* TintTo::create(float duration, const Color3B& color)
{
    auto* action = new (std::nothrow) TintTo();
    return autoreleaseIfInitialized(action, action != nullptr && action->initWithDuration(duration, color));
}

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return create(duration, Color3B(red, green, blue));
}

bool TintTo::initWithDuration(float duration, const Color3B& color)
{
    _to = color;
    return ActionInterval::initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t)
{
    if (_target != nullptr) {
        _target->setColor(action_math::interpolate(_from, _to, t));
    }
}

TintTo* TintTo::clone() const
{
    // Only the duration and the goal are copied; the clone reads its own start colour when it is
    // started.
    return create(_duration, _to);
}

} // namespace platform
