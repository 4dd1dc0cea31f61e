/*
 * Checks that Rectangle creation returns null when the corner.png frame is not loaded.
 */
#include "ui/Rectangle.h"

#include "tests/support/ExpectedMissingFrame.h"

#include <gtest/gtest.h>

TEST(RectangleTest, FailsWithoutItsSpriteFrame)
{
    ExpectedMissingFrame missing("corner.png");
    EXPECT_EQ(Rectangle::create(platform::Size(100, 100), true), nullptr);
}
