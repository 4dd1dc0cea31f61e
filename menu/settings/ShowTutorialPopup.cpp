/*
 * Lays out a card with a picture and two buttons, and turns each way of leaving it into a single
 * answer. The buttons carry their answer as a node tag, so a tap reaches onTouchButton, which
 * reads the tag and passes the result to answer. There the stored callback is taken out of the
 * popup, the base class closes the popup, and the callback runs last.
 */
#include "menu/settings/ShowTutorialPopup.h"

#include "app/common/LocalizeManager.h"
#include "core/PointUtils.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "ui/menu/RoundButton.h"

#include <new>
#include <utility>

namespace {
constexpr int BUTTON_FONT_SIZE = 30;
constexpr float BUTTON_BOTTOM_GAP = 10.0f;
constexpr float PICTURE_GAP = 50.0f;
} // namespace

ShowTutorialPopup* ShowTutorialPopup::create(const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) ShowTutorialPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}

bool ShowTutorialPopup::initWithCallback(const ChoiceCallback& callback)
{
    if (!ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    _choiceCallback = callback;
    // A missing picture is tolerated and the popup opens without it, whereas a missing button
    // makes the whole creation fail.
    if (platform::Sprite* picture = platform::Sprite::createWithSpriteFrameName("tutorial.png")) {
        picture->setPosition(zf::core::PointUtils::pointToSibling(
            picture, titleLabel, zf::core::PointUtils::HPos::CENTER, zf::core::PointUtils::VPos::OUTSIDE_BOTTOM,
            zf::core::PointUtils::Margin(PICTURE_GAP)));
        card->addChild(picture);
    }
    _noButton = createButton("NO", denyColor, NO, CARD_WIDTH / 3.0f);
    _yesButton = createButton("YES", allowColor, YES, CARD_WIDTH * 2.0f / 3.0f);
    if (_noButton == nullptr || _yesButton == nullptr) {
        return false;
    }
    closeButton->setTag(NO);
    return true;
}

RoundButton* ShowTutorialPopup::createButton(const char* key, const platform::Color3B& frameColor, Choice choice,
                                             float x)
{
    RoundButton* button = RoundButton::create(
        LocalizeManager::getInstance()->localize(getLocalizeKeyPrefix() + key), BUTTON_FONT_SIZE,
        platform::Color3B::WHITE, RoundButton::DEFAULT_SIZE, [this](platform::Ref* sender) { onTouchButton(sender); },
        frameColor, RoundFrame::FRAMELESS);
    if (button == nullptr) {
        return nullptr;
    }
    button->setTag(choice);
    button->setPosition(platform::Vec2(x, button->getContentSize().height + BUTTON_BOTTOM_GAP));
    menu->addChild(button);
    return button;
}

void ShowTutorialPopup::onTouchButton(platform::Ref* sender)
{
    // A null sender stays null through the cast, so the back key takes the NO branch, as does a
    // tag other than YES.
    const auto* item = dynamic_cast<platform::Node*>(sender);
    answer(item != nullptr && item->getTag() == YES ? YES : NO);
}

void ShowTutorialPopup::answer(Choice choice)
{
    // Taking the callback out first means that a second answer finds nothing to call. A moved-from
    // std::function has an unspecified content, hence the explicit reset.
    ChoiceCallback callback = std::move(_choiceCallback);
    _choiceCallback = nullptr;
    // The callback may open the next popup: this one is gone from the stack by then.
    retain();
    // The call names the base class because the override would come back to answer and recurse
    // without end.
    ClosablePopup::onTouchButton(nullptr);
    if (callback) {
        callback(choice);
    }
    release();
}
