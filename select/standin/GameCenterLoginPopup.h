#pragma once

#include "select/standin/SimplePopup.h"

// The request to sign in to the platform's game service.
class GameCenterLoginPopup : public SimplePopup<Popup::GAME_CENTER_LOGIN> {
public:
    static GameCenterLoginPopup* create(const Callback& callback);

private:
    GameCenterLoginPopup() = default;
};
