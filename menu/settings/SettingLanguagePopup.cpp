/*
 * Lays the offered languages out as a scrolling two-column grid of switches and turns touches on
 * it into a language change. A touch that begins on a switch holds it, and the release counts as a
 * choice if it lands on the same switch. A choice is stored and the strings reloaded at once,
 * while the logo frames and the restart wait for the close button. That button compares the
 * language found at opening, fixed since init, with the current choice.
 */
#include "menu/settings/SettingLanguagePopup.h"

#include "app/common/LocalizeManager.h"
#include "app/common/SpriteFrameManager.h"
#include "app/common/UserDefaultUtil.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "menu/TouchForwarding.h"
#include "menu/settings/TitleRestart.h"
#include "platform/render/LayerColor.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Touch.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/text/Label.h"
#include "ui/menu/LangSwitch.h"
#include "ui/table/PKScrollView.h"

#include <new>

using zf::core::Language;
using zf::core::PointUtils;

namespace {

const platform::Size CARD_SIZE(920, 500);
constexpr float LABEL_FONT_SIZE = 32.0f;
constexpr float VIEW_TITLE_ALLOWANCE = 20.0f + 60.0f;
constexpr float VIEW_BOTTOM = 30.0f;
constexpr float FIRST_ROW_CENTRE_FROM_TOP = 45.0f;
constexpr float LEFT_COLUMN = 3.0f / 10.0f;
constexpr float RIGHT_COLUMN = 7.0f / 10.0f;

} // namespace

const std::vector<Language::Type>& SettingLanguagePopup::offeredLanguages()
{
    // A language's index here sets its grid cell and becomes its switch's tag, which
    // onTouchLanguage uses to look the language up again. The list is static, so the returned
    // reference stays valid.
    static const std::vector<Language::Type> languages = {
        Language::ENGLISH,
        Language::JAPANESE,
        Language::CHINESE_TRADITIONAL,
        Language::CHINESE_SIMPLIFIED,
        Language::KOREAN,
        Language::SPANISH,
        Language::PORTUGUESE_BRAZIL,
        Language::FRENCH,
        Language::RUSSIAN,
        Language::SWEDISH,
        Language::FINNISH,
        Language::THAI,
        Language::VIETNAMESE,
        Language::INDONESIAN,
        Language::HINDI,
        Language::ARABIC,
    };
    return languages;
}

SettingLanguagePopup* SettingLanguagePopup::create(const Callback&)
{
    auto* popup = new (std::nothrow) SettingLanguagePopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback());
}

bool SettingLanguagePopup::initWithCallback()
{
    if (!ClosablePopup::init(nullptr, CARD_SIZE)) {
        return false;
    }
    _openingLanguage = LocalizeManager::getInstance()->getLanguageType();
    _selectedLanguage = _openingLanguage;
    const std::vector<Language::Type>& languages = offeredLanguages();
    // Rounds up so that an odd last language gets a row of its own: 16 languages give 8 rows, 17
    // would give 9.
    const std::size_t rows = (languages.size() + 1) / 2;
    platform::Layer* content = platform::Layer::create();
    if (content == nullptr) {
        return false;
    }
    content->setContentSize(platform::Size(CONTENT_WIDTH, static_cast<float>(rows) * ROW_HEIGHT));
    // Less than 500 - 80 = 420 is left once the title's height is taken off too, while 8 rows of
    // 90 make the content 720 high, so the list has to scroll.
    const float viewHeight = CARD_SIZE.height - (titleLabel->getContentSize().height + VIEW_TITLE_ALLOWANCE);
    _scrollView = PKScrollView::create(platform::Size(CONTENT_WIDTH, viewHeight), content);
    if (_scrollView == nullptr) {
        return false;
    }
    _scrollView->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    _scrollView->setPosition(PointUtils::pointToParent(_scrollView, card, PointUtils::HPos::CENTER,
                                                       PointUtils::VPos::BOTTOM, PointUtils::Margin(VIEW_BOTTOM)));
    _scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    card->addChild(_scrollView);

    TouchForwarding::attach(content, this);

    const platform::Size contentSize = content->getContentSize();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const bool on = languages[i] == _openingLanguage;
        platform::Label* label =
            zf::core::LabelUtils::createLabel(Language::displayStringFromTypeInSelf(languages[i]), LABEL_FONT_SIZE,
                                              on ? platform::Color3B::WHITE : platform::Color3B::BLACK);
        // One missing label or switch fails the whole popup, so after a successful init _switches
        // holds an entry for each offered language, in list order.
        LangSwitch* item = label == nullptr ? nullptr : LangSwitch::create(label, on);
        if (item == nullptr) {
            return false;
        }
        item->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        const float x = contentSize.width * (i % 2 == 0 ? LEFT_COLUMN : RIGHT_COLUMN);
        // Rows are counted down from the content's top: items 0 and 1 get 720 - 45 = 675, items 14
        // and 15 get 675 - 7 * 90 = 45.
        const float y = contentSize.height - FIRST_ROW_CENTRE_FROM_TOP - ROW_HEIGHT * static_cast<float>(i / 2);
        item->setPosition(platform::Vec2(x, y));
        item->setTag(static_cast<int>(i));
        content->addChild(item);
        _switches.push_back(item);
        if (on) {
            _selectedSwitch = item;
        }
    }
    return true;
}

