#pragma once

#include "select/standin/CraftStageDetailPopup.h"

// Opens a stage's detail popup and handles the choices that need no caller: closing,
// the builder's information, the report and the share; then hands every choice on.
class CraftStageDetailPopupProcedure {
public:
    enum InvokerType : int {
        STAGE_SELECT = 0,
        RESULT = 1,
    };

    CraftStageDetailPopupProcedure() = delete;

    // On the running scene.
    static void process(InvokerType invoker, CraftStageDetailPopup::Type type, const stage::remote::Information& stage,
                        const CraftStageDetailPopup::ChoiceCallback& callback);
};
