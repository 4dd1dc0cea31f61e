/*
 * Checks when the scheduler fires by ticking it by hand with a fixed step and counting callbacks.
 * Timers registered before the first tick start their clock in tick 2 and can fire from tick 3 on,
 * and the expected numbers follow from that; update callbacks have no such delay. Within a tick,
 * updates run first, then timers, and functions handed over for the engine thread come last.
 * Callbacks also add and remove entries while a tick is running, to pin down when such changes
 * take effect.
 */
#include "platform/scene/Scheduler.h"

#include "tests/platform/scene/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace platform::test {
namespace {

// A scheduler of its own, ticked by hand. Timers registered before the first tick
// belong to it, so their clock starts in tick 2.
class SchedulerTest : public ::testing::Test {
protected:
    // Replaces any scheduler already there, which lets a test call this again to start over with
    // fresh clocks.
    void SetUp() override { scheduler.reset(new Scheduler()); }
    void TearDown() override { scheduler.reset(); }

    // Ticks until the given tick number and returns the tick numbers at which the
    // counter's value changed.
    std::vector<int> firingTicks(const int& counter, int lastTick)
    {
        std::vector<int> ticks;
        int seen = counter;
        for (int tick = 1; tick <= lastTick; ++tick) {
            scheduler->update(FRAME_DT);
            if (counter != seen) {
                ticks.push_back(tick);
                seen = counter;
            }
        }
        return ticks;
    }

