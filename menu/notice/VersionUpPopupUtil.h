#pragma once

#include "menu/notice/VersionUpPopup.h"

namespace platform {
class Scene;
}

// The version-up prompt's gate: a status-file version newer than the running one, at
// most once a day unless forced.
class VersionUpPopupUtil {
public:
    VersionUpPopupUtil() = delete;

    static bool isEnoughTimePassedLastVersionUpPopupShown();
    // Stores the time and opens the prompt on the scene (the running one when null); a
    // prompt that cannot be made stores nothing. True when opened.
    static bool showVersionUpPopup(VersionUpPopup::Type type, const VersionUpPopup::ChoiceCallback& callback,
                                   platform::Scene* scene);
    static bool showVersionUpPopupIfNeeded(VersionUpPopup::Type type, const VersionUpPopup::ChoiceCallback& callback,
                                           platform::Scene* scene);
};
