#pragma once

#include "craft/play/CraftStageDetailPopup.h"

// Opens the detail card of a user-made stage and carries out what means the same for
// every caller (close, builder, report, share); then hands every choice on.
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
