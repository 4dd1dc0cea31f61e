/*
 * Drives the home menu as a player would: it opens the popup, presses buttons, lets frames run and
 * then looks at the popup on top, the stored settings, the sound volumes, the running scene and
 * the calls that reached the Java side. The menu stays open below the popups it opens, so closing
 * one leads back to it. Clearing thumbnails is the exception: once toggled, leaving the settings
 * restarts at the title scene. Some tests create the settings popup or call the procedure directly
 * to check one part without the menu.
 */
#include "menu/MenuPopupProcedure.h"

#include "app/common/SoundManager.h"
#include "app/common/UserDefaultUtil.h"
#include "app/title/TitleScene.h"
#include "menu/MenuPopup.h"
#include "menu/MenuSettings.h"
#include "menu/VideoPopup.h"
#include "menu/notice/InformationPopup.h"
#include "menu/profile/ProfilePopup.h"
#include "menu/settings/SettingLanguagePopup.h"
#include "menu/settings/SupportMail.h"
#include "menu/settings/SupportPopup.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/storage/UserDefault.h"
#include "platform/transition/TransitionScene.h"
#include "tests/menu/MenuFixture.h"
#include "ui/menu/HorizontalMenu.h"
#include "ui/menu/MenuItemSwitch.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class MenuPopupProcedureTest : public menu_test::MenuFixture {
protected:
    // Opens the menu through the procedure and runs a frame before it asks for the popup on top.
    // The result is null if that popup isn't a menu, so callers check it first.
    MenuPopup* openMenu()
    {
        MenuPopupProcedure::process(MenuPopupProcedure::HOME_MENU);
        runFrames(1);
        return topPopup<MenuPopup>();
    }

    // Goes through the menu's own button, so the settings popup gets the procedure's callbacks and
    // has the menu below it.
    SettingPopup* openSettings()
    {
        MenuPopup* menu = openMenu();
        EXPECT_NE(menu, nullptr);
        press(menu->getChoiceButton(MenuPopup::SETTING));
        runFrames(1);
        return topPopup<SettingPopup>();
    }
};

TEST_F(MenuPopupProcedureTest, TheMenuOffersSixChoicesOrSevenWithVideoInRowsOfFour)
{
    // Video support adds one choice. Six choices fill rows of 4 and 2, seven fill rows of 4 and 3;
    // the first row has the larger y because it is the upper one.
    for (bool video : {false, true}) {
        SCOPED_TRACE(video);
        setVideoSupported(video);
        MenuPopup* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->getRows().size(), 2u);
        EXPECT_EQ(menu->getRows()[0]->getChildrenCount(), 4u);
        EXPECT_EQ(menu->getRows()[1]->getChildrenCount(), video ? 3u : 2u);
        EXPECT_EQ(menu->getChoiceButton(MenuPopup::EVERYPLAY) != nullptr, video);
        EXPECT_GT(menu->getRows()[0]->getPositionY(), menu->getRows()[1]->getPositionY());
        // Closing the popups lets the second pass open a new menu, built with the other support
        // setting.
        popups()->closeAll();
    }
    EXPECT_EQ(MenuPopup::stringFromChoice(MenuPopup::INFORMATION), "information");
    EXPECT_EQ(MenuPopup::stringFromChoice(static_cast<MenuPopup::Choice>(3)), "");
}

TEST_F(MenuPopupProcedureTest, EachChoiceOpensItsPopupOnTheMenuAndClosingItReturnsToTheMenu)
{
    setVideoSupported(true);
    // The popup types differ, so each case wraps its typed lookup in a function that the loop can
    // call.
    struct Case {
        MenuPopup::Choice choice;
        std::function<bool()> opened;
    };
    const Case cases[] = {
        {MenuPopup::INFORMATION, [] { return topPopup<InformationPopup>() != nullptr; }},
        {MenuPopup::PROFILE, [] { return topPopup<ProfilePopup>() != nullptr; }},
        {MenuPopup::SETTING, [] { return topPopup<SettingPopup>() != nullptr; }},
        {MenuPopup::SUPPORT, [] { return topPopup<SupportPopup>() != nullptr; }},
        {MenuPopup::EVERYPLAY, [] { return topPopup<VideoPopup>() != nullptr; }},
    };
    MenuPopup* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(MenuPopup::stringFromChoice(c.choice));
        press(menu->getChoiceButton(c.choice));
        runFrames(1);
        EXPECT_TRUE(c.opened());
        // Two open popups show that the choice was stacked on the menu and didn't replace it. The
        // back key then closes the upper one.
        EXPECT_EQ(popups()->getOpenPopups().size(), 2u);
        EXPECT_TRUE(popups()->informAndroidBackKeyEvent());
        // The closed popup takes the touches until its 0.7 s close animation removed it.
        runFor(0.8f);
        // Comparing pointers proves that it is the same menu, whose buttons the next pass presses.
        EXPECT_EQ(topPopup<MenuPopup>(), menu) << "back to the menu";
    }
    EXPECT_TRUE(popups()->informAndroidBackKeyEvent());
    runFor(0.5f);
    EXPECT_TRUE(popups()->getOpenPopups().empty());
}

