/*
 * Drives several actions from one clock and keeps a finished flag for each, so that an action
 * ended early is neither updated nor stopped again in the same run. Progress becomes a time in
 * seconds and goes through updateAtTime, until progress reaches 1 and update handles the ending
 * itself. An action may stop the spawn from inside its own update; a null _target is the sign of
 * that, and the loops then return at once.
 */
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

Spawn::~Spawn()
{
    for (const Member& member : _members) {
        member.action->release();
    }
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (action != nullptr) {
            // One reference is taken for each entry and the destructor gives one back for each, so
            // an action listed twice stays balanced. With no usable action the duration passed on
            // is 0.
            action->retain();
            _members.push_back({action, false});
            longest = std::max(longest, action->getDuration());
        }
    }
    return initWithDuration(longest);
}

std::vector<FiniteTimeAction*> Spawn::actions() const
{
    std::vector<FiniteTimeAction*> result;
    result.reserve(_members.size());
    for (const Member& member : _members) {
        result.push_back(member.action);
    }
    return result;
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    for (Member& member : _members) {
        // Clearing the flag lets the same spawn run again after an earlier run finished its
        // members.
        member.finished = false;
        member.action->startWithTarget(target);
    }
}

void Spawn::stop()
{
    for (Member& member : _members) {
        if (!member.finished) {
            member.action->stop();
            member.finished = true;
        }
    }
    ActionInterval::stop();
}

bool Spawn::finish(Member& member)
{
    member.action->update(1.0f);
    // When update(1) stopped the spawn, stop() has already stopped this member too, so it must not
    // be stopped a second time.
    if (_target == nullptr) {
        return false;
    }
    member.action->stop();
    member.finished = true;
    return true;
}

void Spawn::updateAtTime(double time)
{
    for (Member& member : _members) {
        if (member.finished) {
            continue;
        }
        // With durations 1 and 3, time 1.5 finishes the first and passes 1.5 to the second. An
        // action of duration 0 finishes on the first step.
        if (time >= member.action->getDuration()) {
            if (!finish(member)) {
                return;
            }
        } else {
            member.action->updateAtTime(time);
            if (_target == nullptr) {
                return;
            }
        }
    }
}

void Spawn::update(float t)
{
    if (t < 1.0f) {
        // Two floats multiply exactly in double, so t below 1 gives a time below a positive
        // _duration, and a member of that length is not finished here.
        updateAtTime(t * static_cast<double>(_duration));
        return;
    }
    for (Member& member : _members) {
        if (member.finished) {
            continue;
        }
        if (member.action->getDuration() < _duration) {
            if (!finish(member)) {
                return;
            }
        } else {
            // The longest actions stay open, so eased progress may overshoot and come back.
            member.action->update(t);
            if (_target == nullptr) {
                return;
            }
        }
    }
}

Spawn* Spawn::clone() const
{
    return createWithActions(action_list::clones(actions()));
}

Spawn* Spawn::reverse() const
{
    bool ok = false;
    std::vector<FiniteTimeAction*> reversed = action_list::reverses(actions(), false, ok);
    if (!ok) {
        return nullptr;
    }
    // A shorter action ran at the start, so backwards it runs at the end.
    for (FiniteTimeAction*& action : reversed) {
        if (action->getDuration() < _duration) {
            // With durations 1 and 3, the shorter one becomes a delay of 2 followed by the action,
            // so both end at 3.
            action = Sequence::create(DelayTime::create(_duration - action->getDuration()), action);
        }
    }
    return createWithActions(reversed);
}

} // namespace platform
