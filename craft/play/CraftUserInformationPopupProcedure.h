#pragma once

#include "craft/play/CraftUserInformationPopup.h"

// Fetches a builder's stages under the loading overlay, then shows the builder popup
// (or the network error popup); SHOW turns over to the hub's list of those stages.
class CraftUserInformationPopupProcedure {
public:
    static constexpr float HUB_TRANSITION_SECONDS = 0.6f;

    CraftUserInformationPopupProcedure() = delete;

    // The callback is not called: SHOW is handled here.
    static void process(const player::Information& builder, const CraftUserInformationPopup::ChoiceCallback& callback);
};
