#pragma once

#include "select/standin/PlainPopup.h"

// The home menu: settings, language, profile and support.
class MenuPopup : public PlainPopup<MenuPopup, Popup::MENU> {
private:
    friend class PlainPopup<MenuPopup, Popup::MENU>;
    MenuPopup() = default;
};
