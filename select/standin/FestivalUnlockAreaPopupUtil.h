#pragma once

#include "select/standin/FestivalUnlockAreaPopup.h"

#include <functional>

namespace platform {
class Scene;
}
class FestivalUnlockedStagesData;

// Announces the festival stages unlocked since the last announcement.
class FestivalUnlockAreaPopupUtil {
public:
    using Callback = std::function<void(FestivalUnlockAreaPopup*, const platform::Vector<FestivalStageData*>&,
                                        FestivalUnlockAreaPopup::Choice)>;

    FestivalUnlockAreaPopupUtil() = delete;

    // Opens the popup (on the running scene for a null scene) when stages of the current
    // pack were unlocked and not announced yet, marks them announced and returns true.
    static bool showFestivalUnlockAreaIfNeeded(FestivalUnlockedStagesData* unlocked, const Callback& callback,
                                               platform::Scene* scene);
};
