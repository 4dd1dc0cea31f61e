#include "platform/bridge/AndroidLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace platform;

namespace {

TEST(AndroidLogTest, AssertionIsReportedAndExecutionGoesOn)
{
    AndroidLog& log = AndroidLog::getInstance();
    log.setStderrEnabled(false);
    log.clear();
    const std::string file = std::string(PLINKORA_TEST_OUTPUT_DIR) + "/android.log";
    std::filesystem::create_directories(PLINKORA_TEST_OUTPUT_DIR);
    std::filesystem::remove(file);
    ASSERT_TRUE(log.setFile(file));

    bool reachedAfterAssertion = false;
    log.print(AndroidLog::PRIORITY_DEBUG, "main", "%s", "platform_application_start");
    log.assertionFailed("jni/../../Classes/game/system/LineData", "createPhysicsShapes", 129, "");
    PLATFORM_ASSERT(1 + 1 == 3, "arithmetic");
    reachedAfterAssertion = true;
    log.setFile("");
    log.setStderrEnabled(true);

    EXPECT_TRUE(reachedAfterAssertion);
    const auto lines = log.getLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].priority, 3);
    EXPECT_EQ(lines[0].tag, "main");
    EXPECT_EQ(lines[0].text, "platform_application_start");
    EXPECT_EQ(lines[1].priority, 6);
    EXPECT_EQ(lines[1].text, "jni/../../Classes/game/system/LineData function:createPhysicsShapes line:129");
    EXPECT_NE(lines[2].text.find(" function:TestBody line:"), std::string::npos);
    EXPECT_EQ(lines[3].text, "arithmetic");

    std::ifstream written(file);
    std::string first;
    std::getline(written, first);
    EXPECT_EQ(first, "D/main: platform_application_start");
}

} // namespace
