#pragma once

#include "platform/base/Ref.h"

#include <cstdint>
#include <string>

namespace platform {

class Event;
class Node;

// Base of the event listeners. A listener is registered with the event dispatcher
// either with a fixed priority or with the scene-graph priority of a node, in which
// case it only hears events while that node is running.
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, CUSTOM, PHYSICS_CONTACT };
    using ListenerID = std::string;
    // The id under which physics contact listeners register; contact events go to it.
    static const ListenerID PHYSICS_CONTACT_ID;

    Type getType() const { return _type; }
    const ListenerID& getListenerID() const { return _listenerID; }

    // A disabled listener stays registered but hears nothing.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    bool isRegistered() const { return _registered; }
    // The node of a scene-graph listener, null for fixed-priority ones.
    Node* getAssociatedNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }

    // Whether the listener has the callbacks it needs to be registered.
    virtual bool checkAvailable() const = 0;
    // Delivers a non-touch event; touch listeners are driven by the dispatcher itself.
    virtual void handleEvent(Event* event);

protected:
    EventListener(Type type, ListenerID listenerID);

private:
    friend class EventDispatcher;

    Type _type;
    ListenerID _listenerID;
    bool _enabled = true;
    bool _registered = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    std::uint64_t _registrationOrder = 0;
};

} // namespace platform
