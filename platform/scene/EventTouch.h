/*
 * Bundles a phase with the touches it concerns, for the length of one dispatch.
 */
#pragma once

#include "platform/scene/Event.h"

#include <vector>

namespace platform {

class Touch;

enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };

// One phase of one or more touches.
class EventTouch : public Event {
public:
    EventTouch(TouchPhase phase, std::vector<Touch*> touches)
        : Event(Type::TOUCH), _phase(phase), _touches(std::move(touches))
    {
    }

    TouchPhase getPhase() const { return _phase; }
    const std::vector<Touch*>& getTouches() const { return _touches; }

private:
    TouchPhase _phase;
    // Plain pointers that the event neither retains nor releases, so the touches must outlive it.
    std::vector<Touch*> _touches;
};

} // namespace platform
