#pragma once

#include "app/popup/Popup.h"

#include <string>

namespace platform {
class Scene;
}

// The announcement's gate: the hub shows each announcement once, the home menu on demand.
class InformationPopupUtil {
public:
    InformationPopupUtil() = delete;

    static bool isInformationShown(int id);
    static void setInformationShown(int id);
    // Opens the popup on the scene (the running one when null) and marks the id shown;
    // a popup that cannot be made marks nothing. True when opened.
    static bool showInformationPopup(int id, const std::string& imageUrl, const Popup::Callback& closeCallback,
                                     platform::Scene* scene);
    // Only for an id not shown yet and an address that is not empty.
    static bool showInformationPopupIfNeeded(int id, const std::string& imageUrl, const Popup::Callback& closeCallback,
                                             platform::Scene* scene);
};
