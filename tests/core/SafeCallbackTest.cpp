/*
 * Checks when and where SafeCallback runs a function handed to it, and that it frees itself
 * afterwards. The fixture numbers scheduler ticks, the tests step frames with runFrames, and each
 * function records the tick it ran in. Expected values are therefore tick numbers, not times.
 */
#include "core/SafeCallback.h"

#include "tests/platform/scene/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

using zf::core::SafeCallback;

namespace {

// Counts scheduler ticks with an update that runs before every timer of the tick, and
// lets a test act inside a chosen tick.
class SafeCallbackTest : public platform::test::DirectorFixture {
protected:
    void SetUp() override
    {
        DirectorFixture::SetUp();
        director->getScheduler()->scheduleUpdateCallback(
            [this](float) {
                ++tick;
                if (tick == actingTick && action) {
                    action();
                }
            },
            this, 0, false);
    }
    void TearDown() override
    {
        // The fixture itself is the key of the update, and its callback captures this, so it is
        // taken off the scheduler before the director is torn down.
        director->getScheduler()->unscheduleUpdate(this);
        DirectorFixture::TearDown();
    }

    int tick = 0;
    // The counter is raised before the comparison, so 0 matches no tick and a test that leaves
    // this alone gets no action.
    int actingTick = 0;
    std::function<void()> action;
};

// A callback that reports its destruction.
class ProbeCallback : public SafeCallback {
public:
    explicit ProbeCallback(bool* destroyed) : _destroyed(destroyed) {}
    ~ProbeCallback() override { *_destroyed = true; }

private:
    // Points at a flag in the test, which must outlive the callback.
    bool* _destroyed;
};

TEST_F(SafeCallbackTest, RunsOnceAtTheSecondTickAndFreesItself)
{
    std::vector<int> firedAt;
    // Once the test drops its own pointer inside the action, the copy captured by the function is
    // the last owner. The weak pointer expiring then proves that the function was destroyed.
    auto sentinel = std::make_shared<int>(0);
    std::weak_ptr<int> alive = sentinel;
    SafeCallback* callback = nullptr;
    actingTick = 1;
    action = [&] {
        callback = SafeCallback::create([&firedAt, this, sentinel] { firedAt.push_back(tick); });
        sentinel.reset();
        EXPECT_EQ(callback->getReferenceCount(), 2u) << "autoreleased plus its own reference";
    };

    runFrames(1);
    ASSERT_NE(callback, nullptr);
    EXPECT_TRUE(firedAt.empty());
    EXPECT_EQ(callback->getReferenceCount(), 1u) << "the pool's reference is gone at frame end";
    EXPECT_TRUE(director->getScheduler()->isScheduled(PLATFORM_SCHEDULE_SELECTOR(SafeCallback::callSafe), callback));

    runFrames(1);
    EXPECT_TRUE(firedAt.empty()) << "the first tick after scheduling only starts the clock";

    runFrames(1);
    EXPECT_EQ(firedAt, std::vector<int> {3});
    EXPECT_TRUE(alive.expired()) << "the callback and its function are freed after the run";

    // Further frames would reveal a timer that repeats.
    runFrames(3);
    EXPECT_EQ(firedAt, std::vector<int> {3});
}

TEST_F(SafeCallbackTest, RunNeverCallsWithinTheCallAndRunsOnTheEngineThread)
{
    std::vector<int> firedAt;
    SafeCallback::run([&] { firedAt.push_back(tick); });
    EXPECT_TRUE(firedAt.empty());
    runFrames(5);
    // Handed over between frames, it belongs to the first frame's tick.
    EXPECT_EQ(firedAt, std::vector<int> {3});
}

TEST_F(SafeCallbackTest, CallbackHandedOverByACallbackRunsInALaterTick)
{
    std::vector<std::pair<char, int>> fired;
    actingTick = 1;
    action = [&] {
        SafeCallback::run([&] {
            fired.emplace_back('a', tick);
            // Handed over in tick 3, the inner function runs in tick 5, the same two-tick distance
            // as from tick 1 to tick 3.
            SafeCallback::run([&] { fired.emplace_back('b', tick); });
            // Still one entry: the nested run returned without calling its function.
            EXPECT_EQ(fired.size(), 1u);
        });
    };
    runFrames(8);
    EXPECT_EQ(fired, (std::vector<std::pair<char, int>> {{'a', 3}, {'b', 5}}));
}

TEST_F(SafeCallbackTest, ForeignThreadsHandOverThroughTheEngineQueue)
{
    const std::thread::id engineThread = std::this_thread::get_id();
    std::vector<int> firedAt;
    std::vector<std::thread::id> firedOn;
    std::vector<std::thread> javaThreads;
    for (int i = 0; i < 4; ++i) {
        // The vectors need no lock because the functions that fill them run on the engine thread,
        // not on these threads.
        javaThreads.emplace_back([&] {
            SafeCallback::run([&] {
                firedAt.push_back(tick);
                firedOn.push_back(std::this_thread::get_id());
            });
        });
    }
    // Joining before any frame runs guarantees that all four functions are queued before the first
    // tick, so they share one firing tick.
    for (std::thread& thread : javaThreads) {
        thread.join();
    }
    EXPECT_TRUE(firedAt.empty());

    runFrames(6);
    // Queued before the first tick, scheduled at its end, fired two ticks later.
    EXPECT_EQ(firedAt, std::vector<int>(4, 3));
    EXPECT_EQ(firedOn, std::vector<std::thread::id>(4, engineThread));
}

TEST_F(SafeCallbackTest, EmptyFunctionIsReleasedTheSameWay)
{
    bool destroyed = false;
    // Built by hand instead of through create so that the probe subclass is used. After
    // autorelease the test owns no reference and watches only the flag.
    auto* callback = new ProbeCallback(&destroyed);
    ASSERT_TRUE(callback->init(std::function<void()>()));
    callback->autorelease();
    runFrames(2);
    // Two frames are not enough and the third frees it, matching the timing of a callback with a
    // real function.
    EXPECT_FALSE(destroyed);
    runFrames(1);
    EXPECT_TRUE(destroyed);
}

} // namespace
