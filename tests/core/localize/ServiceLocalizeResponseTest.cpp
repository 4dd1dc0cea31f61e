/*
 * Checks the parsers of the two storage answers on bodies held in memory, without a server. An
 * unreadable file header makes create return null, whereas an unusable list still gives a response
 * with an empty table. The tests leave the responses to the autorelease pool, which TearDown
 * drains, so the pointers must not be kept beyond a test.
 */
#include "core/localize/ServiceLocalizeFileResponse.h"
#include "core/localize/ServiceLocalizeLanguageCodesResponse.h"
#include "platform/base/AutoreleasePool.h"

#include <gtest/gtest.h>

using zf::core::ServiceLocalizeFileResponse;
using zf::core::ServiceLocalizeLanguageCodesResponse;

namespace {

// Adds no terminating zero, so a parser must go by the size of the body.
std::vector<char> body(const std::string& text)
{
    return std::vector<char>(text.begin(), text.end());
}

class ServiceLocalizeResponseTest : public ::testing::Test {
protected:
    void TearDown() override { platform::AutoreleasePool::getInstance().drain(); }
};

TEST_F(ServiceLocalizeResponseTest, FileHeaderNeedsThreeFieldsAndALeadingNumber)
{
    // The timestamp is read as far as its digits go: "12abc" gives 12, and a leading blank or
    // minus is accepted. "abc" has no digits, and 99999999999 does not fit 32 bits.
    const std::pair<const char*, bool> headers[] = {
        {"ja,123,plinkora", true},
        {"ja,12abc,p", true},
        {"ja, -7,p,extra", true},
        {"ja,123", false},
        {"ja,abc,p", false},
        {"ja,99999999999,p", false},
        {"", false},
    };
    for (const auto& [header, readable] : headers) {
        EXPECT_EQ(ServiceLocalizeFileResponse::create(body(std::string(header) + "\nK=\"v\"")) != nullptr, readable)
            << header;
    }
    // A header without any line after it is a valid, empty file, and fields after the third are
    // ignored.
    ServiceLocalizeFileResponse* response = ServiceLocalizeFileResponse::create(body("ja,12abc,plinkora,x"));
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->getLanguage(), "ja");
    EXPECT_EQ(response->getTimestamp(), 12);
    EXPECT_EQ(response->getProjectName(), "plinkora");
    EXPECT_TRUE(response->getLocalizedStrings().empty());
}

TEST_F(ServiceLocalizeResponseTest, FileLinesTurnBackslashNIntoLineFeeds)
{
    // The outer characters go before backslash n is converted: BARE holds just those two
    // characters and ends up empty. SHORT has a single quote and is empty as well. SKIP is dropped
    // for its second equals sign, and the later DUP wins.
    ServiceLocalizeFileResponse* response = ServiceLocalizeFileResponse::create(
        body("ja,1,p\nONE=\"\\n\"\nTWO=\"a\\nb\\nc\"\nSHORT=\"\nBARE=\\n\nSKIP=a=b\nNOEQUALS\nDUP=\"1\"\nDUP=\"2\"\n"));
    ASSERT_NE(response, nullptr);
    const std::map<std::string, std::string> expected = {
        {"ONE", "\n"}, {"TWO", "a\nb\nc"}, {"SHORT", ""}, {"BARE", ""}, {"DUP", "2"},
    };
    EXPECT_EQ(response->getLocalizedStrings(), expected);
}

TEST_F(ServiceLocalizeResponseTest, ListTakesStringMembersOfAnObjectOnly)
{
    // The later of two equal keys wins, and members that are not strings are skipped without
    // rejecting the rest.
    const std::pair<const char*, std::map<std::string, std::string>> lists[] = {
        {R"({"en":"1","ja":"2","en":"3"})", {{"en", "3"}, {"ja", "2"}}},
        {R"([])", {}},
        {R"(not json)", {}},
        {R"({"en":1,"ja":null,"ko":{"a":"b"},"th":"4"})", {{"th", "4"}}},
    };
    for (const auto& [text, expected] : lists) {
        ServiceLocalizeLanguageCodesResponse* response = ServiceLocalizeLanguageCodesResponse::create(body(text));
        ASSERT_NE(response, nullptr) << text;
        EXPECT_EQ(response->getLanguageCodes(), expected) << text;
    }
}

} // namespace
