#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/scene/TargetFilter.h"

namespace platform {

class Action;
class Node;

// Runs actions on their targets. Each target's actions are stepped in the order they were
// added; an action added while the manager is updating takes its first step in the next
// update. Removing actions, even from inside a step, stops them at once. Actions are
// retained while they run; a target is retained only while its actions are stepped, so a
// node must remove its actions (removeAllActionsFromTarget) when it is destroyed.
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    // Starts the action on the target. `paused` applies when the target has no running
    // actions yet; otherwise the target keeps its current paused state. An action that is
    // already running is not added again.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    // Removes the first running action with that tag.
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // Pausing applies to the target's running actions; a target without any is ignored.
    void pauseTarget(Node* target) { setTargetPaused(target, true); }
    void resumeTarget(Node* target) { setTargetPaused(target, false); }
    void removeAllActions();

    // Steps every running action of every unpaused target by dt.
    void update(float dt);

private:
    struct RunningAction {
        Action* action;
        std::uint64_t addedInUpdate;
    };
    struct TargetEntry {
        Node* target = nullptr;
        bool paused = false;
        std::size_t liveCount = 0;
        std::vector<RunningAction> actions;
    };

    // Inline, so that most targets, holding nothing, cost a look at the filter alone.
    void setTargetPaused(const Node* target, bool paused)
    {
        if (_targetFilter.mayHold(target)) {
            setHeldTargetPaused(target, paused);
        }
    }
    void setHeldTargetPaused(const Node* target, bool paused);
    TargetEntry* findEntry(const Node* target) const;
    void removeSlot(TargetEntry& entry, std::size_t index);
    void dropEntry(TargetEntry& entry);
    void finishRemoval(Action* action);
    void stepTarget(TargetEntry& entry, float dt);
    void compact();

    std::vector<std::unique_ptr<TargetEntry>> _entries;
    std::vector<std::unique_ptr<TargetEntry>> _spareEntries;
    std::unordered_map<const Node*, TargetEntry*> _entryByTarget;
    // Spares most lookups of targets without actions, such as the nodes entering a scene.
    TargetFilter _targetFilter;
    std::uint64_t _updateSerial = 0;
    bool _updating = false;
    bool _needsCompaction = false;
};

} // namespace platform
