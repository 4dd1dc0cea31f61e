/*
 * Gives the listener base its constructor, its physics contact id and a default handler that
 * ignores the event.
 */
#include "platform/scene/EventListener.h"

namespace platform {

const EventListener::ListenerID EventListener::PHYSICS_CONTACT_ID = "__physics_contact";

EventListener::EventListener(Type type, ListenerID listenerID) : _type(type), _listenerID(std::move(listenerID)) {}

void EventListener::handleEvent(Event* /*event*/) {}

} // namespace platform
