/*
 * Pins down the string helpers at their edges: splitting, prefix and suffix checks, case changes
 * and UTF-8 counting on empty, non-ASCII and malformed text.
 */
#include "core/StringUtils.h"

#include <gtest/gtest.h>

using zf::core::StringUtils;
using Parts = std::vector<std::string>;

TEST(CoreStringUtilsTest, SplitKeepsEmptyElements)
{
    struct Case {
        std::string text;
        std::string delimiter;
        Parts expected;
    };
    // A text with n delimiters gives n + 1 elements, so the three commas of "a,b,,c" give four.
    const Case cases[] = {
        {"a,b,,c", ",", {"a", "b", "", "c"}},
        {"", ",", {""}},
        {"a,", ",", {"a", ""}},
        {",a", ",", {"", "a"}},
        {"1.10.2", ".", {"1", "10", "2"}},
        {"k==v", "==", {"k", "v"}},
        {"whole", "", {"whole"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtils::split(c.text, c.delimiter), c.expected) << c.text;
    }
}

TEST(CoreStringUtilsTest, PrefixAndSuffixNeedNonEmptyTexts)
{
    EXPECT_TRUE(StringUtils::hasPrefix("abc", "ab"));
    EXPECT_FALSE(StringUtils::hasPrefix("abc", ""));
    EXPECT_FALSE(StringUtils::hasPrefix("", ""));
    EXPECT_FALSE(StringUtils::hasPrefix("ab", "abc"));
    EXPECT_TRUE(StringUtils::hasSuffix("abc", "bc"));
    EXPECT_FALSE(StringUtils::hasSuffix("abc", ""));
    EXPECT_FALSE(StringUtils::hasSuffix("abc", "ab"));
}

TEST(CoreStringUtilsTest, CaseChangesAsciiOnly)
{
    EXPECT_EQ(StringUtils::toupper("ok"), "OK");
    EXPECT_EQ(StringUtils::tolower("MiXeD 1"), "mixed 1");
    const std::string japanese = "日本語";
    EXPECT_EQ(StringUtils::toupper(japanese), japanese);
}

TEST(CoreStringUtilsTest, Utf8LengthAndPrefix)
{
    EXPECT_EQ(StringUtils::lengthOfUTF8String("abc"), 3);
    EXPECT_EQ(StringUtils::lengthOfUTF8String("日本"), 2);
    EXPECT_EQ(StringUtils::lengthOfUTF8String(""), 0);
    // The literal is in two pieces because a hex escape swallows every hex digit after it, and "c"
    // is one. The lone continuation byte 0x80 makes the text invalid, and the length is then 0
    // instead of a partial count.
    EXPECT_EQ(StringUtils::lengthOfUTF8String("ab\x80"
                                              "c"),
              0);
    // The 2 counts characters: the result is six bytes long.
    EXPECT_EQ(StringUtils::subStrUTF8String("日本語だ", 0, 2), "日本");
}
