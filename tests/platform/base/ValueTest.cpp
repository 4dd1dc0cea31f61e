/*
 * Checks how a Value converts between kinds, limits numbers to the int range, and copies nested
 * containers. Asking for a kind the value does not hold gives a default instead of failing.
 */
#include "platform/base/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;

TEST(ValueTest, ScalarsConvertBetweenKinds)
{
    EXPECT_EQ(Value("42").asInt(), 42);
    EXPECT_FLOAT_EQ(Value("2.5").asFloat(), 2.5f);
    EXPECT_EQ(Value(3.9f).asInt(), 3);
    EXPECT_TRUE(Value("true").asBool());
    EXPECT_FALSE(Value("0").asBool());
    EXPECT_EQ(Value(true).asString(), "true");
    EXPECT_EQ(Value(7).asString(), "7");
    EXPECT_EQ(Value().asInt(), 0);
    EXPECT_EQ(Value().asString(), "");
}

TEST(ValueTest, NumbersOutOfTheIntRangeHoldToItsEnds)
{
    // Casting a double outside the int range is undefined in C++, so the value has to be limited
    // before the cast.
    EXPECT_EQ(Value(4.44e22).asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(Value(-1e300).asInt(), std::numeric_limits<int>::min());
    EXPECT_EQ(Value(std::nan("")).asInt(), 0);
    EXPECT_EQ(Value(-7.9).asInt(), -7);
}

TEST(ValueTest, ContainersNestAndCopyDeeply)
{
    ValueMap frame;
    frame["rotated"] = Value(false);
    frame["points"] = Value(ValueVector {Value(1), Value(2)});
    Value root {ValueMap {{"frame", Value(frame)}}};

    Value copy = root;
    // Changes a map two levels down in the copy; a shared inner map would change root as well.
    copy.asValueMap()["frame"].asValueMap()["rotated"] = Value(true);

    EXPECT_FALSE(root.asValueMap().at("frame").asValueMap().at("rotated").asBool());
    EXPECT_TRUE(copy.asValueMap().at("frame").asValueMap().at("rotated").asBool());
    EXPECT_EQ(root.asValueMap().at("frame").asValueMap().at("points").asValueVector().size(), 2u);
    EXPECT_NE(root, copy);
    // A number read as a map gives an empty one.
    EXPECT_TRUE(Value(5).asValueMap().empty());
}
