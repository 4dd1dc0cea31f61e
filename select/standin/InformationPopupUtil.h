#pragma once

#include "app/Popup.h"

#include <string>

namespace platform {
class Scene;
}

// When to show a news notice.
class InformationPopupUtil {
public:
    InformationPopupUtil() = delete;

    // Opens the notice on the scene (the running one when null) once per id, never for
    // an empty address; true when opened.
    static bool showInformationPopupIfNeeded(int id, const std::string& imageUrl, const Popup::Callback& callback,
                                             platform::Scene* scene);
};
