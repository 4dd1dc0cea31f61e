/*
 * Runs callbacks once per tick from two owning lists, updates sorted by priority and timers in
 * registration order, then functions handed over from other threads. A per-target index holds raw
 * pointers into those lists for lookup, pausing and removal. Removing an entry only marks it and
 * drops its callback; compact frees it at the end of a tick, so callbacks can add or remove work
 * while the loops run. The mutex guards the hand-off queue alone, so everything else belongs on
 * the engine thread.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>

namespace platform {

// Identified within its target by selector, or by key when selector is null. The elapsed field
// carries the time left over from the last firing, not the time since registration.
struct Scheduler::Timer {
    const void* target = nullptr;
    std::string key;
    SEL_SCHEDULE selector = nullptr;
    SchedulerFunc callback;
    double interval = 0.0;
    double delay = 0.0;
    unsigned int repeat = 0;
    unsigned int timesFired = 0;
    double elapsed = 0.0;
    std::uint64_t registeredInTick = 0;
    bool clockStarted = false;
    bool paused = false;
    bool removed = false;
};

// Waits in _pendingUpdates until the next merge, then moves to _updates. Only the owning pointer
// moves, so TargetEntries::update stays valid throughout.
struct Scheduler::UpdateEntry {
    const void* target = nullptr;
    SchedulerFunc callback;
    int priority = 0;
    bool paused = false;
    bool removed = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(SchedulerFunc callback, void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key)
{
    // A live timer with this key keeps its callback, delay, repeat count and paused state; the
    // ones passed in are dropped.
    if (Timer* existing = findTimer(target, key, nullptr)) {
        existing->interval = interval;
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = interval;
    timer->delay = delay;
    timer->repeat = repeat;
    addTimer(std::move(timer), paused);
}

void Scheduler::schedule(SchedulerFunc callback, void* target, float interval, bool paused, const std::string& key)
{
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused)
{
    if (Timer* existing = findTimer(target, std::string(), selector)) {
        existing->interval = interval;
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->selector = selector;
    // The target is captured as a plain pointer and not retained, so it must be unscheduled before
    // it is destroyed.
    timer->callback = [target, selector](float dt) { (target->*selector)(dt); };
    timer->interval = interval;
    timer->delay = delay;
    timer->repeat = repeat;
    addTimer(std::move(timer), paused);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused)
{
    schedule(selector, target, interval, REPEAT_FOREVER, 0.0f, paused);
}

Scheduler::TargetEntries& Scheduler::entriesOf(const void* target)
{
    auto [it, added] = _targets.try_emplace(target);
    // One add per map entry, matched by the one remove when compact erases that entry.
    if (added) {
        _targetFilter.add(target);
    }
    return it->second;
}

const Scheduler::TargetEntries* Scheduler::findTarget(const void* target) const
{
    if (!_targetFilter.mayHold(target)) {
        return nullptr;
    }
    auto it = _targets.find(target);
    return it == _targets.end() ? nullptr : &it->second;
}

Scheduler::TargetEntries* Scheduler::findTarget(const void* target)
{
    return const_cast<TargetEntries*>(static_cast<const Scheduler*>(this)->findTarget(target));
}

void Scheduler::addTimer(std::unique_ptr<Timer> timer, bool paused)
{
    timer->paused = paused;
    // Registered during the frame of tick N (before or after it) means first visited in tick N + 1.
    timer->registeredInTick = _frameEnded ? _ticksStarted + 1 : _ticksStarted;
    // The index takes its raw pointer before the next line moves ownership away and leaves the
    // local pointer null.
    entriesOf(timer->target).timers.push_back(timer.get());
    _timers.push_back(std::move(timer));
}

Scheduler::Timer* Scheduler::findTimer(const void* target, const std::string& key, SEL_SCHEDULE selector) const
{
    const TargetEntries* entries = findTarget(target);
    if (entries == nullptr) {
        return nullptr;
    }
    for (Timer* timer : entries->timers) {
        // Skipping marked timers lets a key or selector be scheduled again in the same tick in
        // which its old timer was removed.
        if (!timer->removed && timer->selector == selector && (selector != nullptr || timer->key == key)) {
            return timer;
        }
    }
    return nullptr;
}

void Scheduler::removeTimer(Timer* timer)
{
    // Erasing here would shift _timers under runTimers and the target's list under
    // unscheduleAllForTarget, so the timer is only marked. Clearing the callback releases what it
    // captured right away.
    if (timer != nullptr && !timer->removed) {
        timer->removed = true;
        timer->callback = nullptr;
        _needsCompaction = true;
    }
}

void Scheduler::unschedule(const std::string& key, const void* target)
{
    removeTimer(findTimer(target, key, nullptr));
}

void Scheduler::unschedule(SEL_SCHEDULE selector, const Ref* target)
{
    if (selector != nullptr) {
        removeTimer(findTimer(target, std::string(), selector));
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    return findTimer(target, key, nullptr) != nullptr;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const
{
    return selector != nullptr && findTimer(target, std::string(), selector) != nullptr;
}

void Scheduler::scheduleUpdateCallback(SchedulerFunc callback, const void* target, int priority, bool paused)
{
    TargetEntries& entries = entriesOf(target);
    // The same priority keeps the existing entry, its callback and paused state included; a
    // different one replaces the entry. The reference survives unscheduleUpdate because map
    // entries are erased only in compact.
    if (entries.update != nullptr) {
        if (entries.update->priority == priority) {
            return;
        }
        unscheduleUpdate(target);
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->callback = std::move(callback);
    entry->priority = priority;
    entry->paused = paused;
    entries.update = entry.get();
    _pendingUpdates.push_back(std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target)
{
    TargetEntries* entries = findTarget(target);
    if (entries == nullptr || entries->update == nullptr) {
        return;
    }
    entries->update->removed = true;
    entries->update->callback = nullptr;
    // Clearing the index pointer now lets the target register a new update before the marked entry
    // is freed.
    entries->update = nullptr;
    _needsCompaction = true;
}

bool Scheduler::isUpdateScheduled(const void* target) const
{
    const TargetEntries* entries = findTarget(target);
    return entries != nullptr && entries->update != nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target)
{
    TargetEntries* entries = findTarget(target);
    if (entries == nullptr) {
        return;
    }
    for (Timer* timer : entries->timers) {
        removeTimer(timer);
    }
    unscheduleUpdate(target);
}

void Scheduler::setHeldTargetPaused(const void* target, bool paused)
{
    TargetEntries* entries = findTarget(target);
    if (entries == nullptr) {
        return;
    }
    // Affects only what is registered at this moment; later registrations follow their own paused
    // argument. A paused timer is skipped before dt is added, so its clock stands still.
    for (Timer* timer : entries->timers) {
        timer->paused = paused;
    }
    if (entries->update != nullptr) {
        entries->update->paused = paused;
    }
}

void Scheduler::performFunctionInEngineThread(std::function<void()> function)
{
    std::lock_guard<std::mutex> lock(_handOffMutex);
    _handOffQueue.push_back(std::move(function));
}

void Scheduler::update(float dt)
{
    ++_ticksStarted;
    _frameEnded = false;
    retain(); // a callback may drop the last outside reference
    // Updates registered since the last merge join before the loop runs. Compaction comes last
    // because the loops still refer to marked entries, and release follows it because it may
    // destroy this scheduler. A callback must not call update itself: the nested merge and
    // compaction would change the lists being looped over.
    mergePendingUpdates();
    runUpdates(dt);
    runTimers(dt);
    drainHandOffQueue();
    compact();
    release();
}

void Scheduler::endFrame()
{
    _frameEnded = true;
}

void Scheduler::runUpdates(float dt)
{
    // _updates does not change during the loop: new entries wait in _pendingUpdates
    // until the next tick.
    for (const auto& entry : _updates) {
        if (!entry->removed && !entry->paused) {
            // Keep the callback alive even if it unschedules itself.
            SchedulerFunc callback = entry->callback;
            callback(dt);
        }
    }
}

void Scheduler::runTimers(float dt)
{
    // Timers added during the loop are appended and skipped: they belong to this tick.
    for (std::size_t i = 0; i < _timers.size(); ++i) {
        // Each timer is its own heap object, so this reference holds even when a callback appends
        // to _timers and the vector reallocates.
        Timer& timer = *_timers[i];
        // A timer added during tick 5 stores 5 and is first visited in tick 6. One added after
        // endFrame stores 6, so tick 6 skips it and tick 7 is its first visit.
        if (timer.removed || timer.paused || timer.registeredInTick >= _ticksStarted) {
            continue;
        }
        if (!timer.clockStarted) {
            timer.clockStarted = true;
            timer.elapsed = 0.0;
            continue;
        }
        timer.elapsed += dt;
        // The delay replaces the interval for the first firing rather than adding to it: delay 2
        // and interval 0.5 fire at 2, 2.5 and 3.
        bool delayPending = timer.delay > 0.0 && timer.timesFired == 0;
        double due = delayPending ? timer.delay : timer.interval;
        if (timer.elapsed >= due) {
            // Subtracting instead of resetting carries the excess forward, with at most one firing
            // per visit. With interval 0.5 and dt 0.75, the first counted visit fires and leaves
            // 0.25; the next reaches 1.0, fires once and leaves 0.5.
            timer.elapsed -= due;
            fire(timer, dt);
        }
    }
}

void Scheduler::fire(Timer& timer, float dt)
{
    ++timer.timesFired;
    // With repeat 2, the third firing gives 3 > 2 and is the last.
    bool lastTime = timer.repeat < REPEAT_FOREVER && timer.timesFired > timer.repeat;
    // Copied first because removeTimer clears the stored callback. Removal precedes the call, so
    // on its last firing the callback finds its key free and can schedule it anew.
    SchedulerFunc callback = timer.callback;
    if (lastTime) {
        removeTimer(&timer);
    }
    callback(dt);
}

void Scheduler::drainHandOffQueue()
{
    std::vector<std::function<void()>> functions;
    {
        std::lock_guard<std::mutex> lock(_handOffMutex);
        // The swap keeps the lock short and the functions run without it, so one of them can queue
        // another without deadlocking.
        functions.swap(_handOffQueue);
    }
    for (auto& function : functions) {
        function();
    }
}

void Scheduler::compact()
{
    if (_needsCompaction) {
        _needsCompaction = false;
        auto isRemoved = [](const auto& entry) { return entry->removed; };
        // The index lists are cleaned before the owning lists, since the test reads each timer
        // through its raw pointer, which dangles once _timers frees it.
        for (auto& [target, entries] : _targets) {
            auto& timers = entries.timers;
            timers.erase(std::remove_if(timers.begin(), timers.end(), [](Timer* t) { return t->removed; }),
                         timers.end());
        }
        _timers.erase(std::remove_if(_timers.begin(), _timers.end(), isRemoved), _timers.end());
        _updates.erase(std::remove_if(_updates.begin(), _updates.end(), isRemoved), _updates.end());
        _pendingUpdates.erase(std::remove_if(_pendingUpdates.begin(), _pendingUpdates.end(), isRemoved),
                              _pendingUpdates.end());
        for (auto it = _targets.begin(); it != _targets.end();) {
            if (it->second.timers.empty() && it->second.update == nullptr) {
                // The filter is told before the erase, while the iterator still gives the key.
                _targetFilter.remove(it->first);
                it = _targets.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void Scheduler::mergePendingUpdates()
{
    // Equal priorities keep registration order.
    for (auto& entry : _pendingUpdates) {
        // The position found is just past the last equal priority: into -1, 0, 5 a new 0 goes
        // right before the 5.
        auto position = std::upper_bound(_updates.begin(), _updates.end(), entry,
                                         [](const auto& a, const auto& b) { return a->priority < b->priority; });
        _updates.insert(position, std::move(entry));
    }
    // The moved-from pointers left here are null, and compact would read through them.
    _pendingUpdates.clear();
}

} // namespace platform
