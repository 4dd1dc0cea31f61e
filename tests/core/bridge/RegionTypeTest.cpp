// Region names across the Java boundary, and the cloud configuration text.
#include "core/bridge/RegionType.h"
#include "core/bridge/AWSCoreManager.h"

#include <gtest/gtest.h>

#include <string>

using namespace zf::core::aws;

namespace {

// These tests pin the region names exchanged with the Java side and the exact JSON text built from
// the cloud settings.
TEST(RegionTypeTest, EveryRegionRoundTripsAndAnyOtherTextIsUnknown)
{
    EXPECT_EQ(regionTypeToString(UNKNOWN), "Unknown");
    EXPECT_EQ(regionTypeToString(US_WEST_2), "us-west-2");
    EXPECT_EQ(regionTypeToString(CN_NORTH_1), "cn-north-1");
    // The table spans 0 to 10; a region added to it must move this bound and the out-of-range
    // value 11 below.
    for (int value = 0; value <= 10; ++value) {
        const auto type = static_cast<RegionType>(value);
        EXPECT_EQ(stringToRegionType(regionTypeToString(type)), type) << value;
    }
    // Matching is exact: a prefix, a trailing blank or another case is enough to miss.
    for (const char* other : {"", "us-west", "us-west-2 ", "US-WEST-2", "unknown"}) {
        EXPECT_EQ(stringToRegionType(other), UNKNOWN) << '"' << other << '"';
    }
    EXPECT_EQ(regionTypeToString(static_cast<RegionType>(11)), "") << "outside the table";
}

TEST(RegionTypeTest, TheConfigurationTextIsCompactJsonInItsOrder)
{
    Settings settings;
    EXPECT_EQ(AWSCoreManager::configurationText(settings),
              R"({"defaults":{"region":"us-west-2"},"cognito":{"region":"us-east-1","identityPoolId":""}})");
    settings.defaults.region = AP_NORTHEAST_1;
    // The quote and the backslash must come out escaped, so a"b\c is written as a\"b\\c.
    settings.cognito.identityPoolId = R"(us-east-1:a"b\c)";
    EXPECT_EQ(
        AWSCoreManager::configurationText(settings),
        R"({"defaults":{"region":"ap-northeast-1"},"cognito":{"region":"us-east-1","identityPoolId":"us-east-1:a\"b\\c"}})");
}

} // namespace
