#pragma once

#include "craft/play/CraftFailToStartStagePopup.h"

// Opens the start-failure popup, closes it at the player's first answer and then hands
// the answer on.
class CraftFailToStartStagePopupProcedure {
public:
    CraftFailToStartStagePopupProcedure() = delete;

    // Opens nothing for an outcome that makes no popup.
    static void process(craft::deep_link::result::Type outcome,
                        const CraftFailToStartStagePopup::ChoiceCallback& callback);
};
