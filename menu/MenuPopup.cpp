/*
 * Fills a popup card with rows of icon buttons, one for each choice offered on the device. A
 * choice's name ties its parts together: it gives the icon's frame and the caption's localisation
 * key, while its number becomes the button's tag. A touch passes through the button's lambda to
 * the stored callback, and getChoiceButton finds a button again by its tag. A missing row, icon or
 * button makes the whole popup fail.
 */
#include "menu/MenuPopup.h"

#include "app/common/LocalizeManager.h"
#include "core/PointUtils.h"
#include "core/StringUtils.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "service/video/EveryplayManager.h"
#include "ui/menu/Button.h"
#include "ui/menu/HorizontalMenu.h"

#include <map>
#include <new>

using zf::core::PointUtils;

namespace {

const platform::Size CARD_SIZE(920, 500);
const platform::Color3B CAPTION_COLOR(69, 69, 69);
constexpr int ROW_SPACING = 70;
constexpr float CAPTION_FONT_SIZE = 24.0f;
constexpr float CAPTION_GAP = 4.0f;
constexpr float FIRST_ROW_TOP = 112.5f;
constexpr float ROW_GAP = 60.0f;

} // namespace

MenuPopup* MenuPopup::create(const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) MenuPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}

std::string MenuPopup::stringFromChoice(Choice choice)
{
    static const std::map<Choice, std::string> names = {
        {INFORMATION, "information"}, {PROFILE, "profile"},   {SETTING, "setting"},     {SUPPORT, "support"},
        {TWITTER, "twitter"},         {FACEBOOK, "facebook"}, {EVERYPLAY, "everyplay"},
    };
    const auto found = names.find(choice);
    // Values outside the map give an empty name instead of an error.
    return found == names.end() ? std::string() : found->second;
}

std::vector<MenuPopup::Choice> MenuPopup::offeredChoices()
{
    std::vector<Choice> choices = {INFORMATION, PROFILE, SETTING, SUPPORT, TWITTER, FACEBOOK};
    if (EveryplayManager::getInstance()->isSupported()) {
        choices.push_back(EVERYPLAY);
    }
    return choices;
}

bool MenuPopup::initWithCallback(const ChoiceCallback& callback)
{
    if (!ClosablePopup::init(nullptr, CARD_SIZE)) {
        return false;
    }
    _choiceCallback = callback;
    const std::vector<Choice> choices = offeredChoices();
    // Each pass fills one row and the last may be shorter: seven choices give rows of four and
    // three.
    for (std::size_t first = 0; first < choices.size(); first += BUTTONS_PER_ROW) {
        HorizontalMenu* row = HorizontalMenu::create(ROW_SPACING);
        if (row == nullptr) {
            return false;
        }
        for (std::size_t i = first; i < choices.size() && i < first + BUTTONS_PER_ROW; ++i) {
            platform::MenuItem* button = createChoiceButton(choices[i]);
            if (button == nullptr) {
                return false;
            }
            row->add(button);
        }
        const float rowHeight = row->getContentSize().height;
        // Counts the rows placed so far, so the row is appended to the list only after this. With
        // rows 100 high the first top margin is 112.5 and the second 112.5 + 160 = 272.5.
        const float top = FIRST_ROW_TOP + static_cast<float>(_rows.size()) * (rowHeight + ROW_GAP);
        row->setPosition(PointUtils::pointToParent(row, card, PointUtils::HPos::CENTER, PointUtils::VPos::TOP,
                                                   PointUtils::Margin(0.0f, top)));
        card->addChild(row);
        _rows.push_back(row);
    }
    return true;
}

platform::MenuItem* MenuPopup::createChoiceButton(Choice choice)
{
    const std::string name = stringFromChoice(choice);
    // SETTING, for example, uses the frame "menu_setting.png" and a caption key that ends in
    // "SETTING_BUTTON".
    platform::Sprite* icon = platform::Sprite::createWithSpriteFrameName("menu_" + name + ".png");
    if (icon == nullptr) {
        return nullptr;
    }
    Button* button = Button::create(icon, [this, choice](platform::Ref*) {
        // Tested at the touch, so a menu created with an empty callback still shows its buttons
        // and ignores touches on them.
        if (_choiceCallback) {
            _choiceCallback(this, choice);
        }
    });
    if (button == nullptr) {
        return nullptr;
    }
    button->setTag(choice);
    const std::string caption = LocalizeManager::getInstance()->localize(
        getLocalizeKeyPrefix() + zf::core::StringUtils::toupper(name) + "_BUTTON");
    platform::Label* label = zf::core::LabelUtils::createLabel(caption, CAPTION_FONT_SIZE, CAPTION_COLOR);
    // A caption that cannot be made is left out and the button still works, whereas a missing icon
    // gives no button at all.
    if (label != nullptr) {
        label->setPosition(PointUtils::pointToParent(label, button, PointUtils::HPos::CENTER,
                                                     PointUtils::VPos::OUTSIDE_BOTTOM,
                                                     PointUtils::Margin(CAPTION_GAP)));
        button->addChild(label);
    }
    return button;
}

platform::MenuItem* MenuPopup::getChoiceButton(Choice choice) const
{
    for (HorizontalMenu* row : _rows) {
        // The cast gives null both for a row without this tag and for a child that is no menu
        // item, so the search goes on to the next row.
        if (auto* button = dynamic_cast<platform::MenuItem*>(row->getChildByTag(choice))) {
            return button;
        }
    }
    return nullptr;
}
