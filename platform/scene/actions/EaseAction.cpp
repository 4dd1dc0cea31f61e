/*
 * Drives a retained inner action by progress alone. The ease does the timekeeping, using the inner
 * duration, and hands eased progress to the inner update; it never calls the inner step. Start and
 * stop are forwarded, so both are bound to the same target.
 */
#include "platform/scene/actions/EaseAction.h"

#include <new>

namespace platform {

EaseAction* EaseAction::create(ActionInterval* action, EaseCurve curve)
{
    auto* ease = new (std::nothrow) EaseAction();
    return autoreleaseIfInitialized(ease, ease != nullptr && ease->initWithAction(action, curve, false));
}

EaseAction::~EaseAction()
{
    safeRelease(_inner);
}

bool EaseAction::initWithAction(ActionInterval* action, EaseCurve curve, bool mirrored)
{
    if (action == nullptr) {
        return false;
    }
    assignRetained(_inner, action);
    _curve = curve;
    _mirrored = mirrored;
    return initWithDuration(action->getDuration());
}

void EaseAction::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void EaseAction::stop()
{
    // Forwards stop only while started, so a second stop does not reach the inner action.
    if (_target != nullptr) {
        _inner->stop();
    }
    ActionInterval::stop();
}

void EaseAction::update(float t)
{
    // For QuadraticIn at t = 0.25 this passes on 0.0625, or mirrored 1 − 0.75² = 0.4375.
    _inner->update(_mirrored ? 1.0f - easeValue(_curve, 1.0f - t) : easeValue(_curve, t));
}

EaseAction* EaseAction::clone() const
{
    auto* ease = new (std::nothrow) EaseAction();
    return autoreleaseIfInitialized(ease, ease != nullptr && ease->initWithAction(_inner->clone(), _curve, _mirrored));
}

EaseAction* EaseAction::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    if (reversed == nullptr) {
        return nullptr;
    }
    auto* ease = new (std::nothrow) EaseAction();
    // Flipping the flag instead of setting it makes a reverse of a reverse use the original curve
    // again.
    return autoreleaseIfInitialized(ease, ease != nullptr && ease->initWithAction(reversed, _curve, !_mirrored));
}

} // namespace platform
