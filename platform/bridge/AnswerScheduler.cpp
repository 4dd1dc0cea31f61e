/*
 * Turns delays into due times on a manually moved clock: schedule files an answer in a sorted
 * list, and advance moves the clock and posts the front part of the list that has come due.
 */
#include "platform/bridge/AnswerScheduler.h"

#include "platform/bridge/JavaRegistry.h"

#include <algorithm>

namespace platform {

void AnswerScheduler::schedule(float delaySeconds, std::function<void()> answer)
{
    if (delaySeconds <= 0.0f) {
        _registry.postToJavaThread(std::move(answer));
        return;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    const double dueTime = _now + static_cast<double>(delaySeconds);
    // upper_bound goes past equal times: with 1, 2, 2, 3 held, a new 2 lands just before the 3.
    const auto position = std::upper_bound(_held.begin(), _held.end(), dueTime,
                                           [](double time, const Held& held) { return time < held.dueTime; });
    _held.insert(position, Held {dueTime, std::move(answer)});
}

void AnswerScheduler::advance(float seconds)
{
    double until;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Negative steps count as 0, so the clock never runs backwards.
        _now += std::max(0.0, static_cast<double>(seconds));
        until = _now;
    }
    releaseDue(until);
}

void AnswerScheduler::releaseDue(double until)
{
    std::vector<Held> due;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        const auto end =
            std::find_if(_held.begin(), _held.end(), [until](const Held& held) { return held.dueTime > until; });
        std::move(_held.begin(), end, std::back_inserter(due));
        _held.erase(_held.begin(), end);
    }
    // Posted after the mutex is released, so posting never happens under the lock.
    for (Held& held : due) {
        _registry.postToJavaThread(std::move(held.answer));
    }
}

} // namespace platform
