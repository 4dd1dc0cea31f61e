#include "tests/core/JavaSideFixture.h"

#include "core/ApplicationUtils.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using zf::core::ApplicationUtils;

namespace {

using ApplicationUtilsTest = JavaSideFixture;

TEST_F(ApplicationUtilsTest, StoreUrlByType)
{
    platform::ApplicationStandIn::Facts facts;
    facts.storeUrl = "https://store.example/app";
    standIns.application().setFacts(facts);

    // The values -1 and 3 lie just outside the handled types and must give an empty address. Type
    // 2 is answered from a native constant, which is why the call log below holds two entries for
    // five queries.
    const std::pair<int, std::string> cases[] = {
        {-1, ""},
        {0, "https://store.example/app"},
        {1, "https://store.example/app"},
        {2, ApplicationUtils::DEVELOPER_PAGE_URL},
        {3, ""},
    };
    for (const auto& [type, expected] : cases) {
        EXPECT_EQ(ApplicationUtils::getStoreUrl(static_cast<ApplicationUtils::UrlType>(type)), expected) << type;
    }
    // Only types 0 and 1 ask the Java side.
    EXPECT_THAT(callsTo("util/ApplicationUtils"), ElementsAre("getApplicationStoreUrl()", "getApplicationStoreUrl()"));
}

TEST_F(ApplicationUtilsTest, VersionsAndInstalledApplications)
{
    platform::ApplicationStandIn::Facts facts;
    facts.externalVersion = "2.3.1";
    facts.internalVersion = "231";
    // Only identifier 0 counts as installed, so 1 serves as the negative case.
    facts.installedApplications = {0};
    standIns.application().setFacts(facts);

    EXPECT_EQ(ApplicationUtils::getCurrentExternalVersion(), "2.3.1");
    EXPECT_EQ(ApplicationUtils::getCurrentInternalVersion(), "231");
    EXPECT_TRUE(ApplicationUtils::isInstalled(0));
    EXPECT_FALSE(ApplicationUtils::isInstalled(1));

    // From here on the same queries must fall back to empty texts and false instead of failing.
    removeJavaSide();
    EXPECT_EQ(ApplicationUtils::getCurrentExternalVersion(), "");
    EXPECT_EQ(ApplicationUtils::getCurrentInternalVersion(), "");
    EXPECT_EQ(ApplicationUtils::getStoreUrl(ApplicationUtils::APPLICATION_PAGE), "");
    EXPECT_FALSE(ApplicationUtils::isInstalled(0));
}

} // namespace
