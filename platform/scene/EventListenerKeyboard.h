/*
 * Declares a keyboard listener whose two callbacks are public members, to be filled in after
 * create.
 */
#pragma once

#include "platform/scene/EventKeyboard.h"
#include "platform/scene/EventListener.h"

#include <functional>

namespace platform {

class EventListenerKeyboard : public EventListener {
public:
    static const ListenerID LISTENER_ID;
    using KeyCallback = std::function<void(EventKeyboard::KeyCode, Event*)>;

    static EventListenerKeyboard* create();

    // Either callback alone is enough for checkAvailable to pass.
    KeyCallback onKeyPressed;
    KeyCallback onKeyReleased;

    bool checkAvailable() const override;
    void handleEvent(Event* event) override;

private:
    EventListenerKeyboard();
};

} // namespace platform
