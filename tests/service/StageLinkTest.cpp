/*
 * Checks how a stage link from the Java side gets into the user defaults: it is stored from the
 * Java thread without a frame being run, a later link replaces it, and a text that is too long
 * leaves the stored one alone.
 */
#include "app/common/UserDefaultUtil.h"
#include "tests/service/ServiceFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using StageLinkTest = service_test::ServiceFixture;

std::string storedLink()
{
    return UserDefaultUtil::getStringForKey(user_default::Key::URL_LAUNCH_STAGE_ID);
}

TEST_F(StageLinkTest, ALinkIsStoredAtOnceFromTheJavaThreadAndASecondReplacesIt)
{
    javaSide->openStageLink("123");
    javaSide->waitForJavaThread();
    EXPECT_EQ(storedLink(), "123") << "no frame needed";
    javaSide->openStageLink("456");
    javaSide->waitForJavaThread();
    EXPECT_EQ(storedLink(), "456");
    // Drops the values held in memory, so the next read has to come from the file.
    platform::UserDefault::destroyInstance();
    EXPECT_EQ(storedLink(), "456") << "written to the store's file";
}

TEST_F(StageLinkTest, ATextOver256BytesIsNoStageIdAndIsNotStored)
{
    javaSide->openStageLink("123");
    javaSide->openStageLink(std::string(257, '1'));
    javaSide->waitForJavaThread();
    EXPECT_EQ(storedLink(), "123");
    // 256 bytes is the last length taken, and it replaces "123".
    javaSide->openStageLink(std::string(256, '1'));
    javaSide->waitForJavaThread();
    EXPECT_EQ(storedLink(), std::string(256, '1'));
}

} // namespace
