#pragma once

#include "platform/base/Ref.h"

namespace platform {

class Node;

// Something that changes a node over time. The ActionManager steps running actions once
// per tick; an action can also be bound with startWithTarget and driven by step alone.
// The target is not retained.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // Binds the action to a node and resets its progress.
    virtual void startWithTarget(Node* target);
    // Ends the action; it no longer touches its target.
    virtual void stop();
    // Advances by dt seconds of game time.
    virtual void step(float dt) = 0;
    // Applies the state at progress t (0 = start, 1 = end).
    virtual void update(float t) = 0;
    virtual bool isDone() const = 0;
    // A fresh, unstarted copy, autoreleased.
    virtual Action* clone() const = 0;
    // The action that plays this one backwards, autoreleased; null for actions with an
    // absolute end (MoveTo, ScaleTo, ...), which have none.
    virtual Action* reverse() const = 0;

    Node* getTarget() const { return _target; }
    // The node the action was first started on; stays set after stop.
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;

private:
    int _tag = INVALID_TAG;
};

} // namespace platform
