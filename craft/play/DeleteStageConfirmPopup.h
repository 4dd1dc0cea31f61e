#pragma once

#include "craft/play/CraftConfirmPopup.h"
#include "game/scene/StageData.h"

// Asks before one of the player's own stages is deleted; a published stage gets a warning. The back key does nothing.
class DeleteStageConfirmPopup : public CraftConfirmPopup {
public:
    static DeleteStageConfirmPopup* create(const stage::remote::Information& stage, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::DELETE_STAGE_CONFIRM; }
    analytics::screen::Type getScreenType() const override { return analytics::screen::POPUP_CRAFT_REMOVE_CONFIRM; }
    void onAndroidBackKeyTouched() override {}

private:
    DeleteStageConfirmPopup() = default;
    bool initWithStage(const stage::remote::Information& stage, const ChoiceCallback& callback);
};
