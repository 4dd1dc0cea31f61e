#pragma once

#include "menu/notice/HouseAdPopup.h"

namespace platform {
class Scene;
}

// The house ad's gate: at most three per installation, more than a day apart, never
// while the promoted application is installed.
class HouseAdPopupUtil {
public:
    static constexpr int INTERVAL_SECONDS = 86400;
    static constexpr int MAX_SHOWN_COUNT = 3;
    static constexpr int PROMOTED_APPLICATION = 0;

    HouseAdPopupUtil() = delete;

    static bool canHouseAdShown(int seconds);
    static void setHouseAdShown();
    // Records the showing only when the popup could be made; true when opened.
    static bool showHouseAd(const std::string& imageUrl, const HouseAdPopup::ChoiceCallback& callback,
                            platform::Scene* scene);
    static bool showHouseAdIfNeeded(const std::string& imageUrl, const HouseAdPopup::ChoiceCallback& callback,
                                    platform::Scene* scene);
};
