#pragma once

#include "platform/base/Ref.h"
#include "platform/scene/TargetFilter.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

using SchedulerFunc = std::function<void(float)>;
using SEL_SCHEDULE = void (Ref::*)(float);

// Turns a member function `void Class::method(float)` into a scheduler selector.
#define PLATFORM_SCHEDULE_SELECTOR(method) static_cast<::platform::SEL_SCHEDULE>(&method)

// Drives per-frame updates and timers, once per tick.
//
// A tick runs the update callbacks (negative priorities ascending, then 0 in
// registration order, then positive ascending), then the timers in registration order,
// then drains the hand-off queue.
//
// Timer timing: a timer registered during a frame is first visited in the next frame's
// tick, and that visit only starts its clock. Each later visit adds dt (accumulated in
// double); with a delay it fires once the delay has elapsed, after that whenever an
// interval has elapsed (interval 0: every tick). Repeat r fires r + 1 times; any
// value from REPEAT_FOREVER up means forever.
class Scheduler : public Ref {
public:
    static constexpr int PRIORITY_SYSTEM = std::numeric_limits<int>::min();
    static constexpr unsigned int REPEAT_FOREVER = 4294967294u;

    Scheduler();
    ~Scheduler() override;

    // Keyed by (target, key). Scheduling an existing key changes its interval and
    // keeps its clock.
    void schedule(SchedulerFunc callback, void* target, float interval, unsigned int repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(SchedulerFunc callback, void* target, float interval, bool paused, const std::string& key);
    // Keyed by (target, selector); calls (target->*selector)(dt).
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay, bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);

    void unschedule(const std::string& key, const void* target);
    void unschedule(SEL_SCHEDULE selector, const Ref* target);
    bool isScheduled(const std::string& key, const void* target) const;
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;

    // Calls target->update(dt) every tick.
    template <typename T>
    void scheduleUpdate(T* target, int priority, bool paused)
    {
        scheduleUpdateCallback([target](float dt) { target->update(dt); }, target, priority, paused);
    }
    void scheduleUpdateCallback(SchedulerFunc callback, const void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    // Removes the target's update and all its timers.
    void unscheduleAllForTarget(const void* target);
    // Pausing keeps the target's update and timers, clocks included, until resumed.
    void pauseTarget(const void* target) { setTargetPaused(target, true); }
    void resumeTarget(const void* target) { setTargetPaused(target, false); }

    // Callable from any thread: runs the function on the engine thread at the end of
    // the next tick, in call order. Functions queued during the drain run a tick later.
    void performFunctionInEngineThread(std::function<void()> function);

    // One tick.
    void update(float dt);
    // Marks the end of a frame: timers registered from now on belong to the next frame,
    // so they are first visited one tick later than those registered so far.
    void endFrame();

private:
    // Inline, so that most targets, holding nothing, cost a look at the filter alone.
    void setTargetPaused(const void* target, bool paused)
    {
        if (_targetFilter.mayHold(target)) {
            setHeldTargetPaused(target, paused);
        }
    }
    void setHeldTargetPaused(const void* target, bool paused);
    struct Timer;
    struct UpdateEntry;
    struct TargetEntries {
        std::vector<Timer*> timers;
        UpdateEntry* update = nullptr;
    };

    // The target's entries, made when it has none.
    TargetEntries& entriesOf(const void* target);
    // The target's entries, or null.
    const TargetEntries* findTarget(const void* target) const;
    TargetEntries* findTarget(const void* target);
    void addTimer(std::unique_ptr<Timer> timer, bool paused);
    Timer* findTimer(const void* target, const std::string& key, SEL_SCHEDULE selector) const;
    void removeTimer(Timer* timer);
    void runUpdates(float dt);
    void runTimers(float dt);
    void fire(Timer& timer, float dt);
    void drainHandOffQueue();
    void compact();
    void mergePendingUpdates();

    std::vector<std::unique_ptr<Timer>> _timers;
    std::vector<std::unique_ptr<UpdateEntry>> _updates;
    std::vector<std::unique_ptr<UpdateEntry>> _pendingUpdates;
    std::unordered_map<const void*, TargetEntries> _targets;
    // Spares most lookups of targets that hold nothing, such as the nodes entering a scene.
    TargetFilter _targetFilter;
    std::uint64_t _ticksStarted = 0;
    bool _frameEnded = true;
    bool _needsCompaction = false;

    std::mutex _handOffMutex;
    std::vector<std::function<void()>> _handOffQueue;
};

} // namespace platform
