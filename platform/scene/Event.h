#pragma once

namespace platform {

class Node;

// Base of everything the event dispatcher delivers.
class Event {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM, PHYSICS_CONTACT };

    explicit Event(Type type) : _type(type) {}
    virtual ~Event() = default;

    Type getType() const { return _type; }
    // Listeners after the current one no longer get this event.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    // The node of the scene-graph listener being called, or null.
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* target) { _currentTarget = target; }

private:
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

} // namespace platform
