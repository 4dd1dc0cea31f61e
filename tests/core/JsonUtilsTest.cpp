/*
 * Pins how JsonUtils reads typed values out of RapidJSON documents by member name or array index.
 * A getter hands back its fallback when the entry is absent or its stored type does not fit, so
 * the tests pick fallbacks that differ from the stored numbers. Each test parses its own literal
 * through parse and shares no state with the others.
 */
#include "core/JsonUtils.h"

#include <gtest/gtest.h>

using zf::core::JsonUtils;

namespace {
rapidjson::Document parse(const char* text)
{
    rapidjson::Document document;
    document.Parse(text);
    return document;
}
} // namespace

TEST(JsonUtilsTest, NumbersReadOnlyAsTheWidthsTheyFit)
{
    // 2147483648 is one above the largest int. 3.0 is written with a decimal point, so RapidJSON
    // stores it as a double and the int getter refuses it.
    auto d = parse(R"({"three": 3, "threePointZero": 3.0, "half": 2.5, "big": 2147483648, "minus": -1})");
    EXPECT_EQ(JsonUtils::getIntValue(d, "three", 7), 3);
    EXPECT_EQ(JsonUtils::getIntValue(d, "threePointZero", 7), 7);
    EXPECT_EQ(JsonUtils::getDoubleValue(d, "three", 0.5), 3.0);
    EXPECT_EQ(JsonUtils::getDoubleValue(d, "half", 0.5), 2.5);
    // An integer such as 3 is accepted as a double, but this one is past the int range and yields
    // the fallback, although a double could hold it exactly.
    EXPECT_EQ(JsonUtils::getDoubleValue(d, "big", 0.5), 0.5);
    EXPECT_EQ(JsonUtils::getIntValue(d, "big", 7), 7);
    EXPECT_EQ(JsonUtils::getInt64Value(d, "big", 7), 2147483648LL);
    EXPECT_EQ(JsonUtils::getUIntValue(d, "minus", 9u), 9u);
    EXPECT_EQ(JsonUtils::getUInt64Value(d, "big", 9u), 2147483648ULL);
    EXPECT_EQ(JsonUtils::getIntValue(d, "missing", 7), 7);
}

TEST(JsonUtilsTest, BoolsAndStringsAreNotCoerced)
{
    auto d = parse(R"({"one": 1, "text": "true", "flag": false, "nul": "ab\u0000cd"})");
    EXPECT_TRUE(JsonUtils::getBoolValue(d, "one", true));
    EXPECT_TRUE(JsonUtils::getBoolValue(d, "text", true));
    EXPECT_FALSE(JsonUtils::getBoolValue(d, "flag", true));
    // The parsed string has five characters; the result stops at the embedded null.
    EXPECT_EQ(JsonUtils::getStringValue(d, "nul", "x"), "ab");
    EXPECT_EQ(JsonUtils::getStringValue(d, "one", "x"), "x");
}

TEST(JsonUtilsTest, NameOnArrayIndexOnObjectAndBoundsAnswerFalse)
{
    auto array = parse(R"([1, {"a": [2]}, "s"])");
    auto object = parse(R"({"0": 1})");
    EXPECT_FALSE(JsonUtils::hasMember(array, "0"));
    EXPECT_FALSE(JsonUtils::hasMember(object, 0u));
    EXPECT_TRUE(JsonUtils::hasMember(array, 2u));
    EXPECT_FALSE(JsonUtils::hasMember(array, 3u));
    EXPECT_EQ(JsonUtils::getIntValue(array, 0u, 5), 1);
    EXPECT_EQ(JsonUtils::getIntValue(array, 3u, 5), 5);

    const rapidjson::Value& inner = JsonUtils::getObject(array, 1u);
    EXPECT_TRUE(JsonUtils::isArray(inner, "a"));
    EXPECT_EQ(JsonUtils::getIntValue(JsonUtils::getArray(inner, "a"), 0u, 0), 2);

    const rapidjson::Value& missing = JsonUtils::getArray(object, "nothing");
    EXPECT_TRUE(missing.IsNull());
    EXPECT_FALSE(JsonUtils::isArray(missing));
    EXPECT_FALSE(JsonUtils::isObject(missing));
    // Failed lookups share one null value: element 0 is a number, not an object, and gives the
    // same address as the missing array.
    EXPECT_EQ(&missing, &JsonUtils::getObject(array, 0u));
}
