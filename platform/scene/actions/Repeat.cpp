/*
 * Plays one retained inner action a fixed number of times against a single running clock. Both
 * update and updateAtTime lead to the same loop, which finishes every pass that is due and then
 * shows the current one part-way. While _passesDone is below _times the inner action is started;
 * stopping relies on that.
 */
#include "platform/scene/actions/Repeat.h"

#include <limits>
#include <new>

namespace platform {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times)
{
    auto* repeat = new (std::nothrow) Repeat();
    return autoreleaseIfInitialized(repeat, repeat != nullptr && repeat->initWithAction(action, times));
}

Repeat::~Repeat()
{
    safeRelease(_inner);
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times)
{
    if (action == nullptr) {
        return false;
    }
    assignRetained(_inner, action);
    _times = times;
    // Multiplied in double precision and rounded to float once.
    return initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _passesDone = 0;
    if (_times > 0) {
        _inner->startWithTarget(target);
    }
}

void Repeat::stop()
{
    if (_passesDone < _times) {
        _inner->stop();
        // Marks all passes as used, so a second stop or a late update does not reach the inner
        // action again.
        _passesDone = _times;
    }
    ActionInterval::stop();
}

void Repeat::update(float t)
{
    // Infinity finishes all the remaining passes even if rounding left _duration slightly short of
    // their sum.
    updateAtTime(t >= 1.0f ? std::numeric_limits<double>::infinity() : t * static_cast<double>(_duration));
}

void Repeat::updateAtTime(double time)
{
    double pass = _inner->getDuration();
    // With passes of 0.5 and _times 3, time 1.2 finishes two passes and leaves 0.2 for the third.
    // A pass of zero length runs all its repeats in this one call.
    while (_passesDone < _times && (pass <= 0.0 || time >= (_passesDone + 1) * pass)) {
        _inner->update(1.0f);
        if (_target == nullptr) {
            return; // the action stopped this repeat
        }
        _inner->stop();
        ++_passesDone;
        if (_passesDone < _times) {
            _inner->startWithTarget(_target);
        }
    }
    if (_passesDone < _times) {
        _inner->updateAtTime(time - _passesDone * pass);
    }
}

Repeat* Repeat::clone() const
{
    return create(_inner->clone(), _times);
}

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* reversed = _inner->reverse();
    return reversed == nullptr ? nullptr : create(reversed, _times);
}

} // namespace platform
