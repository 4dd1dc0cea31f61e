#pragma once

#include "craft/play/CraftConfirmPopup.h"

// Asks whether an edited stage is to be saved.
class CraftSaveConfirmPopup : public CraftConfirmPopup {
public:
    static CraftSaveConfirmPopup* create(const std::string& stageJson, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::CRAFT_SAVE_CONFIRM; }

private:
    CraftSaveConfirmPopup() = default;
    bool initWithStage(const std::string& stageJson, const ChoiceCallback& callback);
};