    // The scheduler is reference counted, so the smart pointer must give back its reference
    // instead of deleting the object.
    struct Releaser {
        void operator()(Scheduler* s) const { s->release(); }
    };
    std::unique_ptr<Scheduler, Releaser> scheduler;
    // Only its address matters: it serves as the key under which entries are registered, and its
    // value is never read.
    int target = 0;
};

// An interval of 0.1 s is 6 steps, so the first case with it fires in ticks 2 + 6 = 8 and 14. A
// delay of 0.5 s is 30 steps and an interval of 0.25 s is 15, which gives ticks 32 and 47.
TEST_F(SchedulerTest, FirstVisitOnlyStartsTheClockThenIntervalDelayAndRepeatApply)
{
    struct Case {
        const char* name;
        float interval;
        unsigned int repeat;
        float delay;
        std::vector<int> expected;
    };
    // The clock starts in tick 2; tick 2 + k has k·dt elapsed.
    const Case cases[] = {
        {"interval 0 fires from the second visit on", 0.0f, 2, 0.0f, {3, 4, 5}},
        {"repeat r fires r + 1 times", 0.1f, 1, 0.0f, {8, 14}},
        {"a delay comes before the first firing", 0.25f, 1, 0.5f, {32, 47}},
        {"once after a delay", 0.0f, 0, 0.1f, {8}},
        // 60 steps of dt reach 1 s only when accumulated in double.
        {"a 1 s timer fires 60 ticks after its clock started", 1.0f, Scheduler::REPEAT_FOREVER, 0.0f, {62, 122}},
        {"values above the forever mark repeat forever",
         0.0f,
         4294967295u,
         0.0f,
         {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a new scheduler, so tick numbers start over and the previous case's
        // callback is gone before its counter, which no longer exists, could be used.
        SetUp();
        int calls = 0;
        scheduler->schedule([&calls](float) { ++calls; }, &target, c.interval, c.repeat, c.delay, false, "timer");
        // Twenty more ticks show that a finite timer has really stopped. A timer that repeats
        // forever would go on firing, so its run ends at the last expected tick.
        int lastTick = c.expected.back() + 20;
        if (c.repeat >= Scheduler::REPEAT_FOREVER) {
            lastTick = c.expected.back();
        }
        EXPECT_EQ(firingTicks(calls, lastTick), c.expected);
    }
}

TEST_F(SchedulerTest, TimerRegisteredDuringATickStartsItsClockInTheNextTick)
{
    int calls = 0;
    scheduler->schedule(
        [&](float) { scheduler->schedule([&calls](float) { ++calls; }, &target, 0.0f, false, "inner"); }, &target, 0.0f,
        0, 0.0f, false, "outer");
    // outer: clock in tick 2, fires in tick 3 and registers inner there; inner's clock
    // starts in tick 4 and it first fires in tick 5.
    EXPECT_EQ(firingTicks(calls, 5), (std::vector<int> {5}));
    // With a repeat of 0 the outer timer is dropped after its one firing, so it registers the
    // inner one just once.
    EXPECT_FALSE(scheduler->isScheduled("outer", &target));
}

TEST_F(SchedulerTest, ReschedulingAKeyChangesTheIntervalAndKeepsTheClock)
{
    int calls = 0;
    auto count = [&calls](float) { ++calls; };
    scheduler->schedule(count, &target, 1.0f, false, "timer");
    for (int tick = 1; tick <= 32; ++tick) { // clock start in tick 2, then 30 steps
        scheduler->update(FRAME_DT);
    }
    EXPECT_EQ(calls, 0);
    // At this point 30 steps, or 0.5 s, have elapsed on the clock. The shorter interval is already
    // used up, so the timer fires at the very next step, 31, and the following firing at step 60
    // still lines up with the original clock.
    scheduler->schedule(count, &target, 0.5f, false, "timer");
    for (int step = 31; step <= 61; ++step) {
        scheduler->update(FRAME_DT);
    }
    // The kept clock fires at steps 31 and 60. A restarted clock would fire once, a
    // second timer a third time at step 61.
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, UnschedulingFromCallbacksIsSafeAndTakesEffectAtOnce)
{
    int selfCalls = 0;
    int victimCalls = 0;
    scheduler->schedule(
        [&](float) {
            ++selfCalls;
            // Removes the timer whose callback is running, then one that is due later in the same
            // tick. Neither may fire again, so the victim's count stays at 0.
            scheduler->unschedule("self", &target);
            scheduler->unschedule("victim", &target);
        },
        &target, 0.0f, false, "self");
    scheduler->schedule([&victimCalls](float) { ++victimCalls; }, &target, 0.0f, false, "victim");
    EXPECT_TRUE(scheduler->isScheduled("victim", &target));
    for (int tick = 0; tick < 5; ++tick) {
        scheduler->update(FRAME_DT);
    }
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(victimCalls, 0);
    EXPECT_FALSE(scheduler->isScheduled("self", &target));
    EXPECT_FALSE(scheduler->isScheduled("victim", &target));
}

TEST_F(SchedulerTest, PausedTimersKeepTheirClockUntilResumed)
{
    int pausedCalls = 0;
    int otherCalls = 0;
    int other = 0;
    // Both timers use the same key, but their targets differ, so pausing one leaves the other
    // running.
    scheduler->schedule([&pausedCalls](float) { ++pausedCalls; }, &target, 0.0f, true, "timer");
    scheduler->schedule([&otherCalls](float) { ++otherCalls; }, &other, 0.0f, false, "timer");
    for (int tick = 0; tick < 4; ++tick) {
        scheduler->update(FRAME_DT);
    }
    EXPECT_EQ(pausedCalls, 0);
    EXPECT_EQ(otherCalls, 2) << "an explicit paused = false runs for any target";

    scheduler->resumeTarget(&target);
    scheduler->update(FRAME_DT); // the clock starts only now
    EXPECT_EQ(pausedCalls, 0);
    scheduler->update(FRAME_DT);
    EXPECT_EQ(pausedCalls, 1);

    scheduler->pauseTarget(&target);
    scheduler->update(FRAME_DT);
    EXPECT_EQ(pausedCalls, 1);
    scheduler->resumeTarget(&target);
    // Fires in the first tick after resuming. A restarted clock would have used up this tick and
    // left the count at 1.
    scheduler->update(FRAME_DT);
    EXPECT_EQ(pausedCalls, 2) << "resuming must not restart the clock";
}

// Of 64 targets only numbers 7 and 40 stay, and number 40 has an update callback besides its
// timer. Lookups for the remaining ones must still work after the 62 others have been dropped.
TEST_F(SchedulerTest, TargetsLeftAfterOthersWereDroppedAreStillFoundByEveryCall)
{
    int targets[64] = {};
    int calls = 0;
    for (int& each : targets) {
        scheduler->schedule([&calls](float) { ++calls; }, &each, 0.0f, false, "timer");
    }
    scheduler->scheduleUpdateCallback([&calls](float) { ++calls; }, &targets[40], 0, false);
    for (int i = 0; i < 64; ++i) {
        if (i != 7 && i != 40) {
            scheduler->unscheduleAllForTarget(&targets[i]);
        }
    }
    firingTicks(calls, 2); // drops the others and starts the timers' clocks
    scheduler->pauseTarget(&targets[7]);
    scheduler->unscheduleUpdate(&targets[40]);
    EXPECT_TRUE(scheduler->isScheduled("timer", &targets[40]));
    EXPECT_FALSE(scheduler->isScheduled("timer", &targets[8]));
    // The update callback already ran in the two ticks above, so the count starts over. In the
    // next tick target 7 is paused and target 40 has only its timer left, which makes one call.
    calls = 0;
    scheduler->update(FRAME_DT);
    EXPECT_EQ(calls, 1) << "only the timer of the target neither paused nor emptied";
}

// Both methods do the same, so only the selector can tell their timers apart.
struct Ticker : Ref {
    int calls = 0;
    void tick(float) { ++calls; }
    void other(float) { ++calls; }
};

TEST_F(SchedulerTest, SelectorTimersAreKeyedByTargetAndSelector)
{
    auto* first = new Ticker();
    auto* second = new Ticker();
    scheduler->schedule(PLATFORM_SCHEDULE_SELECTOR(Ticker::tick), first, 0.0f, false);
    scheduler->schedule(PLATFORM_SCHEDULE_SELECTOR(Ticker::tick), second, 0.0f, false);
    EXPECT_TRUE(scheduler->isScheduled(PLATFORM_SCHEDULE_SELECTOR(Ticker::tick), first));
    EXPECT_FALSE(scheduler->isScheduled(PLATFORM_SCHEDULE_SELECTOR(Ticker::other), first));
    for (int tick = 0; tick < 3; ++tick) {
        scheduler->update(FRAME_DT);
    }
    // Both tickers have fired once, in tick 3. Removing the timer of one must not touch the
    // other's, which uses the same selector.
    scheduler->unschedule(PLATFORM_SCHEDULE_SELECTOR(Ticker::tick), first);
    scheduler->update(FRAME_DT);
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 2);
    scheduler->unscheduleAllForTarget(second);
    EXPECT_FALSE(scheduler->isScheduled(PLATFORM_SCHEDULE_SELECTOR(Ticker::tick), second));
    first->release();
    second->release();
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenRegistrationBeforeTimers)
{
    std::vector<std::string> order;
    int targets[7] = {};
    auto add = [&](int index, int priority) {
        scheduler->scheduleUpdateCallback([&order, index](float) { order.push_back("u" + std::to_string(index)); },
                                          &targets[index], priority, false);
    };
    scheduler->schedule([&order](float) { order.push_back("timer"); }, &target, 0.0f, false, "timer");
    add(0, 5);
    add(1, 0);
    add(2, -3);
    add(3, 0);
    add(4, -10);
    add(5, 2);
    add(6, Scheduler::PRIORITY_SYSTEM);
    scheduler->update(FRAME_DT);
    scheduler->update(FRAME_DT);
    scheduler->update(FRAME_DT);
    // Ascending priority, with the system priority ahead of -10. u1 and u3 share priority 0 and
    // keep the order in which they were added.
    std::vector<std::string> tick = {"u6", "u4", "u2", "u1", "u3", "u5", "u0"};
    std::vector<std::string> expected = tick;
    expected.insert(expected.end(), tick.begin(), tick.end());
    expected.insert(expected.end(), tick.begin(), tick.end());
    // The timer was registered first but first fires in the third tick, and then only after all
    // the updates of that tick.
    expected.push_back("timer");
    EXPECT_EQ(order, expected);
}

TEST_F(SchedulerTest, UpdatesAddedOrRemovedDuringATickChangeFromTheNextTick)
{
    int late = 0;
    int lateCalls = 0;
    int victim = 0;
    int victimCalls = 0;
    scheduler->scheduleUpdateCallback(
        [&](float) {
            // Priority -100 would place this callback ahead of the running one, but it has to wait
            // for the next tick. It already counts as scheduled, though.
            scheduler->scheduleUpdateCallback([&lateCalls](float) { ++lateCalls; }, &late, -100, false);
            // The victim has priority 1 and would run later in this same tick, so its count of 0
            // shows that a removal works at once.
            scheduler->unscheduleUpdate(&victim);
        },
        &target, 0, false);
    scheduler->scheduleUpdateCallback([&victimCalls](float) { ++victimCalls; }, &victim, 1, false);
    scheduler->update(FRAME_DT);
    EXPECT_EQ(lateCalls, 0);
    EXPECT_EQ(victimCalls, 0);
    EXPECT_TRUE(scheduler->isUpdateScheduled(&late));
    scheduler->update(FRAME_DT);
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(SchedulerTest, HandOffQueueDrainsAtTickEndInOrderFromAnyThread)
{
    std::vector<int> ran;
    scheduler->schedule([&ran](float) { ran.push_back(-1); }, &target, 0.0f, false, "timer");
    scheduler->update(FRAME_DT);
    scheduler->update(FRAME_DT); // clock start

    constexpr int THREADS = 4;
    constexpr int PER_THREAD = 200;
    // Sized up front, so the lists never move. The threads only queue functions; the lists
    // themselves are filled by the thread that ticks the scheduler, which is why they need no
    // lock.
    std::vector<std::vector<int>> perThread(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < PER_THREAD; ++i) {
                scheduler->performFunctionInEngineThread([&perThread, t, i] { perThread[t].push_back(i); });
            }
        });
    }
    // All threads must finish queueing before the next function is added, so that it comes last in
    // the queue.
    for (auto& thread : threads) {
        thread.join();
    }
    scheduler->performFunctionInEngineThread([&] {
        ran.push_back(1);
        // Queued while the queue is being drained, so it waits for the end of the next tick. That
        // keeps a function that queues itself again from holding up the tick forever.
        scheduler->performFunctionInEngineThread([&ran] { ran.push_back(2); });
    });
    EXPECT_TRUE(ran.empty());
    scheduler->update(FRAME_DT);
    EXPECT_EQ(ran, (std::vector<int> {-1, 1})) << "timers first, the drain at tick end, its own queue a tick later";
    for (const auto& list : perThread) {
        ASSERT_EQ(list.size(), static_cast<std::size_t>(PER_THREAD));
        // Order is promised only within each thread; how the threads mix is left open.
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    }
    scheduler->update(FRAME_DT);
    EXPECT_EQ(ran, (std::vector<int> {-1, 1, -1, 2}));
}

} // namespace
} // namespace platform::test
