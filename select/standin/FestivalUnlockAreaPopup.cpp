/*
 * Adds a list of unlocked stages and a challenge button to the choice popup. The base init has to
 * come first, because the button is placed against the popup's menu and added to it. A press goes
 * through choose, which takes the choice to report.
 */
#include "select/standin/FestivalUnlockAreaPopup.h"

#include "app/LocalizeManager.h"
#include "core/PointUtils.h"
#include "platform/ui/Menu.h"
#include "select/standin/FestivalStageData.h"
#include "ui/RoundButton.h"

#include <new>

namespace {
const platform::Color3B BUTTON_TEXT_COLOR(255, 255, 255);
constexpr int BUTTON_FONT_SIZE = 30;
constexpr float BUTTON_BOTTOM_MARGIN = 40.0f;
} // namespace

FestivalUnlockAreaPopup* FestivalUnlockAreaPopup::create(const platform::Vector<FestivalStageData*>& stages,
                                                         const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) FestivalUnlockAreaPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithStages(stages, callback));
}

bool FestivalUnlockAreaPopup::initWithStages(const platform::Vector<FestivalStageData*>& stages,
                                             const ChoiceCallback& callback)
{
    if (!initWithChoice(callback)) {
        return false;
    }
    // Copies the list, so later changes to the caller's list do not reach the popup.
    _stages = stages;
    // The handler holds a plain pointer to the popup, so the button does not keep its own popup
    // alive.
    RoundButton* challenge = RoundButton::create(
        LocalizeManager::getInstance()->localize("FESTIVAL_UNLOCK_AREA_POPUP_CHALLENGE"), BUTTON_FONT_SIZE,
        BUTTON_TEXT_COLOR, RoundButton::DEFAULT_SIZE, [this](platform::Ref*) { choose(festival_unlock::CHALLENGE); },
        allowColor, RoundFrame::FRAMELESS);
    // The popup is not offered without its challenge button; the whole init fails instead.
    if (challenge == nullptr) {
        return false;
    }
    challenge->setPosition(zf::core::PointUtils::pointToParent(challenge, getMenu(), zf::core::PointUtils::HPos::CENTER,
                                                               zf::core::PointUtils::VPos::BOTTOM,
                                                               zf::core::PointUtils::Margin(0, BUTTON_BOTTOM_MARGIN)));
    getMenu()->addChild(challenge);
    // A plain pointer for the getter; the button belongs to the menu as its child.
    _challengeButton = challenge;
    return true;
}
