#include "platform/scene/actions/Sequence.h"

#include <limits>
#include <new>

#include "platform/scene/actions/ActionList.h"

namespace platform {

Sequence* Sequence::createWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    auto* sequence = new (std::nothrow) Sequence();
    return autoreleaseIfInitialized(sequence, sequence != nullptr && sequence->initWithActions(actions));
}

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions)
{
    return createWithActions(std::vector<FiniteTimeAction*>(actions.begin(), actions.end()));
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    double end = 0.0;
    for (FiniteTimeAction* action : actions) {
        if (action != nullptr) {
            _actions.pushBack(action);
            end += action->getDuration();
            _ends.push_back(end);
        }
    }
    return initWithDuration(static_cast<float>(end));
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop()
{
    if (_currentStarted && _current < _actions.size()) {
        _actions[_current]->stop();
    }
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    if (t >= 1.0f) {
        updateAtTime(std::numeric_limits<double>::infinity());
    } else {
        updateAtTime(t * (_ends.empty() ? 0.0 : _ends.back()));
    }
}

void Sequence::updateAtTime(double time)
{
    while (_current < _actions.size()) {
        FiniteTimeAction* action = _actions[_current];
        if (!_currentStarted) {
            action->startWithTarget(_target);
            _currentStarted = true;
        }
        if (time < _ends[_current]) {
            double begin = _current == 0 ? 0.0 : _ends[_current - 1];
            action->updateAtTime(time - begin);
            return;
        }
        action->update(1.0f);
        if (_target == nullptr) {
            return; // the action stopped this sequence
        }
        action->stop();
        ++_current;
        _currentStarted = false;
    }
}

Sequence* Sequence::clone() const
{
    return createWithActions(action_list::clones(_actions));
}

Sequence* Sequence::reverse() const
{
    bool ok = false;
    std::vector<FiniteTimeAction*> reversed = action_list::reverses(_actions, true, ok);
    return ok ? createWithActions(reversed) : nullptr;
}

} // namespace platform
