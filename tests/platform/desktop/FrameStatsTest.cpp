/*
 * Checks the percentile rule on small lists, then the summary text built from twenty frames whose
 * figures make each median and p95 easy to work out by hand.
 */
#include "platform/desktop/FrameStats.h"

#include <gtest/gtest.h>

using platform::FrameStats;

TEST(FrameStats, NearestRankPercentiles)
{
    struct Case {
        std::vector<double> values;
        double percent, expected;
    };
    // The rank is the percentage of the count, rounded up: 95% of 4 is 3.8, so the fourth
    // smallest; 95% of 20 is exactly 19. An empty list gives 0.
    const Case cases[] = {
        {{}, 50, 0},
        {{7}, 95, 7},
        {{4, 1, 3, 2}, 50, 2},
        {{4, 1, 3, 2}, 95, 4},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 95, 19},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrameStats::percentile(c.values, c.percent), c.expected) << c.percent;
    }
}

TEST(FrameStats, SummaryReportsEachPhaseAndDrawCalls)
{
    FrameStats stats;
    for (int frame = 1; frame <= 20; ++frame) {
        // Update times run from 2 to 40 ms, so ranks 10 and 19 give 20 and 38. The single frame
        // with 40 draw calls is rank 20, just beyond p95.
        stats.add({0.001, 0.002 * frame, 0.003, static_cast<unsigned int>(frame == 20 ? 40 : 5), 0.0025});
    }
    std::string summary = stats.summary();
    EXPECT_NE(summary.find("frames: 20\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("input   median 1.000 ms, p95 1.000 ms\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("update  median 20.000 ms, p95 38.000 ms\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("render  median 3.000 ms, p95 3.000 ms\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("render CPU median 2.500 ms, p95 2.500 ms\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("draw calls per frame: median 5, p95 5\n"), std::string::npos) << summary;
}
