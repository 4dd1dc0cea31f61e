#pragma once

#include "select/standin/CraftConfirmPopup.h"

#include <string>

// Asks whether to save the edited stage; the opener's callback closes it. The back key
// and the close button deny.
class CraftSaveConfirmPopup : public CraftConfirmPopup {
public:
    static CraftSaveConfirmPopup* create(const std::string& stageJson, const ChoiceCallback& callback);

    Type getType() const override { return CRAFT_SAVE_CONFIRM; }
    const std::string& getStageJson() const { return _stageJson; }

protected:
    CraftSaveConfirmPopup() = default;
    bool initWithJson(const std::string& stageJson, const ChoiceCallback& callback);

private:
    std::string _stageJson;
};
