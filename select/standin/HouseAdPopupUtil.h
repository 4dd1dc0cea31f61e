#pragma once

#include "select/standin/HouseAdPopup.h"

namespace platform {
class Scene;
}

// When to advertise the maker's other application.
class HouseAdPopupUtil {
public:
    static constexpr int INTERVAL_SECONDS = 86400;
    static constexpr int MAX_SHOWN_COUNT = 3;
    // The application the advertisement promotes.
    static constexpr int PROMOTED_APPLICATION = 0;

    HouseAdPopupUtil() = delete;

    // Opens the advertisement on the scene (the running one when null) unless the
    // promoted application is installed, the address is empty, it was shown less than a
    // day ago or three times already; records time and count. True when opened.
    static bool showHouseAdIfNeeded(const std::string& imageUrl, const HouseAdPopup::ChoiceCallback& callback,
                                    platform::Scene* scene);
};
