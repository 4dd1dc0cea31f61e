/*
 * Decides when a prompt for a newer version appears and how its buttons and the back key behave.
 * The version comes from the served status file, is compared with the installed "1.0.0", and the
 * time of the last showing is kept in the user defaults. The type passed by the caller selects
 * whether the daily limit applies, which buttons exist and which text keys are used.
 */
#include "menu/notice/VersionUpPopupUtil.h"

#include "app/common/LocalizeManager.h"
#include "app/common/UserDefaultUtil.h"
#include "platform/text/Label.h"
#include "platform/ui/MenuItem.h"
#include "tests/menu/NoticePopupUtilFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using VersionUpPopupUtilTest = menu_test::NoticePopupUtilFixture;

TEST_F(VersionUpPopupUtilTest, APromptForANewerVersionComesMoreThanADayApartUnlessForced)
{
    struct Case {
        const char* latest;
        VersionUpPopup::Type type;
        int lastShownAgo;
        bool opens;
    };
    for (const Case& c : {
             Case {"", VersionUpPopup::FORCE, 2 * DAY, false},
             Case {"1.0.0", VersionUpPopup::FORCE, 2 * DAY, false},
             Case {"0.9", VersionUpPopup::NORMAL, 2 * DAY, false},
             Case {"1.0.0.1", VersionUpPopup::NORMAL, 2 * DAY, false},
             Case {"1.1.0", VersionUpPopup::NORMAL, DAY + 1, true},
             Case {"1.1.0", VersionUpPopup::NORMAL, DAY, false},
             Case {"1.1.0", VersionUpPopup::FORCE, 10, true},
             Case {"1.1.0", VersionUpPopup::NORMAL, static_cast<int>(NOW), true},
         }) {
        SCOPED_TRACE(::testing::Message() << c.latest << " type " << c.type << " shown " << c.lastShownAgo);
        ASSERT_TRUE(serveStatus("{\"version\":{\"android\":\"" + std::string(c.latest) + "\"}}"));
        const int lastShown = static_cast<int>(NOW) - c.lastShownAgo;
        UserDefaultUtil::setIntegerForKey(user_default::Key::VERSION_UP_POPUP_LAST_SHOWN_TIME, lastShown);

        EXPECT_EQ(VersionUpPopupUtil::showVersionUpPopupIfNeeded(c.type, nullptr, nullptr), c.opens);
        auto* prompt = topPopup<VersionUpPopup>();
        EXPECT_EQ(prompt != nullptr, c.opens);
        // The stored time moves to the present only when the prompt opens; a refused call must
        // leave it alone, or repeated calls would keep pushing the next prompt back.
        EXPECT_EQ(UserDefaultUtil::getIntegerForKey(user_default::Key::VERSION_UP_POPUP_LAST_SHOWN_TIME, 0),
                  c.opens ? static_cast<int>(NOW) : lastShown);
        if (prompt != nullptr) {
            // A forced prompt leaves the player one way on, the allow button; both close and deny
            // are absent.
            const bool forced = c.type == VersionUpPopup::FORCE;
            EXPECT_EQ(prompt->getCloseButton() == nullptr, forced);
            EXPECT_EQ(prompt->getDenyButton() == nullptr, forced);
            EXPECT_NE(prompt->getAllowButton(), nullptr);
        }
        popups()->closeAll();
    }
}

TEST_F(VersionUpPopupUtilTest, AForcedPromptIgnoresTheBackKeyAndComesOnEveryPass)
{
    ASSERT_TRUE(serveStatus(R"({"version":{"android":"2.0.0","android_force":true}})"));
    int choices = 0;
    // The second pass comes 10 seconds after the first, far inside the daily limit.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(VersionUpPopupUtil::showVersionUpPopupIfNeeded(
            VersionUpPopup::FORCE, [&](VersionUpPopup*, VersionUpPopup::Choice) { ++choices; }, nullptr));
        // True means the key was consumed, not that the popup closed: the prompt is still on top
        // half a second later, and no choice is reported.
        EXPECT_TRUE(popups()->informAndroidBackKeyEvent());
        runFor(0.5f);
        EXPECT_NE(topPopup<VersionUpPopup>(), nullptr);
        popups()->closeAll();
        platform::Clock::advance(10);
    }
    EXPECT_EQ(choices, 0);
}

TEST_F(VersionUpPopupUtilTest, TheButtonsReportTheirChoiceAndTheFestivalPromptHasItsOwnKeys)
{
    std::vector<VersionUpPopup::Choice> choices;
    VersionUpPopup* prompt = VersionUpPopup::create(
        VersionUpPopup::FESTIVAL, [&](VersionUpPopup*, VersionUpPopup::Choice choice) { choices.push_back(choice); });
    ASSERT_NE(prompt, nullptr);
    popups()->open(prompt, nullptr);
    // Both presses work on the same prompt because a button reports its choice and leaves the
    // popup open. The recorded order, DENY then ALLOW, ties each button to its own value.
    press(prompt->getDenyButton());
    press(prompt->getAllowButton());
    EXPECT_EQ(choices, (std::vector<VersionUpPopup::Choice> {VersionUpPopup::DENY, VersionUpPopup::ALLOW}));
    EXPECT_EQ(topPopup<VersionUpPopup>(), prompt) << "the caller closes it";
    // The title key is this prefix followed by "TITLE", so comparing the label with that localized
    // text shows that the prefix is really used.
    EXPECT_EQ(prompt->getLocalizeKeyPrefix(), "FESTIVAL_VERSION_UP_POPUP_");
    EXPECT_EQ(prompt->getTitleLabel()->getString(),
              LocalizeManager::getInstance()->localize("FESTIVAL_VERSION_UP_POPUP_TITLE"));
    EXPECT_TRUE(popups()->informAndroidBackKeyEvent()) << "an optional prompt closes by the back key";
    runFor(0.5f);
    EXPECT_EQ(topPopup<VersionUpPopup>(), nullptr);
}

} // namespace
