#pragma once

#include "select/standin/PlainPopup.h"

// Asks for the game-platform connection a festival requires.
class FestivalProfilePopup : public PlainPopup<FestivalProfilePopup, Popup::FESTIVAL_PROFILE> {
private:
    friend class PlainPopup<FestivalProfilePopup, Popup::FESTIVAL_PROFILE>;
    FestivalProfilePopup() = default;
};
