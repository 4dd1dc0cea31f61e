/*
 * Creates the listener under one shared id and decides when it is complete enough to register.
 */
#include "platform/scene/EventListenerTouchOneByOne.h"

namespace platform {

const EventListener::ListenerID EventListenerTouchOneByOne::LISTENER_ID = "__touch_one_by_one";

EventListenerTouchOneByOne::EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, LISTENER_ID) {}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    return autoreleaseIfInitialized(new (std::nothrow) EventListenerTouchOneByOne(), true);
}

bool EventListenerTouchOneByOne::checkAvailable() const
{
    // Later phases need a began that returned true, so without this callback the others would
    // never run.
    return static_cast<bool>(onTouchBegan);
}

} // namespace platform
