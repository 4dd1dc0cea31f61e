#include "platform/scene/actions/Spawn.h"

#include <algorithm>
#include <new>

#include "platform/scene/actions/ActionList.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Sequence.h"

namespace platform {

Spawn* Spawn::createWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    auto* spawn = new (std::nothrow) Spawn();
    return autoreleaseIfInitialized(spawn, spawn != nullptr && spawn->initWithActions(actions));
}

Spawn* Spawn::create(const Vector<FiniteTimeAction*>& actions)
{
    return createWithActions(std::vector<FiniteTimeAction*>(actions.begin(), actions.end()));
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (action != nullptr) {
            _actions.pushBack(action);
            longest = std::max(longest, action->getDuration());
        }
    }
    _finished.assign(_actions.size(), false);
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _finished.assign(_actions.size(), false);
    for (FiniteTimeAction* action : _actions) {
        action->startWithTarget(target);
    }
}

void Spawn::stop()
{
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (!_finished[i]) {
            _actions[i]->stop();
            _finished[i] = true;
        }
    }
    ActionInterval::stop();
}

bool Spawn::finish(std::size_t index)
{
    FiniteTimeAction* action = _actions[index];
    action->update(1.0f);
    if (_target == nullptr) {
        return false;
    }
    action->stop();
    _finished[index] = true;
    return true;
}

void Spawn::updateAtTime(double time)
{
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (_finished[i]) {
            continue;
        }
        FiniteTimeAction* action = _actions[i];
        if (time >= action->getDuration()) {
            if (!finish(i)) {
                return;
            }
        } else {
            action->updateAtTime(time);
            if (_target == nullptr) {
                return;
            }
        }
    }
}

void Spawn::update(float t)
{
    if (t < 1.0f) {
        updateAtTime(t * static_cast<double>(_duration));
        return;
    }
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (_finished[i]) {
            continue;
        }
        FiniteTimeAction* action = _actions[i];
        if (action->getDuration() < _duration) {
            if (!finish(i)) {
                return;
            }
        } else {
            // The longest actions stay open, so eased progress may overshoot and come back.
            action->update(t);
            if (_target == nullptr) {
                return;
            }
        }
    }
}

Spawn* Spawn::clone() const
{
    return createWithActions(action_list::clones(_actions));
}

Spawn* Spawn::reverse() const
{
    bool ok = false;
    std::vector<FiniteTimeAction*> reversed = action_list::reverses(_actions, false, ok);
    if (!ok) {
        return nullptr;
    }
    // A shorter action ran at the start, so backwards it runs at the end.
    for (FiniteTimeAction*& action : reversed) {
        if (action->getDuration() < _duration) {
            action = Sequence::create(DelayTime::create(_duration - action->getDuration()), action);
        }
    }
    return createWithActions(reversed);
}

} // namespace platform
