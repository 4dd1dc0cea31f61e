#include "platform/scene/actions/ActionManager.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Node.h"
#include "platform/scene/actions/Action.h"

namespace platform {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager()
{
    removeAllActions();
}

ActionManager::TargetEntry* ActionManager::findEntry(const Node* target) const
{
    if (!_targetFilter.mayHold(target)) {
        return nullptr;
    }
    auto found = _entryByTarget.find(target);
    return found == _entryByTarget.end() ? nullptr : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (action == nullptr || target == nullptr) {
        return;
    }
    // An action instance keeps one progress; running it twice at once would corrupt it.
    if (TargetEntry* current = findEntry(action->getTarget())) {
        for (const RunningAction& slot : current->actions) {
            if (slot.action == action) {
                return;
            }
        }
    }
    TargetEntry* entry = findEntry(target);
    if (entry == nullptr) {
        if (_spareEntries.empty()) {
            _entries.push_back(std::make_unique<TargetEntry>());
        } else {
            _entries.push_back(std::move(_spareEntries.back()));
            _spareEntries.pop_back();
        }
        entry = _entries.back().get();
        entry->target = target;
        entry->paused = paused;
        _entryByTarget.emplace(target, entry);
        _targetFilter.add(target);
    }
    action->retain();
    entry->actions.push_back({action, _updateSerial});
    ++entry->liveCount;
    action->startWithTarget(target);
}

void ActionManager::finishRemoval(Action* action)
{
    // Stopping at once also ends an action that is being stepped: composites check for it
    // and run none of their remaining steps.
    action->stop();
    action->release();
}

void ActionManager::removeSlot(TargetEntry& entry, std::size_t index)
{
    Action* action = entry.actions[index].action;
    if (_updating) {
        entry.actions[index].action = nullptr;
        _needsCompaction = true;
    } else {
        entry.actions.erase(entry.actions.begin() + static_cast<std::ptrdiff_t>(index));
    }
    --entry.liveCount;
    if (entry.liveCount == 0) {
        dropEntry(entry);
    }
    finishRemoval(action);
}

void ActionManager::dropEntry(TargetEntry& entry)
{
    _entryByTarget.erase(entry.target);
    _targetFilter.remove(entry.target);
    entry.target = nullptr;
    entry.liveCount = 0;
    // The emptied entry leaves the list at the end of the next update, so dropping many
    // targets costs one pass over the list, not one per target.
    _needsCompaction = true;
    // Unlisted first: nothing a stop or release runs can reach this entry any more.
    for (std::size_t i = 0; i < entry.actions.size(); ++i) {
        if (Action* action = entry.actions[i].action) {
            entry.actions[i].action = nullptr;
            finishRemoval(action);
        }
    }
    entry.actions.clear();
}

void ActionManager::compact()
{
    if (!_needsCompaction) {
        return;
    }
    _needsCompaction = false;
    for (auto& entry : _entries) {
        if (entry->actions.size() != entry->liveCount) {
            auto& actions = entry->actions;
            actions.erase(std::remove_if(actions.begin(), actions.end(),
                                         [](const RunningAction& slot) { return slot.action == nullptr; }),
                          actions.end());
        }
    }
    // Emptied entries are kept, with their lists' storage, for the next targets.
    std::size_t kept = 0;
    for (auto& entry : _entries) {
        if (entry->target != nullptr) {
            std::swap(_entries[kept++], entry);
        } else {
            _spareEntries.push_back(std::move(entry));
        }
    }
    _entries.resize(kept);
}

void ActionManager::removeAction(Action* action)
{
    if (action == nullptr) {
        return;
    }
    TargetEntry* entry = findEntry(action->getOriginalTarget());
    if (entry == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i].action == action) {
            removeSlot(*entry, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    if (TargetEntry* entry = findEntry(target)) {
        dropEntry(*entry);
    }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    TargetEntry* entry = findEntry(target);
    if (entry == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        Action* action = entry->actions[i].action;
        if (action != nullptr && action->getTag() == tag) {
            removeSlot(*entry, i);
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (const TargetEntry* entry = findEntry(target)) {
        for (const RunningAction& slot : entry->actions) {
            if (slot.action != nullptr && slot.action->getTag() == tag) {
                return slot.action;
            }
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    const TargetEntry* entry = findEntry(target);
    return entry == nullptr ? 0 : entry->liveCount;
}

void ActionManager::setHeldTargetPaused(const Node* target, bool paused)
{
    if (TargetEntry* entry = findEntry(target)) {
        entry->paused = paused;
    }
}

void ActionManager::removeAllActions()
{
    while (!_entryByTarget.empty()) {
        dropEntry(*_entryByTarget.begin()->second);
    }
}

void ActionManager::stepTarget(TargetEntry& entry, float dt)
{
    // The target stays alive until its actions have been stepped, even when one of them
    // removes it from its parent.
    Node* target = entry.target;
    target->retain();
    // Indexes, not iterators: actions may be added to or removed from this list while stepping.
    for (std::size_t i = 0; i < entry.actions.size() && entry.target != nullptr && !entry.paused; ++i) {
        Action* action = entry.actions[i].action;
        if (action == nullptr || entry.actions[i].addedInUpdate == _updateSerial) {
            continue;
        }
        action->retain();
        action->step(dt);
        bool stillListed = i < entry.actions.size() && entry.actions[i].action == action;
        if (stillListed && action->isDone()) {
            removeSlot(entry, i);
        }
        action->release();
    }
    target->release();
}

void ActionManager::update(float dt)
{
    _updating = true;
    ++_updateSerial;
    // Entries appended during the loop are visited too; their actions carry this serial and wait.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        TargetEntry& entry = *_entries[i];
        if (entry.target != nullptr && !entry.paused) {
            stepTarget(entry, dt);
        }
    }
    _updating = false;
    compact();
}

} // namespace platform
