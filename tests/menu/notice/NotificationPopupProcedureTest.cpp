/*
 * Runs the question about notifications as successive result scenes would, moving the clock
 * between passes. Whether it opens depends on the target platform, the number of cleared stages,
 * the time since the last showing, the showings used and an earlier OK. Each test satisfies the
 * other conditions so that a refusal has one cause.
 */
#include "menu/notice/NotificationPopupProcedure.h"

#include "app/common/UserDefaultUtil.h"
#include "game/area/LevelManager.h"
#include "menu/notice/NotificationConfirmPopup.h"
#include "platform/scene/Director.h"
#include "platform/storage/UserDefault.h"
#include "tests/menu/MenuFixture.h"

#include <gtest/gtest.h>

namespace {

class NotificationPopupProcedureTest : public menu_test::MenuFixture {
protected:
    static constexpr int ANOTHER_PLATFORM = 4;

    // The target platform is set on the director, so it is put back before the base fixture cleans
    // up.
    void TearDown() override
    {
        director->setTargetPlatform(platform::Director::DEFAULT_TARGET_PLATFORM);
        MenuFixture::TearDown();
    }

    // Starts at stage 0 on each call, so clearStages(3) after clearStages(2) adds one new stage
    // and makes three clears, not five.
    static void clearStages(int count)
    {
        for (int i = 0; i < count; ++i) {
            LevelManager::getInstance()->setLevelCleared(stage::Information(0, i));
        }
    }

    // One result scene's pass; true when the popup opened.
    bool pass()
    {
        // The procedure returns nothing, so the outcome is read from the top popup after one
        // frame.
        NotificationPopupProcedure::process(NotificationPopupProcedure::RESULT);
        runFrames(1);
        return topPopup<NotificationConfirmPopup>() != nullptr;
    }

    void answer(NotificationConfirmPopup::Choice choice)
    {
        NotificationConfirmPopup* popup = topPopup<NotificationConfirmPopup>();
        ASSERT_NE(popup, nullptr);
        press(choice == NotificationConfirmPopup::OK ? popup->getOkButton() : popup->getLaterButton());
        runFor(0.5f);
        EXPECT_EQ(topPopup<NotificationConfirmPopup>(), nullptr) << "closed on a choice";
    }
};

TEST_F(NotificationPopupProcedureTest, OnTheDefaultPlatformItNeverAsksAndWritesNothing)
{
    // Twelve clears and two days between passes meet the other conditions, which leaves the
    // platform as the reason for refusing.
    clearStages(12);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(pass());
        platform::Clock::advance(2 * DAY);
    }
    // The fallback -7 comes back only when the key is absent; a fallback of 0 could not be told
    // from a stored 0.
    for (const char* key : {"notification_popup_last_shown_time", "notification_popup_shown_count"}) {
        EXPECT_EQ(platform::UserDefault::getInstance()->getIntegerForKey(key, -7), -7) << key << " unwritten";
    }
}

TEST_F(NotificationPopupProcedureTest, ElsewhereItAsksAfterTheThirdClearADayApartAndThreeTimesAtMost)
{
    director->setTargetPlatform(ANOTHER_PLATFORM);
    clearStages(2);
    EXPECT_FALSE(pass()) << "two clears";
    clearStages(3);
    ASSERT_TRUE(pass());
    answer(NotificationConfirmPopup::LATER);
    // One minute short of a day is refused, and 86,340 + 60 = 86,400 s is enough.
    platform::Clock::advance(86340);
    EXPECT_FALSE(pass()) << "86,340 s later";
    platform::Clock::advance(60);
    ASSERT_TRUE(pass()) << "86,400 s later";
    popups()->closeAll();
    platform::Clock::advance(DAY);
    ASSERT_TRUE(pass()) << "closing used a showing too";
    popups()->closeAll();
    // Two days rule out the interval, so the three used showings are what refuses.
    platform::Clock::advance(2 * DAY);
    EXPECT_FALSE(pass()) << "never after three";
    EXPECT_EQ(UserDefaultUtil::getIntegerForKey(user_default::Key::NOTIFICATION_POPUP_SHOWN_COUNT, 0), 3);
}

TEST_F(NotificationPopupProcedureTest, OkEnablesNotificationsRegistersTheRemindersAndEndsTheQuestion)
{
    director->setTargetPlatform(ANOTHER_PLATFORM);
    clearStages(3);
    ASSERT_TRUE(pass());
    // Drops the calls logged so far, so that the four reminders counted below come from the OK
    // press.
    javaSide->registry().clearLog();
    answer(NotificationConfirmPopup::OK);
    EXPECT_TRUE(UserDefaultUtil::getBoolForKey(user_default::Key::NOTIFICATION_ENABLE, false));
    EXPECT_EQ(callsTo("setLocalNotification", "jp/co/zofarin/libzfcore/util/LocalNotificationUtils").size(), 4u);
    // One showing is used and two days have passed, so neither limit applies; the OK itself ended
    // the question.
    platform::Clock::advance(2 * DAY);
    EXPECT_FALSE(pass());
}

} // namespace
