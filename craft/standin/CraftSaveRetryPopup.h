#pragma once

#include "craft/standin/CraftSaveConfirmPopup.h"

// The save question again after a failed save.
class CraftSaveRetryPopup : public CraftSaveConfirmPopup {
public:
    static CraftSaveRetryPopup* create(const std::string& stageJson, const ChoiceCallback& callback);

    Type getType() const override { return CRAFT_SAVE_RETRY; }

private:
    CraftSaveRetryPopup() = default;
};
