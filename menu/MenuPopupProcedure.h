#pragma once

#include "menu/settings/SettingPopup.h"
#include "menu/settings/SupportPopup.h"

// Opens the home menu and carries out its choices; the menu stays open under the popups
// it opens.
class MenuPopupProcedure {
public:
    enum InvokerType : int {
        HOME_MENU = 0,
    };

    MenuPopupProcedure() = delete;

    // On the running scene.
    static void process(InvokerType invoker);
    // Stores the switched setting and applies it at once.
    static void onSettingSwitched(SettingPopup* popup, SettingPopup::SettingType row, bool on);
    // Opens the chosen page or the mailer; the support popup stays open.
    static void onSupportChosen(SupportPopup* popup, SupportPopup::Choice choice, const support::Type& type);
};
