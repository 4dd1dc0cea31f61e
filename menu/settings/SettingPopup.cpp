/*
 * Builds the settings card: a row for each offered setting, with a caption on the left and a
 * switch or the language button on the right. Init takes the list from offeredRows, and addRow
 * places each row, has createControl put its control in the popup's menu and draws the line below.
 * Switches start from the stored values, but a touch is not stored here: the callback receives the
 * row and the new state. Touching the clear-thumbnail switch also turns closing into a restart.
 */
#include "menu/settings/SettingPopup.h"

#include "app/common/LocalizeManager.h"
#include "app/common/UserDefaultUtil.h"
#include "app/popup/PopupManager.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "core/localize/Language.h"
#include "menu/settings/SettingLanguagePopup.h"
#include "menu/settings/TitleRestart.h"
#include "platform/render/DrawNode.h"
#include "platform/render/LayerColor.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "service/video/EveryplayManager.h"
#include "ui/Rectangle.h"
#include "ui/menu/Button.h"
#include "ui/menu/MenuItemSwitch.h"

#include <map>
#include <new>

using zf::core::PointUtils;

namespace {

const platform::Size CARD_SIZE(920, 500);
const platform::Color3B CAPTION_COLOR(69, 69, 69);
const platform::Color4F SEPARATOR_COLOR(220 / 255.0f, 220 / 255.0f, 220 / 255.0f, 1.0f);
const platform::Size LANGUAGE_BUTTON_SIZE(200, 70);
constexpr float SIDE_INSET = 150.0f;
constexpr float ROW_HEIGHT = 63.0f;
constexpr float CAPTION_MARGIN = 10.0f;
constexpr float CAPTION_FONT_SIZE = 30.0f;
constexpr float ROWS_TOP_GAP = 20.0f;
constexpr float LANGUAGE_BUTTON_INSET = 120.0f;
constexpr float SWITCH_EXTRA_INSET = 10.0f;
constexpr float SEPARATOR_RADIUS = 1.0f;

// The caption key of a row: "SETTING_POPUP_" and the row's name.
std::string captionKeyFromSettingType(SettingPopup::SettingType row)
{
    // A row without an entry gets an empty caption key rather than an error, so a new SettingType
    // needs its own line in this map.
    static const std::map<SettingPopup::SettingType, std::string> keys = {
        {SettingPopup::TYPE_BGM, "SETTING_POPUP_TYPE_BGM"},
        {SettingPopup::TYPE_SE, "SETTING_POPUP_TYPE_SE"},
        {SettingPopup::TYPE_RECORDING, "SETTING_POPUP_TYPE_RECORDING"},
        {SettingPopup::TYPE_CLEAR_THUMBNAIL, "SETTING_POPUP_TYPE_CLEAR_THUMBNAIL"},
        {SettingPopup::TYPE_LANGUAGE, "SETTING_POPUP_TYPE_LANGUAGE"},
    };
    const auto found = keys.find(row);
    return found == keys.end() ? std::string() : found->second;
}

} // namespace

SettingPopup* SettingPopup::create(const SwitchCallback& callback)
{
    auto* popup = new (std::nothrow) SettingPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}

user_default::Key SettingPopup::keyFromSettingType(SettingType row)
{
    // TYPE_LANGUAGE has no entry and comes back as NO_KEY. createControl deals with that row
    // before it reads a stored value, so NO_KEY is not looked up for the offered rows.
    static const std::map<SettingType, user_default::Key> keys = {
        {TYPE_BGM, user_default::Key::BGM_ENABLED},
        {TYPE_SE, user_default::Key::SE_ENABLED},
        {TYPE_RECORDING, user_default::Key::RECORDING_ENABLED},
        {TYPE_CLEAR_THUMBNAIL, user_default::Key::CLEAR_THUMBNAIL_ENABLED},
    };
    const auto found = keys.find(row);
    return found == keys.end() ? static_cast<user_default::Key>(NO_KEY) : found->second;
}

std::vector<SettingPopup::SettingType> SettingPopup::offeredRows()
{
    std::vector<SettingType> rows = {TYPE_BGM, TYPE_SE};
    // Without recording support the later rows move up and leave no gap, since a row is placed by
    // its index in this list and not by its enum value.
    if (EveryplayManager::getInstance()->isSupported()) {
        rows.push_back(TYPE_RECORDING);
    }
    rows.push_back(TYPE_CLEAR_THUMBNAIL);
    rows.push_back(TYPE_LANGUAGE);
    return rows;
}

bool SettingPopup::initWithCallback(const SwitchCallback& callback)
{
    if (!ClosablePopup::init(nullptr, CARD_SIZE)) {
        return false;
    }
    _switchCallback = callback;
    // One draw node collects the lines of all rows, and it must exist before the first addRow,
    // which draws into it.
    _separators = platform::DrawNode::create();
    if (_separators == nullptr) {
        return false;
    }
    card->addChild(_separators);
    const std::vector<SettingType> rows = offeredRows();
    for (std::size_t j = 0; j < rows.size(); ++j) {
        if (!addRow(rows[j], static_cast<int>(j), j + 1 == rows.size())) {
            return false;
        }
    }
    return true;
}

