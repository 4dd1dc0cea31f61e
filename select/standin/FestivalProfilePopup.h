#pragma once

#include "select/standin/SimplePopup.h"

// Asks for the game-platform connection a festival requires.
class FestivalProfilePopup : public SimplePopup<Popup::FESTIVAL_PROFILE> {
public:
    static FestivalProfilePopup* create(const Callback& callback);

private:
    FestivalProfilePopup() = default;
};
