#pragma once

#include "select/standin/SimplePopup.h"

// The editor tutorial's first popup; closing it leads into the template picker.
class StartCraftTutorialPopup : public SimplePopup<Popup::START_CRAFT_TUTORIAL> {
public:
    static StartCraftTutorialPopup* create(const Callback& callback);

private:
    StartCraftTutorialPopup() = default;
};
