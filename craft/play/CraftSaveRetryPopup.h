#pragma once

#include "craft/play/CraftConfirmPopup.h"

// Asks whether a save that failed is to be tried again; it has no close button.
class CraftSaveRetryPopup : public CraftConfirmPopup {
public:
    static CraftSaveRetryPopup* create(const std::string& stageJson, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::CRAFT_SAVE_RETRY; }

private:
    CraftSaveRetryPopup() = default;
    bool initWithStage(const std::string& stageJson, const ChoiceCallback& callback);
};
