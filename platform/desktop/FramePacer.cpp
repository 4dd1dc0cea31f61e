/*
 * Spaces a loop's frames by sleeping off the time left before each due moment, on a replaceable
 * clock and sleep.
 */
#include "platform/desktop/FramePacer.h"

#include <chrono>
#include <thread>
#include <utility>

namespace platform {

FramePacer::FramePacer()
    : FramePacer(
          [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); },
          [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); })
{
}

FramePacer::FramePacer(Now now, Sleep sleep) : _now(std::move(now)), _sleep(std::move(sleep)) {}

void FramePacer::waitForFrame(double interval)
{
    const double now = _now();
    // With _due at 1.000 and an interval of 0.016, a frame at 1.010 runs at once and the next
    // stays due at 1.016.
    if (!_started || now >= _due + interval) {
        _due = now;
    } else if (now < _due) {
        _sleep(_due - now);
    }
    _started = true;
    _due += interval;
}

} // namespace platform
