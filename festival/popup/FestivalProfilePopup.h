#pragma once

#include "menu/profile/ProfilePopup.h"

// The profile popup under the festival's name, opened when a festival needs the game
// platform's sign-in.
class FestivalProfilePopup : public ProfilePopup {
public:
    static constexpr int SCREEN_TYPE = 6;

    static FestivalProfilePopup* create(const Callback& callback);

    Popup::Type getType() const override { return Popup::FESTIVAL_PROFILE; }
    analytics::screen::Type getScreenType() const override { return analytics::screen::Type(SCREEN_TYPE); }

private:
    FestivalProfilePopup() = default;
};
