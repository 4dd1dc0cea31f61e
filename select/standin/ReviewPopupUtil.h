#pragma once

#include "select/standin/ReviewPopup.h"

namespace platform {
class Scene;
}

// When to ask for a review of the running version.
class ReviewPopupUtil {
public:
    static constexpr int INTERVAL_SECONDS = 86400;

    ReviewPopupUtil() = delete;

    // Opens the prompt on the scene (the running one when null) when the status file
    // enables it, enough story stages are cleared, this version is not reviewed and the
    // prompt was last shown more than a day ago; stores the time. True when opened.
    static bool showCurrentVersionReviewPopupIfNeeded(const ReviewPopup::ChoiceCallback& callback,
                                                      platform::Scene* scene);
    static void setCurrentVersionReviewed();
};
