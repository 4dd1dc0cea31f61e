#pragma once

#include "pen/Category.h"
#include "pen/trial/PenTrialPopup.h"

#include <functional>
#include <vector>

// When the story play offers a pen trial, and opening the offer.
class PenTrialPopupUtil {
public:
    using Callback = std::function<void(PenTrialPopup* popup, const Pen& pen, PenTrialPopup::Choice choice)>;

    static constexpr int MIN_CLEARED_STAGES = 2;
    static constexpr int OFFER_INTERVAL = 19;
    static constexpr int OFFER_RUN = 4;

    PenTrialPopupUtil() = delete;

    // More than two stages cleared, a standard category neither owned nor special but
    // available, a network, a video ready, and either 20 plays without the offer or a run
    // of offers not yet five long.
    static bool canShowPenTrialPopup();
    // Opens the offer on the running scene; false when it could not be made.
    static bool showPenTrialPopup(const std::vector<Category>& categories, int penIndex, const Callback& callback);
    // Opens the offer only when the rule allows it; false when it was not opened.
    static bool showPenTrialPopupIfNeeded(const std::vector<Category>& categories, int penIndex,
                                          const Callback& callback);
};
