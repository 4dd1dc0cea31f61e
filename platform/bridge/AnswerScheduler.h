#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class JavaRegistry;

// Delays the stand-ins' answers on a clock of its own, which moves only when
// advanced (by the runner every frame, by tests at will). Due answers run on the
// registry's Java thread in the order they fall due, then of scheduling.
class AnswerScheduler {
public:
    explicit AnswerScheduler(JavaRegistry& registry) : _registry(registry) {}

    // A delay of 0 or less posts the answer to the Java thread at once.
    void schedule(float delaySeconds, std::function<void()> answer);
    void advance(float seconds);

private:
    struct Held {
        double dueTime;
        std::function<void()> answer;
    };

    void releaseDue(double until);

    JavaRegistry& _registry;
    mutable std::mutex _mutex;
    double _now = 0.0;
    // Kept sorted by due time; equal times keep their scheduling order.
    std::vector<Held> _held;
};

} // namespace platform
