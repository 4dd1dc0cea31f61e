#include "tests/core/JavaSideFixture.h"

#include "core/DeviceUtils.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using zf::core::DeviceUtils;

namespace {

using DeviceUtilsTest = JavaSideFixture;

TEST_F(DeviceUtilsTest, LanguageCodeMapsOnlyTheWholeCodesPtAndIn)
{
    // The match is exact and case-sensitive: "pt" becomes "pt-BR", while "pt-PT" and "PT" pass
    // through untouched, as does an empty code.
    const std::pair<const char*, const char*> cases[] = {
        {"pt", "pt-BR"}, {"in", "id"},       {"id", "id"}, {"zh", "zh"},
        {"ja", "ja"},    {"pt-PT", "pt-PT"}, {"PT", "PT"}, {"", ""},
    };
    for (const auto& [reported, expected] : cases) {
        // Starts from the current facts so that only the language changes between cases.
        auto facts = standIns.device().getFacts();
        facts.languageCode = reported;
        standIns.device().setFacts(facts);
        EXPECT_EQ(DeviceUtils::getCurrentLanguageCode(), expected) << reported;
    }
}

TEST_F(DeviceUtilsTest, QueriesPassTheJavaAnswersOn)
{
    platform::DeviceStandIn::Facts facts;
    // Minus three and a half hours, which covers both a negative offset and one that is not a
    // whole hour.
    facts.utcOffsetMilliseconds = -12600000;
    facts.model = "Nexus 10";
    facts.manufacturer = "samsung";
    facts.osVersion = "4.4";
    facts.uuid = "id-1";
    facts.deviceToken = "token-1";
    standIns.device().setFacts(facts);

    EXPECT_EQ(DeviceUtils::getUtcOffsetInMilliseconds(), -12600000);
    EXPECT_EQ(DeviceUtils::getModel(), "Nexus 10");
    EXPECT_EQ(DeviceUtils::getManufacturer(), "samsung");
    EXPECT_EQ(DeviceUtils::getOSVersion(), "4.4");
    EXPECT_EQ(DeviceUtils::getUUID(), "id-1");
    EXPECT_EQ(DeviceUtils::getDeviceToken(), "token-1");
}

TEST_F(DeviceUtilsTest, ActionsReachTheJavaSideWithTheirTextsInOrder)
{
    int exits = 0;
    // The hook captures a local by reference, so it may only be called while this test body runs.
    standIns.hooks().exitApplication = [&exits] { ++exits; };

    DeviceUtils::openUrl("https://example.com/help?a=1&b=2");
    DeviceUtils::openMailer("support@example.com", "Subject", "Model: Desktop\nOS: Linux");
    DeviceUtils::exitApplication();

    EXPECT_THAT(standIns.device().getOpenedUrls(), ElementsAre("https://example.com/help?a=1&b=2"));
    const auto mails = standIns.device().getMails();
    // Stops the test here if no mail arrived, since the lines below index the first one.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].address, "support@example.com");
    EXPECT_EQ(mails[0].subject, "Subject");
    EXPECT_EQ(mails[0].body, "Model: Desktop\nOS: Linux");
    EXPECT_EQ(exits, 1);
}

TEST_F(DeviceUtilsTest, WithoutTheJavaSideQueriesAreEmptyAndActionsDoNothing)
{
    int exits = 0;
    standIns.hooks().exitApplication = [&exits] { ++exits; };
    removeJavaSide();

    // Text queries fall back to an empty string and the offset to 0, which a caller cannot tell
    // from a real offset of zero.
    EXPECT_EQ(DeviceUtils::getCurrentLanguageCode(), "");
    EXPECT_EQ(DeviceUtils::getUtcOffsetInMilliseconds(), 0);
    EXPECT_EQ(DeviceUtils::getModel(), "");
    EXPECT_EQ(DeviceUtils::getManufacturer(), "");
    EXPECT_EQ(DeviceUtils::getOSVersion(), "");
    EXPECT_EQ(DeviceUtils::getUUID(), "");
    EXPECT_EQ(DeviceUtils::getDeviceToken(), "");
    DeviceUtils::openUrl("https://example.com");
    DeviceUtils::openMailer("a", "b", "c");
    DeviceUtils::exitApplication();

    EXPECT_TRUE(standIns.device().getOpenedUrls().empty());
    EXPECT_TRUE(standIns.device().getMails().empty());
    EXPECT_EQ(exits, 0);
}

} // namespace
