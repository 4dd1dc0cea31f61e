/*
 * Lays out a notice card with a picture under the title, a description and a close button at the
 * bottom. The base popup's init comes first, since the card, menu and title label used here belong
 * to it. The picture and the text are optional and are left out when they can't be created, while
 * a missing button makes the whole creation fail. The button precedes the text because the text's
 * height on the card is worked out from the button's size.
 */
#include "festival/popup/FestivalTermOverPopup.h"

#include "app/common/LocalizeManager.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "ui/menu/RoundButton.h"

#include <new>

using zf::core::PointUtils;

namespace {
constexpr int BUTTON_FONT_SIZE = 30;
constexpr float TEXT_FONT_SIZE = 30.0f;
constexpr float MARGIN = 20.0f;
constexpr float PICTURE_DROP = 30.0f;
const platform::Color3B BUTTON_COLOR(87, 85, 84);
const platform::Color3B TEXT_COLOR(69, 69, 69);
} // namespace

FestivalTermOverPopup* FestivalTermOverPopup::create(const Callback& callback)
{
    auto* popup = new (std::nothrow) FestivalTermOverPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}

bool FestivalTermOverPopup::initWithCallback(const Callback& callback)
{
    if (!ClosablePopup::init(callback, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    if (platform::Sprite* picture = platform::Sprite::createWithSpriteFrameName(PICTURE)) {
        // Without a title there is nothing to hang the picture from, so it is still added but
        // keeps its default position.
        if (titleLabel != nullptr) {
            picture->setPosition(PointUtils::pointToSibling(picture, titleLabel, PointUtils::HPos::CENTER,
                                                            PointUtils::VPos::OUTSIDE_BOTTOM,
                                                            PointUtils::Margin(PICTURE_DROP)));
        }
        card->addChild(picture);
    }
    // The tap is passed to the inherited onTouchButton, so this button adds no closing logic of
    // its own.
    auto* button = RoundButton::create(
        LocalizeManager::getInstance()->localize("COMMON_CLOSE_BUTTON"), BUTTON_FONT_SIZE, platform::Color3B::WHITE,
        RoundButton::DEFAULT_SIZE, [this](platform::Ref* sender) { onTouchButton(sender); }, BUTTON_COLOR,
        RoundFrame::FRAMELESS);
    if (button == nullptr) {
        return false;
    }
    button->setPosition(PointUtils::pointToParent(button, menu, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM,
                                                  PointUtils::Margin(MARGIN)));
    menu->addChild(button);
    _bottomCloseButton = button;
    if (platform::Label* text = zf::core::LabelUtils::createLabel(
            LocalizeManager::getInstance()->localize(getLocalizeKeyPrefix() + "DESCRIPTION"), TEXT_FONT_SIZE,
            TEXT_COLOR)) {
        // Margin below the button, the button, and margin above it: a button 80 high would put the
        // text 20 + 80 + 20 = 120 above the card's bottom edge.
        const float aboveButton = MARGIN + button->getContentSize().height + MARGIN;
        text->setPosition(PointUtils::pointToParent(text, card, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM,
                                                    PointUtils::Margin(0.0f, aboveButton)));
        card->addChild(text);
    }
    return true;
}
