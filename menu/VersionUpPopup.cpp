/*
 * Builds the update prompt and reports the player's choice through one callback. The buttons, and
 * the base popup's touch handler overridden here, all end in choose, which hands the popup itself
 * to the callback; nothing here closes it. The prompt type decides at creation which class is
 * built and whether the player may decline.
 */
#include "menu/VersionUpPopup.h"

#include "app/LocalizeManager.h"
#include "core/PointUtils.h"
#include "festival/FestivalVersionUpPopup.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Menu.h"
#include "ui/RoundButton.h"

#include <new>

using zf::core::PointUtils;

namespace {
constexpr int BUTTON_FONT_SIZE = 30;
constexpr float BUTTON_SPACING = 40.0f;
constexpr float BUTTON_MARGIN = 20.0f;
} // namespace

VersionUpPopup* VersionUpPopup::create(Type type, const ChoiceCallback& callback)
{
    // The festival prompt is a class of its own, returned through the same pointer type, so
    // callers need not tell them apart.
    if (type == FESTIVAL) {
        return FestivalVersionUpPopup::create(type, callback);
    }
    auto* popup = new (std::nothrow) VersionUpPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithType(type, callback));
}

bool VersionUpPopup::initWithType(Type type, const ChoiceCallback& callback)
{
    // No callback goes to the base, because the choice is reported through _onChoice instead.
    if (!ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    _type = type;
    _onChoice = callback;
    const bool forced = type == FORCE;
    // Every way to postpone has to be shut off together, since a close touch would otherwise be
    // reported as LATER.
    if (forced) {
        closeButton->setVisible(false);
        closeButton->setEnabled(false);
        setBackButtonClosable(false);
    }
    if (platform::Sprite* icon = platform::Sprite::createWithSpriteFrameName(ICON)) {
        icon->setPosition(PointUtils::pointToParent(icon, card, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
        card->addChild(icon);
    }
    LocalizeManager* texts = LocalizeManager::getInstance();
    RoundButton* allow = RoundButton::create(texts->localize(getLocalizeKeyPrefix() + "ALLOW"), BUTTON_FONT_SIZE,
                                             platform::Color3B::WHITE, RoundButton::DEFAULT_SIZE,
                                             [this](platform::Ref*) { choose(version_up::UPDATE); }, allowColor,
                                             RoundFrame::FRAMELESS);
    RoundButton* deny = forced ? nullptr
                               : RoundButton::create(texts->localize(getLocalizeKeyPrefix() + "DENY"), BUTTON_FONT_SIZE,
                                                     platform::Color3B::WHITE, RoundButton::DEFAULT_SIZE,
                                                     [this](platform::Ref*) { choose(version_up::LATER); }, denyColor,
                                                     RoundFrame::FRAMELESS);
    // A null deny button is expected when the prompt is forced, but counts as a failure otherwise.
    if (allow == nullptr || (!forced && deny == nullptr)) {
        return false;
    }
    const PointUtils::Margin margin(BUTTON_MARGIN);
    allow->setPosition(PointUtils::pointToParent(allow, menu, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM, margin));
    menu->addChild(allow);
    if (deny != nullptr) {
        // Moving both buttons by half of width plus spacing leaves 40 between them. A width of
        // 200, for example, would give a shift of 120 and centres 240 apart. A forced prompt skips
        // this and keeps its one button centred.
        const float shift = (RoundButton::DEFAULT_SIZE.width + BUTTON_SPACING) / 2;
        allow->setPositionX(allow->getPositionX() + shift);
        deny->setPosition(PointUtils::pointToParent(deny, menu, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM, margin));
        deny->setPositionX(deny->getPositionX() - shift);
        menu->addChild(deny);
    }
    return true;
}

void VersionUpPopup::choose(Choice choice)
{
    if (_onChoice) {
        _onChoice(this, choice);
    }
}

// Replaces the base handling rather than extending it, so a close touch only reports LATER and
// closing is left to the callback.
void VersionUpPopup::onTouchButton(platform::Ref* /*sender*/) { choose(version_up::LATER); }
