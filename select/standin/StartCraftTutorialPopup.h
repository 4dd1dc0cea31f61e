#pragma once

#include "select/standin/PlainPopup.h"

// The editor tutorial's first popup; closing it leads into the template picker.
class StartCraftTutorialPopup : public PlainPopup<StartCraftTutorialPopup, Popup::START_CRAFT_TUTORIAL> {
private:
    friend class PlainPopup<StartCraftTutorialPopup, Popup::START_CRAFT_TUTORIAL>;
    StartCraftTutorialPopup() = default;
};
