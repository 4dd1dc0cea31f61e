/*
 * Builds a card with a picture in the middle and a row of two buttons at the bottom, each of which
 * passes its choice to the stored callback through choose(). create() hands back a popup only if
 * initWithChoice() succeeds. The picture may be missing, while the row and both buttons are
 * required.
 */
#include "craft/editor/StartCraftTutorialPopup.h"

#include "core/PointUtils.h"
#include "core/localize/LocalizeManager.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Menu.h"
#include "ui/menu/HorizontalMenu.h"
#include "ui/menu/RoundButton.h"

#include <new>

using zf::core::PointUtils;

namespace {
constexpr int BUTTON_SPACING = 40;
constexpr int BUTTON_FONT_SIZE = 30;
constexpr float BUTTON_MARGIN = 30.0f;
} // namespace

StartCraftTutorialPopup* StartCraftTutorialPopup::create(const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) StartCraftTutorialPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithChoice(callback));
}

bool StartCraftTutorialPopup::initWithChoice(const ChoiceCallback& callback)
{
    // The base init runs before anything touches the card, and its failure ends the setup.
    if (!ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    _onChoice = callback;
    // Without the sprite frame the popup still opens, only with no picture.
    if (platform::Sprite* picture = platform::Sprite::createWithSpriteFrameName("builder_tutorial.png")) {
        picture->setPosition(
            PointUtils::pointToParent(picture, card, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
        card->addChild(picture);
    }
    zf::core::LocalizeManager* texts = zf::core::LocalizeManager::getInstance();
    const std::string prefix = getLocalizeKeyPrefix();
    HorizontalMenu* buttons = HorizontalMenu::create(BUTTON_SPACING);
    RoundButton* deny = RoundButton::create(
        texts->localize(prefix + "DENY"), BUTTON_FONT_SIZE, platform::Color3B::WHITE, RoundButton::DEFAULT_SIZE,
        [this](platform::Ref*) { choose(Deny); }, denyColor, RoundFrame::FRAMELESS);
    RoundButton* allow = RoundButton::create(
        texts->localize(prefix + "ALLOW"), BUTTON_FONT_SIZE, platform::Color3B::WHITE, RoundButton::DEFAULT_SIZE,
        [this](platform::Ref*) { choose(Allow); }, allowColor, RoundFrame::FRAMELESS);
    if (buttons == nullptr || deny == nullptr || allow == nullptr) {
        return false;
    }
    // The deny button goes in first, then allow. The row is placed after both are in it, so the
    // placement sees the filled row.
    buttons->add(deny);
    buttons->add(allow);
    buttons->setPosition(PointUtils::pointToParent(buttons, card, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM,
                                                   PointUtils::Margin(0.0f, BUTTON_MARGIN)));
    card->addChild(buttons);
    return true;
}

void StartCraftTutorialPopup::choose(Choice choice)
{
    // An empty callback is allowed, and calling an empty std::function would throw. No member is
    // used after the call, since the callback is where the popup gets closed.
    if (_onChoice) {
        _onChoice(this, choice);
    }
}
