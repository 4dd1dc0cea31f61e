/*
 * Gives the shared stage question a factory and a popup type of its own, while the layout, the
 * buttons and the reporting of the choice come from CraftConfirmPopup.
 */
#pragma once

#include "craft/play/CraftConfirmPopup.h"
#include "game/scene/StageData.h"

// Asks before a stage leaves the player's favourites.
class CancelFavoriteConfirmPopup : public CraftConfirmPopup {
public:
    static CancelFavoriteConfirmPopup* create(const stage::remote::Information& stage, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::CANCEL_FAVORITE_CONFIRM; }

private:
    CancelFavoriteConfirmPopup() = default;
    bool initWithStage(const stage::remote::Information& stage, const ChoiceCallback& callback);
};
