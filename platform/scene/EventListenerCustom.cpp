/*
 * Uses the event name itself as the listener id and hands each delivered event to the one stored
 * callback.
 */
#include "platform/scene/EventListenerCustom.h"

namespace platform {

EventListenerCustom::EventListenerCustom(const std::string& eventName, Callback callback)
    : EventListener(Type::CUSTOM, eventName), _callback(std::move(callback))
{
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback callback)
{
    return autoreleaseIfInitialized(new (std::nothrow) EventListenerCustom(eventName, std::move(callback)), true);
}

bool EventListenerCustom::checkAvailable() const
{
    return static_cast<bool>(_callback);
}

void EventListenerCustom::handleEvent(Event* event)
{
    Callback callback = _callback; // the callback may replace itself
    if (callback) {
        // The cast is unchecked, so only EventCustom objects may be delivered under this
        // listener's id.
        callback(static_cast<EventCustom*>(event));
    }
}

} // namespace platform
