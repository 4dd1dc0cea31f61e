#pragma once

#include "festival/popup/FestivalUnlockAreaPopup.h"

#include <string>

namespace platform {
class Scene;
}
class FestivalUnlockedStagesData;

// The unlock notice opens at most once per last unlocked stage; from lists of more than
// six it announces only stages beyond the one it recorded last time.
class FestivalUnlockAreaPopupUtil {
public:
    using Callback = FestivalUnlockAreaPopup::ChoiceCallback;

    FestivalUnlockAreaPopupUtil() = delete;

    // True when it opened the notice (on the running scene for a null scene).
    static bool showFestivalUnlockAreaIfNeeded(FestivalUnlockedStagesData* data, const Callback& callback,
                                               platform::Scene* scene);
    // Opens the notice and records the last unlocked stage as shown and as the progress.
    static bool showFestivalUnlockArea(FestivalUnlockedStagesData* data, const Callback& callback,
                                       platform::Scene* scene);
    static bool canShowFestivalUnlockArea(int festivalId, const std::string& stageId);
    static void setFestivalUnlockAreaShown(int festivalId, const std::string& stageId);
    // The stages the notice would announce.
    static platform::Vector<FestivalStageData*> stagesToAnnounce(FestivalUnlockedStagesData* data);
};
