/*
 * Creates the listener under one shared id and keeps the inherited empty handleEvent, since it
 * supplies only callbacks.
 */
#include "platform/scene/EventListenerTouchAllAtOnce.h"

namespace platform {

const EventListener::ListenerID EventListenerTouchAllAtOnce::LISTENER_ID = "__touch_all_at_once";

EventListenerTouchAllAtOnce::EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE, LISTENER_ID) {}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create()
{
    return autoreleaseIfInitialized(new (std::nothrow) EventListenerTouchAllAtOnce(), true);
}

bool EventListenerTouchAllAtOnce::checkAvailable() const
{
    // Passing needs just one callback, so the others may still be empty when a phase arrives.
    return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
}

} // namespace platform
