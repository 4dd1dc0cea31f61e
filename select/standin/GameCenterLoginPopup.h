#pragma once

#include "select/standin/PlainPopup.h"

// The request to sign in to the platform's game service.
class GameCenterLoginPopup : public PlainPopup<GameCenterLoginPopup, Popup::GAME_CENTER_LOGIN> {
private:
    friend class PlainPopup<GameCenterLoginPopup, Popup::GAME_CENTER_LOGIN>;
    GameCenterLoginPopup() = default;
};