TEST_F(MenuPopupProcedureTest, TheSocialChoicesOpenTheirPagesAndKeepTheMenu)
{
    MenuPopup* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    press(menu->getChoiceButton(MenuPopup::TWITTER));
    press(menu->getChoiceButton(MenuPopup::FACEBOOK));
    // The calls are recorded in order, so this also checks that each button opened its own page.
    EXPECT_EQ(callsTo("openUrl"),
              (std::vector<std::string> {menu_settings::TWITTER_PAGE_URL, menu_settings::FACEBOOK_PAGE_URL}));
    EXPECT_EQ(topPopup<MenuPopup>(), menu);
}

TEST_F(MenuPopupProcedureTest, ASwitchStoresItsSettingAtOnceAndSoundFollowsWhileOpen)
{
    // Both settings start on, which is why the first press must turn a switch off and the second
    // on again.
    UserDefaultUtil::setBoolForKey(user_default::Key::BGM_ENABLED, true);
    UserDefaultUtil::setBoolForKey(user_default::Key::SE_ENABLED, true);
    SettingPopup* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    struct Case {
        SettingPopup::SettingType row;
        const char* key;
        std::function<float()> volume;
    };
    const Case cases[] = {
        {SettingPopup::TYPE_BGM, "bgm_enabled", [] { return SoundManager::getInstance()->getBGMVolume(); }},
        {SettingPopup::TYPE_SE, "se_enabled", [] { return SoundManager::getInstance()->getSEVolume(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        for (bool on : {false, true}) {
            press(settings->getSwitch(c.row));
            EXPECT_EQ(settings->getSwitch(c.row)->isOn(), on);
            // The store is reopened from its file, so a value kept just in memory would not pass.
            // The default is the opposite of the expected value, so a missing key fails as well.
            EXPECT_EQ(restartedStore()->getBoolForKey(c.key, !on), on) << "in the settings file";
            EXPECT_FLOAT_EQ(c.volume(), on ? 1.0f : 0.0f);
        }
    }
    EXPECT_EQ(topPopup<SettingPopup>(), settings);
}

TEST_F(MenuPopupProcedureTest, TheRecordingRowComesOnlyWithRecordingSupport)
{
    for (bool video : {false, true}) {
        SCOPED_TRACE(video);
        setVideoSupported(video);
        // The popup is created without a callback and isn't opened, because the rows depend on
        // video support at creation. The thumbnail and language rows are there in both cases.
        SettingPopup* settings = SettingPopup::create(nullptr);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->getSwitch(SettingPopup::TYPE_RECORDING) != nullptr, video);
        EXPECT_NE(settings->getSwitch(SettingPopup::TYPE_CLEAR_THUMBNAIL), nullptr);
        EXPECT_NE(settings->getLanguageButton(), nullptr);
    }
    // The language row opens a choice instead of storing a switch, so it maps to a marker that
    // isn't a real key.
    EXPECT_EQ(SettingPopup::keyFromSettingType(SettingPopup::TYPE_LANGUAGE),
              static_cast<user_default::Key>(SettingPopup::NO_KEY));
}

TEST_F(MenuPopupProcedureTest, ASettingStoredOffOpensOnAndSlidesOffReportingNothing)
{
    UserDefaultUtil::setBoolForKey(user_default::Key::SE_ENABLED, false);
    UserDefaultUtil::setBoolForKey(user_default::Key::BGM_ENABLED, true);
    int reports = 0;
    // The callback just counts reports, so the opening animation can be told apart from a switch
    // changed by the player.
    SettingPopup* settings = SettingPopup::create([&](SettingPopup*, SettingPopup::SettingType, bool) { ++reports; });
    ASSERT_NE(settings, nullptr);
    popups()->open(settings, nullptr);
    MenuItemSwitch* effects = settings->getSwitch(SettingPopup::TYPE_SE);
    MenuItemSwitch* music = settings->getSwitch(SettingPopup::TYPE_BGM);
    // The logical state is right at once, before the knob has moved.
    EXPECT_FALSE(effects->isOn());
    EXPECT_TRUE(music->isOn());
    // Twice the slide time leaves room for the animation to end. The knob of a switch that is off
    // then lies left of one that is on.
    runFor(2.0f * MenuItemSwitch::SLIDE_TIME);
    EXPECT_LT(effects->getKnob()->getPositionX(), music->getKnob()->getPositionX()) << "slid off";
    // The slide merely shows the stored value; reporting it would look like a change made by the
    // player.
    EXPECT_EQ(reports, 0);
}

TEST_F(MenuPopupProcedureTest, AClearThumbnailToggleEvenBackMakesCloseAndBackRestartAtATitle)
{
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey);
        SettingPopup* settings = openSettings();
        ASSERT_NE(settings, nullptr);
        const bool before = UserDefaultUtil::getBoolForKey(user_default::Key::CLEAR_THUMBNAIL_ENABLED);
        // Two presses bring the stored value back to where it was, yet the restart must still
        // come: what counts is that the switch was touched, not whether the value differs in the
        // end.
        press(settings->getSwitch(SettingPopup::TYPE_CLEAR_THUMBNAIL));
        press(settings->getSwitch(SettingPopup::TYPE_CLEAR_THUMBNAIL));
        EXPECT_EQ(UserDefaultUtil::getBoolForKey(user_default::Key::CLEAR_THUMBNAIL_ENABLED), before);
        if (backKey) {
            EXPECT_TRUE(popups()->informAndroidBackKeyEvent());
        } else {
            press(settings->getCloseButton());
        }
        runFrames(2);
        auto* transition = dynamic_cast<platform::TransitionScene*>(director->getRunningScene());
        ASSERT_NE(transition, nullptr) << "a card turn-back";
        // The transition takes 0.5 seconds, so the 0.6 seconds run below are enough for the title
        // scene to become the running scene itself.
        EXPECT_FLOAT_EQ(transition->getDuration(), 0.5f);
        EXPECT_NE(dynamic_cast<TitleScene*>(transition->getInScene()), nullptr);
        runFor(0.6f);
        EXPECT_NE(dynamic_cast<TitleScene*>(director->getRunningScene()), nullptr);
        popups()->closeAll();
    }
}

