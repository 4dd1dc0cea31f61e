#pragma once

#include "app/common/UserDefaultKey.h"

// A prompt's time stamp in the settings store: due more than a day after it was last shown.
class PromptThrottle {
public:
    static constexpr double INTERVAL_SECONDS = 86400.0;

    PromptThrottle() = delete;

    // Strictly more than a day; a missing stamp reads as 0.
    static bool isEnoughTimePassed(user_default::Key key);
    static void setShownNow(user_default::Key key);
};
