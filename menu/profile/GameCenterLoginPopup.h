#pragma once

#include "app/popup/ClosablePopup.h"

// Asks the player to sign in to the platform's game service: a picture, an invitation, a
// line on the benefits and a connect button. A sign-in removes the button; the popup
// never closes itself.
class GameCenterLoginPopup : public ClosablePopup {
public:
    static constexpr int SCREEN_TYPE = 7;

    // The callback runs when the player closes the popup.
    static GameCenterLoginPopup* create(const Callback& callback);
    ~GameCenterLoginPopup() override = default;

    Popup::Type getType() const override { return Popup::GAME_CENTER_LOGIN; }
    analytics::screen::Type getScreenType() const override { return static_cast<analytics::screen::Type>(SCREEN_TYPE); }
    void showConnectMessages();

    // Null once signed in.
    platform::MenuItem* getConnectButton() const { return _connectButton; }

private:
    GameCenterLoginPopup() = default;
    bool initWithCallback(const Callback& callback);
    void onConnectTouched();

    platform::MenuItem* _connectButton = nullptr;
};
