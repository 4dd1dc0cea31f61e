#pragma once

#include "select/standin/SimplePopup.h"

// The home menu: settings, language, profile and support.
class MenuPopup : public SimplePopup<Popup::MENU> {
public:
    static MenuPopup* create(const Callback& callback);

private:
    MenuPopup() = default;
};
