#include "platform/desktop/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using platform::FramePacer;

namespace {

constexpr double INTERVAL = 1.0 / 60.0;

// A loop on a controlled clock: each frame works for its given seconds; sleeps take what
// they were asked for plus `overshoot`. Gives the start time of each frame after pacing.
std::vector<double> frameStarts(const std::vector<double>& workSeconds, double overshoot = 0.0)
{
    double time = 100.0;
    FramePacer pacer([&] { return time; }, [&](double seconds) { time += seconds + overshoot; });
    std::vector<double> starts;
    for (double work : workSeconds) {
        pacer.waitForFrame(INTERVAL);
        starts.push_back(time);
        time += work;
    }
    return starts;
}

} // namespace

TEST(FramePacer, FastFramesKeepTheIntervalOnAverageDespiteLateWakeUps)
{
    const std::vector<double> starts = frameStarts(std::vector<double>(601, 0.001), 0.0002);
    EXPECT_NEAR(starts.back() - starts.front(), 10.0, 0.001);
    for (std::size_t frame = 1; frame < starts.size(); ++frame) {
        EXPECT_GE(starts[frame] - starts[frame - 1], INTERVAL - 0.0003) << frame;
    }
}

TEST(FramePacer, OnTimeAndLateFramesAreNotDelayed)
{
    struct Case {
        const char* name;
        std::vector<double> work;
        std::vector<double> startsAfterFirst;
    };
    const double slow = INTERVAL + 0.004;
    const Case cases[] = {
        // A swap that waits for a 60 Hz display: already paced, never delayed.
        {"vsync", {INTERVAL, INTERVAL, INTERVAL}, {INTERVAL, 2 * INTERVAL}},
        // A slow frame: the next one starts at once and the one after is due on the schedule.
        {"slow frame", {slow, 0.0, 0.0}, {slow, 2 * INTERVAL}},
        // Far behind (a window dragged): the schedule starts again instead of a burst.
        {"stall", {0.5, 0.0, 0.0}, {0.5, 0.5 + INTERVAL}},
    };
    for (const Case& c : cases) {
        const std::vector<double> starts = frameStarts(c.work);
        for (std::size_t frame = 1; frame < starts.size(); ++frame) {
            EXPECT_NEAR(starts[frame] - starts[0], c.startsAfterFirst[frame - 1], 1e-9) << c.name << " " << frame;
        }
    }
}
