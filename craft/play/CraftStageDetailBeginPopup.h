/*
 * The variant that CraftStageDetailPopup::create makes for BEGIN. It extends the base set-up by
 * overriding initWithStage, and it reports the same screen type as the variant for END.
 */
#pragma once

#include "craft/play/CraftStageDetailPopup.h"

// The detail card before a play: SHARE and PLAY.
class CraftStageDetailBeginPopup : public CraftStageDetailPopup {
public:
    static CraftStageDetailBeginPopup* create(const stage::remote::Information& stage, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::CRAFT_STAGE_DETAIL_BEGIN; }
    analytics::screen::Type getScreenType() const override { return analytics::screen::POPUP_CRAFT_STAGE_DETAIL; }

protected:
    bool initWithStage(const stage::remote::Information& stage, const ChoiceCallback& callback) override;

private:
    CraftStageDetailBeginPopup() = default;
};
