/*
 * Feeds byte strings to JavaString::fromNative and checks both the text that comes out and the
 * repaired flag, which reports that at least one invalid byte was replaced.
 */
#include "platform/bridge/JavaString.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(JavaStringTest, KeepsValidTextAndReplacesEveryInvalidByte)
{
    // UTF-8 for U+FFFD, the replacement character. The table repeats it once per rejected byte, so
    // the two bytes C0 AF give R + R.
    const std::string R = "\xEF\xBF\xBD";
    struct Case {
        std::string native;
        std::string java;
        bool repaired;
    };
    // Text ends at the first NUL without counting as repaired: the eight bytes of "cut\0here" come
    // out as "cut" with the flag false.
    const Case cases[] = {
        {"", "", false},
        {"plain ascii", "plain ascii", false},
        {"\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80", "\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80", false},
        {std::string("cut\0here", 8), "cut", false},
        {"\xFF", R, true},
        {"\xC0\xAF", R + R, true}, // overlong "/"
        {"\xE0\x80\xAF", R + R + R, true}, // overlong, three bytes
        {"\xED\xA0\x80", R + R + R, true}, // surrogate
        {"\xF4\x90\x80\x80", R + R + R + R, true}, // above U+10FFFF
        {"a\xE3\x81", "a" + R + R, true}, // cut short
        {"\x80z", R + "z", true}, // lone continuation byte
    };
    for (const Case& c : cases) {
        const JavaString converted = JavaString::fromNative(c.native);
        EXPECT_EQ(converted.text, c.java) << c.native;
        EXPECT_EQ(converted.repaired, c.repaired) << c.native;
    }
}

} // namespace
