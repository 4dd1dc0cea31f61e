#pragma once

#include "pen/trial/PenTrialPopupUtil.h"

// The story play's way into the pen trial offer.
class PenTrialPopupProcedure {
public:
    PenTrialPopupProcedure() = delete;

    static bool canShow() { return PenTrialPopupUtil::canShowPenTrialPopup(); }
    // False when the offer could not be opened.
    static bool process(const std::vector<Category>& categories, int penIndex,
                        const PenTrialPopupUtil::Callback& callback)
    {
        return PenTrialPopupUtil::showPenTrialPopup(categories, penIndex, callback);
    }
};
