/*
 * Pins the exact numbers RandEngine yields for a seed, so a change to the generator, to the
 * mapping onto a range or to the shuffle order shows up. Both ends of a range can be drawn.
 */
#include "core/RandEngine.h"

#include <gtest/gtest.h>

#include <vector>

using zf::core::RandEngine;

namespace {
std::vector<int> draws(unsigned long long seed, int count, int min, int max)
{
    RandEngine engine;
    engine.seed(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(engine.rand(min, max));
    }
    return values;
}
} // namespace

TEST(RandEngineTest, KnownSequencesPerSeedAndRange)
{
    struct Case {
        unsigned long long seed;
        int min;
        int max;
        std::vector<int> expected;
    };
    // Seeds 0 and 243 share one sequence. The 0..9 row holds the last digits of the 0..99 row for
    // seed 1, 64 becoming 4, as if the same raw draw were reduced by the range size.
    const Case cases[] = {
        {1, 0, 99, {55, 33, 64, 18, 85, 97, 58, 54}},
        {0, 0, 99, {62, 21, 63, 25, 80, 53, 17, 97}},
        {243, 0, 99, {62, 21, 63, 25, 80, 53, 17, 97}},
        {1, 0, 9, {5, 3, 4, 8, 5, 7, 8, 4, 9, 5}},
        {1, -3, 3, {2, 1, -1, 1, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(draws(c.seed, static_cast<int>(c.expected.size()), c.min, c.max), c.expected)
            << "seed " << c.seed << " range " << c.min << ".." << c.max;
    }
}

TEST(RandEngineTest, SingleValueRangeStillAdvances)
{
    RandEngine engine;
    engine.seed(1);
    EXPECT_EQ(engine.rand(5, 5), 5);
    // 33 is the second value of seed 1, so the 5..5 draw used up the first.
    EXPECT_EQ(engine.rand(0, 99), 33);
}

TEST(RandEngineTest, ShuffleFromTheBackAndShortRangesUntouched)
{
    RandEngine engine;
    engine.seed(1);
    std::vector<int> values {0, 1, 2, 3, 4};
    engine.shuffle(values.begin(), values.end());
    // The result fits swapping positions 4, 3, 2 and 1 in turn with positions 0, 1, 0 and 0.
    EXPECT_EQ(values, (std::vector<int> {3, 2, 4, 1, 0}));

    engine.seed(1);
    std::vector<int> one {7};
    engine.shuffle(one.begin(), one.end());
    engine.shuffle(one.begin(), one.begin());
    EXPECT_EQ(one, std::vector<int> {7});
    EXPECT_EQ(engine.rand(0, 99), 55); // nothing consumed
}
