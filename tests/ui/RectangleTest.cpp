#include "ui/Rectangle.h"

#include <gtest/gtest.h>

TEST(RectangleTest, FailsWithoutItsSpriteFrame)
{
    EXPECT_EQ(Rectangle::create(platform::Size(100, 100), true), nullptr);
}
