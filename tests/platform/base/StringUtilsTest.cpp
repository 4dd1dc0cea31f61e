/*
 * Checks that text is counted and cut by UTF-8 character, that broken bytes are kept, and that
 * formatting handles long results.
 */
#include "platform/base/StringUtils.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(StringUtilsTest, CountsAndCutsByCharacterNotByte)
{
    const std::string mixed = "aé日本🎈z";
    EXPECT_EQ(StringUtils::getCharacterCountInUTF8String(mixed), 6u);
    EXPECT_EQ(StringUtils::subStrUTF8String(mixed, 1, 3), "é日本");
    EXPECT_EQ(StringUtils::subStrUTF8String(mixed, 4, 100), "🎈z");
    EXPECT_EQ(StringUtils::subStrUTF8String(mixed, 10, 2), "");
}

TEST(StringUtilsTest, MalformedBytesCountOneEachAndSurvive)
{
    // E6 97 begins a three-byte character that never ends. The literal is split so that b is not
    // read as another hex digit.
    const std::string broken = "a\xE6\x97"
                               "b\xFF";
    EXPECT_EQ(StringUtils::getCharacterCountInUTF8String(broken), 5u);
    EXPECT_EQ(StringUtils::subStrUTF8String(broken, 0, 5), broken);
}

TEST(StringUtilsTest, FormatHasNoLengthLimit)
{
    std::string longText(200000, 'x');
    EXPECT_EQ(StringUtils::format("%s-%d", longText.c_str(), 7).size(), 200002u);
    // The double nearest 1.005 lies slightly below it.
    EXPECT_EQ(StringUtils::format("%.2f", 1.005), "1.00");
}
