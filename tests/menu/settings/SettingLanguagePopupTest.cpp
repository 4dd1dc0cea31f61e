/*
 * Checks the language popup: a touched switch stores the language and loads its strings at once,
 * while closing swaps the logo sheets and restarts at the title, provided the language differs
 * from the one at opening. The stored choice, the localized strings and the sprite frames are
 * shared across popups, so tests that loop over languages reset the first two before each opening
 * and drop the logo sheets after each restart. The device language is set to Japanese, which makes
 * the second switch the lit one whenever no choice is stored.
 */
#include "menu/settings/SettingLanguagePopup.h"
#include "menu/settings/TitleRestart.h"

#include "app/common/LocalizeManager.h"
#include "app/common/SpriteFrameManager.h"
#include "app/common/UserDefaultUtil.h"
#include "app/title/TitleScene.h"
#include "platform/bridge/DeviceStandIn.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/text/Label.h"
#include "platform/transition/TransitionScene.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/LangFile.h"
#include "ui/RoundFrame.h"
#include "ui/menu/LangSwitch.h"
#include "ui/table/PKScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using zf::core::Language;

namespace {

class SettingLanguagePopupTest : public menu_test::MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        // The facts are read, changed in one field and written back, so the other device facts
        // keep their values.
        platform::DeviceStandIn::Facts device = javaSide->device().getFacts();
        device.languageCode = "ja";
        javaSide->device().setFacts(device);
    }

    SettingLanguagePopup* openLanguages()
    {
        SettingLanguagePopup* popup = SettingLanguagePopup::create(nullptr);
        popups()->open(popup, nullptr);
        runFor(0.5f);
        return popup;
    }

    // 22 serves as the value for no choice: it is the default for a missing key and also what the
    // tests store to undo an earlier choice.
    static int chosen() { return UserDefaultUtil::getIntegerForKey(user_default::Key::LANGUAGE_IN_APP, 22); }

    static void expectLit(SettingLanguagePopup* popup, std::size_t position)
    {
        // Checks both that the expected switch is on and that no other is, then that the popup's
        // own record of the selection agrees with the switches.
        for (std::size_t i = 0; i < popup->getSwitches().size(); ++i) {
            EXPECT_EQ(popup->getSwitches()[i]->isOn(), i == position) << i;
        }
        EXPECT_EQ(popup->getSelectedSwitch(), popup->getSwitches()[position]);
    }

    bool restartedAtTitle() const
    {
        // True only while the transition runs, since the title is then the incoming scene of the
        // running one. Callers therefore ask two frames after the close, well within the 0.5
        // seconds.
        auto* transition = dynamic_cast<platform::TransitionScene*>(director->getRunningScene());
        return transition != nullptr && transition->getDuration() == 0.5f &&
            dynamic_cast<TitleScene*>(transition->getInScene()) != nullptr;
    }

    // Whether the title logo frame in use comes from the first logo sheet of the language.
    static bool showsLogoOf(Language::Type language)
    {
        const std::string sheet =
            std::filesystem::path(SpriteFrameManager::getInstance()->getLocaledLogoPlistNames(language).front())
                .stem()
                .string();
        const std::string picture = std::filesystem::path(builtSheetPath(sheet)).replace_extension(".png").string();
        // The frame name is the same for every language, so the name cannot tell which logo is
        // loaded. The texture behind it is compared with the one the cache gives for the expected
        // picture.
        const platform::SpriteFrame* frame =
            platform::SpriteFrameCache::getInstance()->getSpriteFrameByName("title_logo.png");
        return frame != nullptr && frame->getTexture() == platform::TextureCache::getInstance()->addImage(picture);
    }

    // Takes back the reference the close added, so that the next close loads the sheets again.
    static void dropLogoSheets(Language::Type language)
    {
        SpriteFrameManager::getInstance()->removeLocaledLogoSpriteFrames(language);
    }

    static bool holdsLabel(const platform::Node* node, const std::string& text)
    {
        // Searches the node itself and then its children, depth first, for a label with exactly
        // this text, and stops at the first match.
        const auto* label = dynamic_cast<const platform::Label*>(node);
        if (label != nullptr && label->getString() == text) {
            return true;
        }
        for (const platform::Node* child : node->getChildren()) {
            if (holdsLabel(child, text)) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(SettingLanguagePopupTest, EveryOfferedLanguageIsStoredAndLoadedAtOnceAndRestartsAtClose)
{
    const auto& languages = SettingLanguagePopup::offeredLanguages();
    ASSERT_EQ(languages.size(), 16u);
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const std::string code = Language::stringFromType(languages[i]);
        SCOPED_TRACE(code);
        UserDefaultUtil::setIntegerForKey(user_default::Key::LANGUAGE_IN_APP, 22);
        // Storing 22 does not change the strings already loaded from the last round's language, so
        // they are reloaded too before the popup is built.
        LocalizeManager::getInstance()->reloadLocalLocalizedStrings();
        SettingLanguagePopup* popup = openLanguages();
        ASSERT_EQ(popup->getSwitches().size(), 16u);
        expectLit(popup, 1);
        EXPECT_EQ(languages[1], Language::JAPANESE) << "the device language opens lit";

        popup->onTouchLanguage(popup->getSwitches()[i]);
        expectLit(popup, i);
        // Japanese is already lit, so touching it is no change: nothing is stored and the close
        // must not restart. This round loads no logo sheets and so skips the checks and the
        // clean-up below.
        if (languages[i] == Language::JAPANESE) {
            EXPECT_EQ(chosen(), 22) << "the lit one stores nothing";
            press(popup->getCloseButton());
            runFrames(2);
            EXPECT_FALSE(restartedAtTitle());
            runFor(0.6f);
            popups()->closeAll();
            continue;
        }
        EXPECT_EQ(chosen(), languages[i]);
        EXPECT_EQ(LocalizeManager::getInstance()->localize("SETTING_POPUP_TITLE"),
                  LangFile::read(code).texts.at("SETTING_POPUP_TITLE"))
            << "the local strings of the language, at once";
        press(popup->getCloseButton());
        runFrames(2);
        EXPECT_TRUE(restartedAtTitle());
        EXPECT_TRUE(showsLogoOf(languages[i])) << "the logo sheets are swapped at close";
        dropLogoSheets(languages[i]);
        // Longer than the 0.5-second transition, so the next round does not start inside it and
        // take it for its own restart.
        runFor(0.6f);
        popups()->closeAll();
    }
}

TEST_F(SettingLanguagePopupTest, TheNewTitleShowsTheChosenLanguage)
{
    const auto& languages = SettingLanguagePopup::offeredLanguages();
    // An own logo, a right-to-left script and one more with the English logo.
    for (const Language::Type language : {Language::KOREAN, Language::ARABIC, Language::THAI}) {
        const std::string code = Language::stringFromType(language);
        SCOPED_TRACE(code);
        UserDefaultUtil::setIntegerForKey(user_default::Key::LANGUAGE_IN_APP, 22);
        LocalizeManager::getInstance()->reloadLocalLocalizedStrings();
        SettingLanguagePopup* popup = openLanguages();
        const auto at = std::find(languages.begin(), languages.end(), language);
        ASSERT_NE(at, languages.end());
        popup->onTouchLanguage(popup->getSwitches()[static_cast<std::size_t>(at - languages.begin())]);
        press(popup->getCloseButton());
        // Long enough for the transition to end, so that the title itself is the running scene,
        // and for its opening to have begun, which the checks below require.
        runFor(TitleRestart::TRANSITION_SECONDS + TitleScene::OPENING_DELAY + 0.1f);
        // The hub's scene exit closes the popups; the fixture's plain scene leaves them.
        popups()->closeAll();
        auto* title = dynamic_cast<TitleScene*>(director->getRunningScene());
        ASSERT_NE(title, nullptr);
        ASSERT_TRUE(title->isOpeningRunning());
        // A tap during the opening ends it at once, so the start text can be checked without
        // waiting for the animation.
        tap(platform::Vec2(568.0f, 320.0f));
        EXPECT_FALSE(title->isOpeningRunning());
        EXPECT_TRUE(holdsLabel(title, LangFile::read(code).texts.at("TITLE_TAP_TO_START")));
        EXPECT_TRUE(showsLogoOf(language));
        dropLogoSheets(language);
    }
}

TEST_F(SettingLanguagePopupTest, BackToTheFirstLanguageClosesPlainly)
{
    SettingLanguagePopup* popup = openLanguages();
    popup->onTouchLanguage(popup->getSwitches()[5]);
    popup->onTouchLanguage(popup->getSwitches()[1]);
    // Switch 5 was lit in between, so going back is a real change and is stored, unlike a touch on
    // a switch that is already lit. Although the stored value is no longer 22, the close does not
    // restart, because the language is the same as at opening.
    EXPECT_EQ(chosen(), Language::JAPANESE);
    EXPECT_TRUE(popups()->informAndroidBackKeyEvent());
    runFrames(2);
    EXPECT_FALSE(restartedAtTitle());
    runFor(0.5f);
    EXPECT_EQ(topPopup<SettingLanguagePopup>(), nullptr);
}

TEST_F(SettingLanguagePopupTest, OnlyAFingerLiftedOnItsSwitchChoosesAndASecondFingerIsRefused)
{
    SettingLanguagePopup* popup = openLanguages();
    LangSwitch* english = popup->getSwitches()[0];
    LangSwitch* chinese = popup->getSwitches()[2];
    const platform::Vec2 onEnglish = onScreen(english);
    const platform::Vec2 onChinese = onScreen(chinese);

    touch(platform::TouchPhase::BEGAN, onEnglish);
    runFor(0.1f);
    EXPECT_FLOAT_EQ(english->getScale(), SettingLanguagePopup::PRESSED_SCALE);
    // The second finger makes a complete tap on another switch while the first is still down, and
    // the later check of the stored choice shows that it was ignored. The first finger then slides
    // to that same switch and lifts there, which must choose neither switch.
    touch(platform::TouchPhase::BEGAN, onChinese, 1);
    touch(platform::TouchPhase::ENDED, onChinese, 1);
    touch(platform::TouchPhase::MOVED, onChinese);
    touch(platform::TouchPhase::ENDED, onChinese);
    runFor(0.1f);
    EXPECT_FLOAT_EQ(english->getScale(), 1.0f);
    EXPECT_EQ(chosen(), 22) << "slid off: nothing chosen";
    expectLit(popup, 1);

    touch(platform::TouchPhase::BEGAN, onEnglish);
    touch(platform::TouchPhase::CANCELLED, onEnglish);
    runFor(0.1f);
    EXPECT_FLOAT_EQ(english->getScale(), 1.0f);
    EXPECT_EQ(chosen(), 22) << "cancelled: nothing chosen";

    // A plain tap on the same switch comes last and shows that the slide and the cancel left
    // nothing behind that blocks a later choice.
    tap(onEnglish);
    EXPECT_EQ(chosen(), Language::ENGLISH);
    expectLit(popup, 0);
}

TEST_F(SettingLanguagePopupTest, TheSixteenNamesAreShapedInTheirOwnScripts)
{
    SettingLanguagePopup* popup = openLanguages();
    const auto& languages = SettingLanguagePopup::offeredLanguages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        auto* label = dynamic_cast<platform::Label*>(popup->getSwitches()[i]->getFrame()->getContent());
        ASSERT_NE(label, nullptr);
        // Each name is expected in its own language, whatever language the popup is shown in. A
        // width above zero shows that the text was laid out.
        EXPECT_EQ(label->getString(), Language::displayStringFromTypeInSelf(languages[i]));
        EXPECT_GT(label->getContentSize().width, 0.0f);
    }
    // Offset 0 puts the bottom of the content at the bottom of the view, which shows the last
    // rows. The view height minus the content height, a negative number for a list taller than its
    // view, shows the first ones.
    popup->getScrollView()->setContentOffset(platform::Vec2(0.0f, 0.0f));
    runFrames(1);
    saveScreen("last_rows");
    popup->getScrollView()->setContentOffset(
        platform::Vec2(0.0f,
                       popup->getScrollView()->getViewSize().height -
                           popup->getScrollView()->getContainer()->getContentSize().height));
    // The new offset needs a frame to be drawn before the screen is saved.
    runFrames(1);
    saveScreen("first_rows");
}

} // namespace
