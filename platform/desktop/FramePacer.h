#pragma once

#include <functional>

namespace platform {

// Keeps a loop's frames an interval apart where nothing else does (a swap without vsync).
// Frames are due on a schedule: each one interval after the previous one was due, so a
// sleep that overshoots is made up by the next frame. A frame that starts on time or late
// (a swap that waited for the display, a slow frame) is not delayed; one that starts a
// whole interval late starts the schedule again, so no burst of short frames follows.
class FramePacer {
public:
    // Seconds on a monotonic clock.
    using Now = std::function<double()>;
    using Sleep = std::function<void(double seconds)>;

    // The steady clock and the calling thread's sleep.
    FramePacer();
    FramePacer(Now now, Sleep sleep);

    // Called as each frame begins: waits until it is due, `interval` seconds after the
    // previous frame was. The first frame is never delayed.
    void waitForFrame(double interval);

private:
    Now _now;
    Sleep _sleep;
    bool _started = false;
    double _due = 0.0;
};

} // namespace platform
