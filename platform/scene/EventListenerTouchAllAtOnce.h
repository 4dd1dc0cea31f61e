#pragma once

#include "platform/scene/EventListener.h"

#include <functional>
#include <vector>

namespace platform {

class Touch;

// Hears every touch of a phase at once, after the one-by-one listeners, and only the
// touches none of them swallowed.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static const ListenerID LISTENER_ID;
    using TouchesCallback = std::function<void(const std::vector<Touch*>&, Event*)>;

    static EventListenerTouchAllAtOnce* create();

    TouchesCallback onTouchesBegan;
    TouchesCallback onTouchesMoved;
    TouchesCallback onTouchesEnded;
    TouchesCallback onTouchesCancelled;

    bool checkAvailable() const override;

private:
    EventListenerTouchAllAtOnce();
};

} // namespace platform
