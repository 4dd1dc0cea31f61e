/*
 * Checks that a stage link coming in through the native entry point lands in the settings under
 * STAGE_LINK_SETTINGS_KEY and is still there when the file is read back. The fixture points the
 * process-wide FileUtils and UserDefault at an emptied scratch folder, and puts the writable path
 * back afterwards.
 */
#include "platform/bridge/StageLinkReceiver.h"
#include "platform/bridge/JavaStandIns.h"
#include "platform/storage/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "tests/support/ScratchPath.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;

namespace {

class StageLinkReceiverTest : public ::testing::Test {
protected:
    StageLinkReceiverTest() : previousWritablePath(FileUtils::getInstance()->getWritablePath())
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Drops an instance left by an earlier test, so its cached values don't carry over.
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setWritablePath(folder.string() + "/");
    }
    ~StageLinkReceiverTest() override
    {
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setWritablePath(previousWritablePath);
    }

    const std::filesystem::path folder = scratchPathForTest("stage-link");
    // Filled before the constructor body redirects the path; read any later, it would hold the
    // scratch folder.
    const std::string previousWritablePath;
};

TEST_F(StageLinkReceiverTest, LinkFromTheJavaThreadIsStoredAtOnceAndFlushed)
{
    JavaStandIns standIns;
    // Stored as given, unchecked; a later link replaces an earlier one.
    standIns.openStageLink("123");
    standIns.openStageLink("../4 5");
    standIns.waitForJavaThread();
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey(STAGE_LINK_SETTINGS_KEY), "../4 5");

    UserDefault::destroyInstance();
    UserDefault reread(folder.string() + "/" + UserDefault::kFileName);
    EXPECT_EQ(reread.getStringForKey(STAGE_LINK_SETTINGS_KEY), "../4 5");
}

TEST_F(StageLinkReceiverTest, NullIdIsStoredAsEmpty)
{
    UserDefault::getInstance()->setStringForKey(STAGE_LINK_SETTINGS_KEY, "old");
    Java_jp_co_zofarin_plinkora_url_scheme_UrlSchemeManager_setCraftStageId(nullptr, nullptr, nullptr);
    // The fallback tells a stored empty string from a missing key, which would give "default".
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey(STAGE_LINK_SETTINGS_KEY, "default"), "");
}

} // namespace
