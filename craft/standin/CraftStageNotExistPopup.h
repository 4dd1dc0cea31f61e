#pragma once

#include "select/standin/PlainPopup.h"

// Tells the player that a stage no longer exists.
class CraftStageNotExistPopup : public PlainPopup<CraftStageNotExistPopup, Popup::CRAFT_STAGE_NOT_EXIST> {
private:
    friend class PlainPopup<CraftStageNotExistPopup, Popup::CRAFT_STAGE_NOT_EXIST>;
    CraftStageNotExistPopup() = default;
};
