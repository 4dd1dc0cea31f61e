#pragma once

#include "menu/notice/ReviewPopup.h"

namespace platform {
class Scene;
}

// The review prompt's gate: enabled by the status file, enough cleared stages, once per
// version, at most once a day.
class ReviewPopupUtil {
public:
    ReviewPopupUtil() = delete;

    static bool isCurrentVersionReviewed();
    static void setCurrentVersionReviewed();
    static bool isEnoughTimePassedLastReviewPopupShown();
    // Stores the time and opens the prompt; a prompt that cannot be made stores nothing.
    static bool showCurrentVersionReviewPopup(const ReviewPopup::ChoiceCallback& callback, platform::Scene* scene);
    static bool showCurrentVersionReviewPopupIfNeeded(const ReviewPopup::ChoiceCallback& callback,
                                                      platform::Scene* scene);
};
