#pragma once

#include "platform/physics/PhysicsContact.h"
#include "platform/scene/EventListener.h"

#include <functional>

namespace platform {

// Hears every reported contact of the running scene's world. A false from any
// listener's onContactBegin lets the pair pass through each other until it separates.
class EventListenerPhysicsContact : public EventListener {
public:
    static EventListenerPhysicsContact* create();

    std::function<bool(PhysicsContact& contact)> onContactBegin;
    std::function<void(PhysicsContact& contact)> onContactSeparate;

    bool checkAvailable() const override;
    void handleEvent(Event* event) override;

private:
    EventListenerPhysicsContact();
};

} // namespace platform
