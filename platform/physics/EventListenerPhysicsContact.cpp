/*
 * Passes physics contact events to two optional callbacks. A begin event feeds its callback's
 * verdict back into the contact, and other event codes go to the separate callback. Events of
 * another type are ignored.
 */
#include "platform/physics/EventListenerPhysicsContact.h"

#include <new>

namespace platform {

EventListenerPhysicsContact* EventListenerPhysicsContact::create()
{
    auto* listener = new (std::nothrow) EventListenerPhysicsContact();
    return autoreleaseIfInitialized(listener, listener != nullptr);
}

EventListenerPhysicsContact::EventListenerPhysicsContact() : EventListener(Type::PHYSICS_CONTACT, PHYSICS_CONTACT_ID) {}

bool EventListenerPhysicsContact::checkAvailable() const
{
    // One callback is enough; a listener with neither set reports itself unavailable.
    return onContactBegin != nullptr || onContactSeparate != nullptr;
}

void EventListenerPhysicsContact::handleEvent(Event* event)
{
    if (event->getType() != Event::Type::PHYSICS_CONTACT) {
        return;
    }
    auto* contact = static_cast<PhysicsContact*>(event);
    if (contact->getEventCode() == PhysicsContact::EventCode::BEGIN) {
        if (onContactBegin) {
            contact->combineResult(onContactBegin(*contact));
        }
    } else if (onContactSeparate) {
        onContactSeparate(*contact);
    }
}

} // namespace platform
