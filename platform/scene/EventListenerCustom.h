/*
 * Declares a listener that ties one callback to one event name, both fixed at creation because
 * there are no setters.
 */
#pragma once

#include "platform/scene/EventCustom.h"
#include "platform/scene/EventListener.h"

#include <functional>

namespace platform {

// Hears the custom events sent under one name.
class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    static EventListenerCustom* create(const std::string& eventName, Callback callback);

    // False when the callback given to create was empty.
    bool checkAvailable() const override;
    void handleEvent(Event* event) override;

private:
    EventListenerCustom(const std::string& eventName, Callback callback);

    Callback _callback;
};

} // namespace platform
