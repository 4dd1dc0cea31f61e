/*
 * Puts all keyboard listeners under one shared id and picks the press or release callback from the
 * event's own flag.
 */
#include "platform/scene/EventListenerKeyboard.h"

namespace platform {

const EventListener::ListenerID EventListenerKeyboard::LISTENER_ID = "__keyboard";

EventListenerKeyboard::EventListenerKeyboard() : EventListener(Type::KEYBOARD, LISTENER_ID) {}

EventListenerKeyboard* EventListenerKeyboard::create()
{
    return autoreleaseIfInitialized(new (std::nothrow) EventListenerKeyboard(), true);
}

bool EventListenerKeyboard::checkAvailable() const
{
    return onKeyPressed || onKeyReleased;
}

void EventListenerKeyboard::handleEvent(Event* event)
{
    auto* keyEvent = static_cast<EventKeyboard*>(event);
    // Works on a copy, so a callback may reassign its own member while running; an unset one is
    // skipped.
    KeyCallback callback = keyEvent->isPressed() ? onKeyPressed : onKeyReleased;
    if (callback) {
        callback(keyEvent->getKeyCode(), event);
    }
}

} // namespace platform