LangSwitch* SettingLanguagePopup::switchAt(platform::Touch* touch, bool startLocation) const
{
    // Converting the point into the scrolled container's own space keeps the hit test right at any
    // scroll offset.
    const platform::Vec2 point = _scrollView->getContainer()->convertToNodeSpace(
        startLocation ? touch->getStartLocation() : touch->getLocation());
    LangSwitch* hit = nullptr;
    for (LangSwitch* item : _switches) {
        if (item->getBoundingBox().containsPoint(point)) {
            hit = item;
        }
    }
    return hit;
}

bool SettingLanguagePopup::onTouchBegan(platform::Touch* touch, platform::Event*)
{
    // While a switch is held a further touch is turned down, so the held one is not replaced
    // before it has been scaled back.
    if (_pressedSwitch != nullptr) {
        return false;
    }
    if (LangSwitch* item = switchAt(touch, true)) {
        item->runAction(platform::ScaleTo::create(PRESS_SECONDS, PRESSED_SCALE));
        _pressedSwitch = item;
    }
    return true;
}

void SettingLanguagePopup::onTouchEnded(platform::Touch* touch, platform::Event*)
{
    if (_pressedSwitch == nullptr) {
        return;
    }
    // Copied first because releasePressedSwitch clears the member; the switch shrinks back whether
    // or not the release counts.
    LangSwitch* pressed = _pressedSwitch;
    releasePressedSwitch();
    if (switchAt(touch, false) == pressed) {
        onTouchLanguage(pressed);
    }
}

void SettingLanguagePopup::onTouchCancelled(platform::Touch*, platform::Event*)
{
    if (_pressedSwitch != nullptr) {
        releasePressedSwitch();
    }
}

// Callers check _pressedSwitch for null first, as it is used here unchecked.
void SettingLanguagePopup::releasePressedSwitch()
{
    _pressedSwitch->runAction(platform::ScaleTo::create(PRESS_SECONDS, 1.0f));
    _pressedSwitch = nullptr;
}

void SettingLanguagePopup::onTouchLanguage(LangSwitch* item)
{
    // Touching the current choice again causes no reload, and the tag check keeps the list index
    // in range, 0 to 15 here.
    if (item == _selectedSwitch || item->getTag() < 0 ||
        static_cast<std::size_t>(item->getTag()) >= offeredLanguages().size()) {
        return;
    }
    const Language::Type language = offeredLanguages()[static_cast<std::size_t>(item->getTag())];
    if (_selectedSwitch != nullptr) {
        _selectedSwitch->changeState(false);
    }
    _selectedLanguage = language;
    item->changeState(true);
    _selectedSwitch = item;
    UserDefaultUtil::setIntegerForKey(user_default::Key::LANGUAGE_IN_APP, language);
    LocalizeManager::getInstance()->reloadLocalLocalizedStrings();
    LocalizeManager::getInstance()->prepareForXRB(LocalizeManager::PROJECT_ID, Language::ENGLISH, nullptr);
}

void SettingLanguagePopup::onTouchButton(platform::Ref* sender)
{
    // What counts is the final choice, not whether a switch was touched: going from English to
    // French and back closes without a restart.
    if (_selectedLanguage == _openingLanguage) {
        ClosablePopup::onTouchButton(sender);
        return;
    }
    // Choices made in between loaded no logos, so English, then Japanese, then French needs just
    // one swap, from English to French.
    SpriteFrameManager::getInstance()->removeLocaledLogoSpriteFrames(_openingLanguage);
    SpriteFrameManager::getInstance()->addLocaledLogoSpriteFrames(_selectedLanguage);
    TitleRestart::restart();
}