TEST_F(MenuPopupProcedureTest, WithoutAClearThumbnailToggleCloseReturnsToTheMenu)
{
    SettingPopup* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    // Another switch is toggled on purpose: it is the thumbnail switch, not a changed setting in
    // general, that leads to the title.
    press(settings->getSwitch(SettingPopup::TYPE_BGM));
    press(settings->getCloseButton());
    runFor(0.5f);
    EXPECT_NE(topPopup<MenuPopup>(), nullptr);
    EXPECT_EQ(dynamic_cast<TitleScene*>(director->getRunningScene()), nullptr);
}

TEST_F(MenuPopupProcedureTest, TheSupportChoicesOpenThePagesAndTheMailer)
{
    // The handler is called directly and without a popup. The topic matters for mail; the two
    // pages are requested with NONE.
    MenuPopupProcedure::onSupportChosen(nullptr, SupportPopup::PRIVACY_POLICY, support::NONE);
    MenuPopupProcedure::onSupportChosen(nullptr, SupportPopup::AGREEMENT, support::NONE);
    MenuPopupProcedure::onSupportChosen(nullptr, SupportPopup::MAIL, support::BUG);
    EXPECT_EQ(callsTo("openUrl"),
              (std::vector<std::string> {menu_settings::PRIVACY_POLICY_URL, menu_settings::USER_AGREEMENT_URL}));
    const auto mails = javaSide->device().getMails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].address, menu_settings::SUPPORT_MAIL_ADDRESS);
    // The chosen topic, here BUG, determines the subject, while the body is built without it.
    EXPECT_EQ(mails[0].subject, support::mail::title(support::BUG));
    EXPECT_EQ(mails[0].body, support::mail::body());
}

} // namespace
