#pragma once

#include "platform/base/Vec2.h"
#include "platform/scene/EventTouch.h"

#include <string>
#include <vector>

namespace platform {

// Scripted input for headless runs, one event a line:
//   <frame> down|move|up|cancel <id> <x> <y>   a touch, in design units, origin bottom-left
//   <frame> key back                           the back key, pressed and released
//   <frame> background | foreground            the application is hidden or shown again
// Frames count from 1; an event is delivered before its frame's tick. Blank lines and
// lines starting with '#' are skipped.
class InputScript {
public:
    struct Event {
        enum class Kind { TOUCH, KEY_BACK, BACKGROUND, FOREGROUND };

        unsigned int frame = 0;
        Kind kind = Kind::TOUCH;
        TouchPhase phase = TouchPhase::BEGAN;
        int touchId = 0;
        Vec2 point;
    };

    // False with "line N: reason" in error.
    bool parse(const std::string& text, std::string* error);
    bool loadFile(const std::string& path, std::string* error);

    // Ordered by frame, lines of one frame in file order.
    const std::vector<Event>& getEvents() const { return _events; }
    // Removes and returns the events due up to and including the frame.
    std::vector<Event> takeEventsUpTo(unsigned int frame);

private:
    std::vector<Event> _events;
    std::size_t _next = 0;
};

} // namespace platform
