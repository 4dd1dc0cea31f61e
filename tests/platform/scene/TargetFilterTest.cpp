#include "platform/scene/TargetFilter.h"

#include <gtest/gtest.h>

namespace platform::test {

TEST(TargetFilterTest, NeverDeniesAHeldTargetHoweverManyShareItsSlot)
{
    int held = 0;
    TargetFilter filter;
    EXPECT_FALSE(filter.mayHold(&held));
    filter.add(&held);
    EXPECT_TRUE(filter.mayHold(&held));
    filter.remove(&held);
    EXPECT_FALSE(filter.mayHold(&held));

    // Adding one address many times stands for many targets in one slot.
    constexpr int SHARING = 600;
    for (int i = 0; i < SHARING; ++i) {
        filter.add(&held);
    }
    for (int i = 1; i < SHARING; ++i) {
        filter.remove(&held);
        ASSERT_TRUE(filter.mayHold(&held)) << "with " << SHARING - i << " targets left";
    }
}

} // namespace platform::test
