/*
 * The variant that CraftStageDetailPopup::create makes for END. Only its popup type and its button
 * row set it apart from the one for BEGIN; the screen type is the same.
 */
#pragma once

#include "craft/play/CraftStageDetailPopup.h"

// The detail card after a play: SHARE.
class CraftStageDetailEndPopup : public CraftStageDetailPopup {
public:
    static CraftStageDetailEndPopup* create(const stage::remote::Information& stage, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::CRAFT_STAGE_DETAIL_END; }
    analytics::screen::Type getScreenType() const override { return analytics::screen::POPUP_CRAFT_STAGE_DETAIL; }

protected:
    bool initWithStage(const stage::remote::Information& stage, const ChoiceCallback& callback) override;

private:
    CraftStageDetailEndPopup() = default;
};
