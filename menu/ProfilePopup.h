#pragma once

#include "app/ClosablePopup.h"

namespace platform {
class Node;
}

// The player's profile card: the player's name while the game platform is connected,
// otherwise the messages that urge the player to connect. Its texts do not depend on
// the popup type, only its title does.
class ProfilePopup : public ClosablePopup {
public:
    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;

    static ProfilePopup* create(const Callback& callback);

    Popup::Type getType() const override { return Popup::PROFILE; }
    platform::Node* getContent() const { return _content; }
    bool isShowingProfile() const { return _showingProfile; }

protected:
    ProfilePopup() = default;
    bool initWithCallback(const Callback& callback);

private:
    platform::Node* _content = nullptr;
    bool _showingProfile = false;
};
