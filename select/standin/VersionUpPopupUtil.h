#pragma once

#include "menu/VersionUpPopup.h"

namespace platform {
class Scene;
}

// When to prompt for a newer version.
class VersionUpPopupUtil {
public:
    static constexpr int INTERVAL_SECONDS = 86400;

    VersionUpPopupUtil() = delete;

    // Opens the prompt on the scene (the running one when null) when the status file
    // names a version other than the installed one and the prompt is forced or was
    // last shown more than a day ago; stores the time. True when opened.
    static bool showVersionUpPopupIfNeeded(VersionUpPopup::Type type, const VersionUpPopup::ChoiceCallback& callback,
                                           platform::Scene* scene);
};
