/*
 * Plays a list of retained actions one after another on a shared clock. Creation gives each action
 * a begin and end time, and updateAtTime walks forward from _current, finishing the actions whose
 * end has passed and showing the next one part-way. Each action is started only when its turn
 * comes, so it sees the target as the previous one left it. Time only moves forward within a run;
 * going back needs a new start.
 */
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

Sequence::~Sequence()
{
    for (const Step& step : _steps) {
        // Balances the retain made when the step was added.
        step.action->release();
    }
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    double end = 0.0;
    _steps.reserve(actions.size());
    for (FiniteTimeAction* action : actions) {
        if (action != nullptr) {
            action->retain();
            double begin = end;
            // Boundaries are summed in double precision, so long lists lose less to rounding than
            // the float total does. Durations 1 and 2 give the spans 0 to 1 and 1 to 3. Null
            // entries take no time and no step.
            end += action->getDuration();
            _steps.push_back({action, begin, end});
        }
    }
    return initWithDuration(static_cast<float>(end));
}

std::vector<FiniteTimeAction*> Sequence::actions() const
{
    std::vector<FiniteTimeAction*> result;
    result.reserve(_steps.size());
    for (const Step& step : _steps) {
        // The pointers are borrowed: the result is valid only while the sequence or another owner
        // holds the actions.
        result.push_back(step.action);
    }
    return result;
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop()
{
    // Only the current action can be running, as earlier ones were stopped on completion and later
    // ones have not begun.
    if (_currentStarted && _current < _steps.size()) {
        _steps[_current].action->stop();
    }
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    if (t >= 1.0f) {
        // Infinity lies past every boundary, so the remaining actions all finish whatever the
        // rounding.
        updateAtTime(std::numeric_limits<double>::infinity());
    } else {
        updateAtTime(t * (_steps.empty() ? 0.0 : _steps.back().end));
    }
}

void Sequence::updateAtTime(double time)
{
    while (_current < _steps.size()) {
        const Step& step = _steps[_current];
        FiniteTimeAction* action = step.action;
        if (!_currentStarted) {
            action->startWithTarget(_target);
            _currentStarted = true;
        }
        // With spans 0 to 1 and 1 to 3, time 1.5 finishes the first action and gives the second
        // 0.5. An action of zero length has equal begin and end, so it completes in the call that
        // reaches it.
        if (time < step.end) {
            action->updateAtTime(time - step.begin);
            return;
        }
        // Applies the end state before the next action starts and reads the target.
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
    return createWithActions(action_list::clones(actions()));
}

Sequence* Sequence::reverse() const
{
    bool ok = false;
    std::vector<FiniteTimeAction*> reversed = action_list::reverses(actions(), true, ok);
    return ok ? createWithActions(reversed) : nullptr;
}

} // namespace platform
