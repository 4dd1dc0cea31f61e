#pragma once

#include "select/standin/ChoicePopup.h"
#include "craft/service/RemoteStageInformation.h"

class CraftConfirmPopup;

namespace craft_confirm {
enum Choice : int {
    DENY = 0,
    ALLOW = 1,
};
} // namespace craft_confirm

// A yes-or-no question about one user-made stage; it stays open until the opener
// closes it.
class CraftConfirmPopup : public ChoicePopup<CraftConfirmPopup, craft_confirm::Choice, craft_confirm::DENY> {
public:
    using Choice = craft_confirm::Choice;

    const stage::remote::Information& getStage() const { return _stage; }

protected:
    CraftConfirmPopup() = default;
    bool initWithStage(const stage::remote::Information& stage, const ChoiceCallback& callback);

private:
    stage::remote::Information _stage;
};
