/*
 * Checks what the log keeps in memory, writes to its file and shows on stderr. The log is a
 * singleton, so each test sets its own file and resets it afterwards.
 */
#include "platform/bridge/AndroidLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace platform;

namespace {

TEST(AndroidLogTest, AssertionIsReportedAndExecutionGoesOn)
{
    AndroidLog& log = AndroidLog::getInstance();
    // Keeps the expected assertion reports off the test console; switched on again below.
    log.setStderrEnabled(false);
    log.clear();
    const std::string file = std::string(PLINKORA_TEST_OUTPUT_DIR) + "/android.log";
    std::filesystem::create_directories(PLINKORA_TEST_OUTPUT_DIR);
    // Removes an earlier run's file, so the first line read back is this test's.
    std::filesystem::remove(file);
    ASSERT_TRUE(log.setFile(file));

    bool reachedAfterAssertion = false;
    log.print(AndroidLog::PRIORITY_DEBUG, "main", "%s", "platform_application_start");
    log.assertionFailed("jni/../../Classes/game/system/LineData", "createPhysicsShapes", 129, "");
    // The condition is false on purpose: execution has to reach the next line all the same.
    PLATFORM_ASSERT(1 + 1 == 3, "arithmetic");
    reachedAfterAssertion = true;
    log.setFile("");
    log.setStderrEnabled(true);

    EXPECT_TRUE(reachedAfterAssertion);
    const auto lines = log.getLines();
    // One line from print, one from assertionFailed and two from PLATFORM_ASSERT, whose message
    // follows its location as a separate line.
    ASSERT_EQ(lines.size(), 4u);
    // Android numbers debug as 3 and error as 6.
    EXPECT_EQ(lines[0].priority, 3);
    EXPECT_EQ(lines[0].tag, "main");
    EXPECT_EQ(lines[0].text, "platform_application_start");
    EXPECT_EQ(lines[1].priority, 6);
    EXPECT_EQ(lines[1].text, "jni/../../Classes/game/system/LineData function:createPhysicsShapes line:129");
    // TestBody is the method googletest generates for a test, so the macro picked up the enclosing
    // function's name.
    EXPECT_NE(lines[2].text.find(" function:TestBody line:"), std::string::npos);
    EXPECT_EQ(lines[3].text, "arithmetic");

    std::ifstream written(file);
    std::string first;
    std::getline(written, first);
    EXPECT_EQ(first, "D/main: platform_application_start");
}

TEST(AndroidLogTest, ConsoleShowsOnlyWarningsAndErrors)
{
    AndroidLog& log = AndroidLog::getInstance();
    const std::string file = std::string(PLINKORA_TEST_OUTPUT_DIR) + "/android-console.log";
    std::filesystem::create_directories(PLINKORA_TEST_OUTPUT_DIR);
    std::filesystem::remove(file);
    ASSERT_TRUE(log.setFile(file));
    ::testing::internal::CaptureStderr();
    log.write(AndroidLog::PRIORITY_VERBOSE, "t", "verbose");
    log.write(AndroidLog::PRIORITY_DEBUG, "t", "debug");
    log.write(AndroidLog::PRIORITY_INFO, "t", "info");
    log.write(AndroidLog::PRIORITY_WARN, "t", "warn");
    log.write(AndroidLog::PRIORITY_ERROR, "t", "error");
    const std::string console = ::testing::internal::GetCapturedStderr();
    log.setFile("");

    // The console drops everything below warning, while the file below gets all five priorities.
    EXPECT_EQ(console, "W/t: warn\nE/t: error\n");
    std::ifstream written(file);
    const std::string all((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "V/t: verbose\nD/t: debug\nI/t: info\nW/t: warn\nE/t: error\n");
}

} // namespace
