/*
 * Compares decodeUtf8 with a table of byte strings and the code points they must give, where
 * malformed parts become U+FFFD and the valid characters around them survive.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Utf8Test, DecodesValidAndReplacesMalformedSequences)
{
    struct Case {
        const char* name;
        std::string input;
        std::u32string expected;
    };
    // A sequence cut off by the end gives one replacement per byte, but one broken by a new lead
    // gives a single one. Literals are split where a following letter would be read as another hex
    // digit.
    const Case cases[] = {
        {"ascii", "Tt~", U"Tt~"},
        {"two, three and four bytes", "\xC3\x97\xE3\x81\x82\xF0\x9F\x98\x80", U"\u00D7\u3042\U0001F600"},
        {"lone continuation",
         "a\x80"
         "b",
         U"a\uFFFDb"},
        {"truncated at the end", "a\xE3\x81", U"a\uFFFD\uFFFD"},
        {"broken by a new lead",
         "\xE3\x81"
         "A",
         U"\uFFFDA"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
        {"above the last code point", "\xF4\x90\x80\x80", U"\uFFFD"},
        {"invalid lead",
         "\xFF"
         "x",
         U"\uFFFDx"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeUtf8(c.input), c.expected) << c.name;
    }
}

} // namespace
} // namespace platform
