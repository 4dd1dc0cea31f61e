/*
 * Lays out the rating prompt as a chain: the pen hangs below the title, the text below the pen,
 * and the button row stands near the card's bottom. Each button hands this popup and its choice to
 * the stored callback. A pen or text that cannot be made leaves a plainer prompt, but a failed
 * base card or button row makes creation fail.
 */
#include "menu/notice/ReviewPopup.h"

#include "app/common/LocalizeManager.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "menu/PopupButton.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "ui/menu/RoundButton.h"

#include <new>

using zf::core::PointUtils;

namespace {
const platform::Size CARD_SIZE(920, 500);
const platform::Color3B TEXT_COLOR(69, 69, 69);
constexpr float PEN_GAP = 20.0f;
constexpr float TEXT_GAP = 15.0f;
constexpr float FONT_SIZE = 30.0f;
constexpr int BUTTON_SPACING = 40;
constexpr float BUTTON_BOTTOM = 30.0f;
} // namespace

ReviewPopup* ReviewPopup::create(const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) ReviewPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}

bool ReviewPopup::initWithCallback(const ChoiceCallback& callback)
{
    // Has to come first, as titleLabel and card are used to place everything below.
    if (!ClosablePopup::init(nullptr, CARD_SIZE)) {
        return false;
    }
    _choiceCallback = callback;
    platform::Sprite* pen = platform::Sprite::createWithSpriteFrameName("review_pen.png");
    // The text takes its place from the pen, so it is made only inside this branch; with no pen
    // the text is missing as well.
    if (pen != nullptr) {
        pen->setPosition(PointUtils::pointToSibling(pen, titleLabel, PointUtils::HPos::CENTER,
                                                    PointUtils::VPos::OUTSIDE_BOTTOM, PointUtils::Margin(PEN_GAP)));
        card->addChild(pen);
        platform::Label* text = zf::core::LabelUtils::createLabel(
            LocalizeManager::getInstance()->localize("REVIEW_POPUP_URGE_TEXT"), FONT_SIZE, TEXT_COLOR);
        if (text != nullptr) {
            text->setPosition(PointUtils::pointToSibling(
                text, pen, PointUtils::HPos::CENTER, PointUtils::VPos::OUTSIDE_BOTTOM, PointUtils::Margin(TEXT_GAP)));
            card->addChild(text);
        }
    }
    const auto report = [this](Choice choice) {
        return [this, choice](platform::Ref*) {
            // Calling an empty std::function throws, so a popup made without a callback ignores
            // the tap instead.
            if (_choiceCallback) {
                _choiceCallback(this, choice);
            }
        };
    };
    _denyButton = PopupButton::create("REVIEW_POPUP_DENY", denyColor, report(DENY));
    _allowButton = PopupButton::create("REVIEW_POPUP_ALLOW", allowColor, report(ALLOW));
    return PopupButton::addRow(card, BUTTON_SPACING, BUTTON_BOTTOM, {_denyButton, _allowButton}) != nullptr;
}
