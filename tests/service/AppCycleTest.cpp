/*
 * Takes the application to the background and back and checks what each cycle leaves behind: a
 * stage link stored by the Java side is asked of the stage service once and its key emptied, the
 * status file is downloaded anew, and four reminders stand in the schedule. SetUp starts the
 * application and a scene first, because both tests act on them through backgroundAndForeground(),
 * which waits for the services and the status download before the test looks at the results.
 */
#include "app/common/SoundManager.h"
#include "app/common/UserDefaultUtil.h"
#include "core/scene/SceneManager.h"
#include "platform/bridge/StartHook.h"
#include "platform/scene/Application.h"
#include "tests/app/PopupSceneFixture.h"
#include "tests/service/ServiceFixture.h"
#include "tests/support/StageServiceFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The application going to the background and back with the services on loopback hosts.
class AppCycleTest : public test_support::WithStageService<service_test::ServiceFixture> {
protected:
    static constexpr const char* DETAIL = "v1/craft/stage/detail";

    void SetUp() override
    {
        WithStageService::SetUp();
        platform_application_start(nullptr, nullptr);
        application = platform::Application::getInstance();
        ASSERT_NE(application, nullptr);
        SoundManager::getInstance()->initialize();
        // Twelve clears fill area 0 exactly: the last one, i = 11, is area 11 / 12 = 0, stage 11 %
        // 12 = 11.
        clearStoryStages(12);
        zf::core::SceneManager::getInstance()->run(PopupTestScene::create());
        runFrames(1);
    }

    void backgroundAndForeground()
    {
        application->applicationDidEnterBackground();
        application->applicationWillEnterForeground();
        ASSERT_TRUE(settle());
        ASSERT_TRUE(runFramesUntil([] { return !StatusManager::getInstance()->isDownloading(); }));
    }

    static std::string storedLink() { return UserDefaultUtil::getStringForKey(user_default::Key::URL_LAUNCH_STAGE_ID); }

    platform::Application* application = nullptr;
};

TEST_F(AppCycleTest, TheNextForegroundHandsAStageLinkOnceToTheOpenerAndEmptiesTheKey)
{
    javaSide->openStageLink("123");
    javaSide->waitForJavaThread();
    ASSERT_TRUE(service.received(DETAIL).empty()) << "nothing before a foreground";

    backgroundAndForeground();
    const auto asked = service.received(DETAIL);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].parameters.at("stage_id"), "123");
    EXPECT_EQ(storedLink(), "");

    backgroundAndForeground();
    // The server's log keeps the request of the first cycle, so a count still at 1 means the
    // second cycle sent none.
    EXPECT_EQ(service.received(DETAIL).size(), 1u) << "handed over once";
}

TEST_F(AppCycleTest, EachForegroundDownloadsTheStatusFileAndEachBackgroundLeavesFourReminders)
{
    storage.serveStatusFile(R"({"version":{"android":"2.0"}})");
    for (std::size_t cycle = 1; cycle <= 2; ++cycle) {
        SCOPED_TRACE(cycle);
        backgroundAndForeground();
        EXPECT_EQ(requestsOf(storage.statusPath()), cycle);
        // The request count adds up over the cycles, 1 and then 2, while the schedule holds 4
        // after both: the second background replaces the reminders instead of making them 8.
        EXPECT_EQ(javaSide->notifications().getSchedule().size(), 4u);
    }
    EXPECT_EQ(StatusManager::getInstance()->getVersion().version, "2.0");
}

} // namespace
