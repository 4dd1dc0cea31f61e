#pragma once

#include "app/popup/ClosablePopup.h"

// Tells the player that coins are short and, with a network and a reward video ready,
// offers coins for watching one. Every button closes the popup and then hands itself to
// the callback; the video button has tag 1.
class PenCoinShortagePopup : public ClosablePopup {
public:
    static constexpr int VIDEO_BUTTON_TAG = 1;
    static constexpr const char* COIN_FRAME = "gray_coin.png";
    static constexpr float OFFER_RAISE = 25.0f;
    static constexpr float MESSAGE_GAP = 20.0f;
    static constexpr float BUTTON_BOTTOM = 40.0f;

    static PenCoinShortagePopup* create(const Callback& callback);

    Type getType() const override { return PEN_COIN_SHORTAGE; }

private:
    PenCoinShortagePopup() = default;
    bool initWithCallback(const Callback& callback);
    // A button of the popup's look, centred BUTTON_BOTTOM above the card's bottom.
    bool addButton(const std::string& key, int tag);
};
