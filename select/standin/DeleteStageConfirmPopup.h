#pragma once

#include "select/standin/CraftConfirmPopup.h"

// Asks before an own stage is deleted from the service.
class DeleteStageConfirmPopup : public CraftConfirmPopup {
public:
    static DeleteStageConfirmPopup* create(const stage::remote::Information& stage, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::DELETE_STAGE_CONFIRM; }

private:
    DeleteStageConfirmPopup() = default;
};
