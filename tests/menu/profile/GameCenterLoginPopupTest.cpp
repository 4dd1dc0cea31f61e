/*
 * Signs in from the login popup against a scripted Java side and checks what happens to the
 * connect button, the achievement report and the popup itself. Answers come from the Java thread,
 * so the tests alternate frames with waits for that thread before they look at the result.
 */
#include "menu/profile/GameCenterLoginPopup.h"

#include "game/area/LevelManager.h"
#include "tests/menu/MenuFixture.h"

#include <gtest/gtest.h>

namespace {

using GameCenterLoginPopupTest = menu_test::MenuFixture;

TEST_F(GameCenterLoginPopupTest, ASignInRemovesTheButtonWhateverTheSyncAnswersAndReportsOnlyWhenItSaysFalse)
{
    // Ten cleared stages reach the first cleared-stage achievement.
    for (int stage = 0; stage < 10; ++stage) {
        LevelManager::getInstance()->setLevelCleared(stage::Information(0, stage));
    }
    javaSide->gameServices().setConnected(false);
    for (bool syncAnswer : {false, true}) {
        SCOPED_TRACE(syncAnswer);
        // The log is emptied for each answer, so the count further down covers this sign-in alone.
        javaSide->registry().clearLog();
        javaSide->gameServices().setSyncAnswer(platform::ScriptedAnswer<bool>::atOnce(syncAnswer));
        int closes = 0;
        GameCenterLoginPopup* popup = GameCenterLoginPopup::create([&](platform::Ref*) { ++closes; });
        popups()->open(popup, nullptr);
        runFor(0.5f);
        ASSERT_NE(popup->getConnectButton(), nullptr);
        press(popup->getConnectButton());
        // At most 30 rounds: a button that stays ends the loop and fails the expectation after it
        // instead of hanging the test.
        for (int i = 0; i < 30 && popup->getConnectButton() != nullptr; ++i) {
            runFrames(1);
            javaSide->waitForJavaThread();
        }
        EXPECT_EQ(popup->getConnectButton(), nullptr);
        // The report follows the sync's answer from the Java thread.
        const std::size_t reports = syncAnswer ? 0u : 1u;
        // With a sync answer of true the expected count is 0 and this loop does not run at all.
        // With false it ends at the first report.
        for (int i = 0; i < 30 && callsOf("unlockAchievement").size() < reports; ++i) {
            runFrames(1);
            javaSide->waitForJavaThread();
        }
        EXPECT_EQ(callsOf("unlockAchievement").size(), reports) << "the cleared-stage report";
        EXPECT_EQ(topPopup<GameCenterLoginPopup>(), popup) << "it never closes itself";
        EXPECT_TRUE(popups()->informAndroidBackKeyEvent());
        runFor(0.5f);
        EXPECT_EQ(closes, 1);
    }
}

TEST_F(GameCenterLoginPopupTest, AFailedSignInKeepsTheButton)
{
    javaSide->gameServices().setConnected(false);
    javaSide->gameServices().setConnectAnswer(platform::ScriptedAnswer<bool>::atOnce(false));
    GameCenterLoginPopup* popup = GameCenterLoginPopup::create(nullptr);
    popups()->open(popup, nullptr);
    press(popup->getConnectButton());
    runFor(0.5f);
    // The refusal must have been given before the button is checked, or the test would pass merely
    // because nothing had happened yet. The two frames after it let the engine side react.
    javaSide->waitForJavaThread();
    runFrames(2);
    EXPECT_NE(popup->getConnectButton(), nullptr);
}

} // namespace