bool SettingPopup::addRow(SettingType row, int position, bool last)
{
    platform::Node* rowNode = platform::Node::create();
    if (rowNode == nullptr) {
        return false;
    }
    rowNode->setContentSize(platform::Size(CARD_SIZE.width - 2.0f * SIDE_INSET, ROW_HEIGHT));
    platform::Label* caption = zf::core::LabelUtils::createLabel(
        LocalizeManager::getInstance()->localize(captionKeyFromSettingType(row)), CAPTION_FONT_SIZE, CAPTION_COLOR);
    // A caption that cannot be made leaves the row without text, while a missing control further
    // down fails the whole popup.
    if (caption != nullptr) {
        caption->setPosition(PointUtils::pointToParent(caption, rowNode, PointUtils::HPos::LEFT,
                                                       PointUtils::VPos::CENTER, PointUtils::Margin(CAPTION_MARGIN)));
        rowNode->addChild(caption);
    }
    // This has to come before createControl, which reads the row's position to line up its
    // control. The gap below the title is 20 + 63 * position: 20 for the first row, 83 for the
    // second, 272 for a fifth.
    rowNode->setPosition(
        PointUtils::pointToSibling(rowNode, titleLabel, PointUtils::HPos::CENTER, PointUtils::VPos::OUTSIDE_BOTTOM,
                                   PointUtils::Margin(ROW_HEIGHT * static_cast<float>(position) + ROWS_TOP_GAP)));
    if (createControl(row, rowNode) == nullptr) {
        return false;
    }
    card->addChild(rowNode);
    // Lines go between rows, so five rows get four. The draw node is given no position of its own
    // in the card, so the row's card position serves directly as the start.
    if (!last) {
        const platform::Vec2 from = rowNode->getPosition();
        _separators->drawSegment(from, from + platform::Vec2(rowNode->getContentSize().width, 0.0f), SEPARATOR_RADIUS,
                                 SEPARATOR_COLOR);
    }
    return true;
}

// Adds the control to the menu, not to rowNode, so x is worked out from the menu's right side and
// y from the row. A null result makes addRow, and with it the popup's init, fail.
platform::MenuItem* SettingPopup::createControl(SettingType row, platform::Node* rowNode)
{
    // The menu covers the card, so the row's card position serves as a sibling's.
    const auto rowCentreY = [rowNode](platform::Node* control) {
        return PointUtils::pointToSibling(control, rowNode, PointUtils::VPos::CENTER).y;
    };
    if (row == TYPE_LANGUAGE) {
        Rectangle* frame = Rectangle::create(LANGUAGE_BUTTON_SIZE, true);
        if (frame == nullptr) {
            return nullptr;
        }
        // The name is set once and needs no refresh: closing the language popup with another
        // language restarts the game.
        const std::string name =
            zf::core::Language::displayStringFromTypeInSelf(LocalizeManager::getInstance()->getLanguageType());
        if (platform::Label* label =
                zf::core::LabelUtils::createLabel(name, CAPTION_FONT_SIZE, platform::Color3B::BLACK)) {
            label->setPosition(
                PointUtils::pointToParent(label, frame, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
            frame->addChild(label);
        }
        _languageButton = Button::create(frame, [this](platform::Ref* sender) { onTouchLanguageButton(sender); });
        if (_languageButton == nullptr) {
            return nullptr;
        }
        _languageButton->setPosition(
            platform::Vec2(PointUtils::pointToParent(_languageButton, menu, PointUtils::HPos::RIGHT,
                                                     PointUtils::Margin(LANGUAGE_BUTTON_INSET))
                               .x,
                           rowCentreY(_languageButton)));
        menu->addChild(_languageButton);
        return _languageButton;
    }
    MenuItemSwitch* toggle = MenuItemSwitch::create(
        [this, row](MenuItemSwitch* sender) {
            // Any touch sets the flag and nothing here clears it, so switching the option over and
            // back again still ends in a restart on closing.
            if (row == TYPE_CLEAR_THUMBNAIL) {
                _clearThumbnailTouched = true;
            }
            if (_switchCallback) {
                _switchCallback(this, row, sender->isOn());
            }
        },
        true);
    if (toggle == nullptr) {
        return nullptr;
    }
    // The extra 10 adds to the margin of 150, which makes an inset of 160.
    const float x = PointUtils::pointToParent(toggle, menu, PointUtils::HPos::RIGHT, PointUtils::Margin(SIDE_INSET)).x -
        SWITCH_EXTRA_INSET;
    toggle->setPosition(platform::Vec2(x, rowCentreY(toggle)));
    menu->addChild(toggle);
    // Replaces the initial true given at creation with the stored value, with false as the
    // fallback.
    toggle->setOn(UserDefaultUtil::getBoolForKey(keyFromSettingType(row), false));
    _switches.emplace_back(row, toggle);
    return toggle;
}

void SettingPopup::onTouchButton(platform::Ref* sender)
{
    if (_clearThumbnailTouched) {
        TitleRestart::restart();
        return;
    }
    ClosablePopup::onTouchButton(sender);
}

void SettingPopup::onTouchLanguageButton(platform::Ref*)
{
    // Null will do as the callback, because SettingLanguagePopup ignores it and does its own
    // storing and restarting.
    PopupManager::getInstance()->open(SettingLanguagePopup::create(nullptr), nullptr);
}

MenuItemSwitch* SettingPopup::getSwitch(SettingType row) const
{
    // The language button is kept apart from _switches, so TYPE_LANGUAGE yields null, as does
    // TYPE_RECORDING where that row is not offered.
    for (const auto& entry : _switches) {
        if (entry.first == row) {
            return entry.second;
        }
    }
    return nullptr;
}
