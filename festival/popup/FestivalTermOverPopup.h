#pragma once

#include "app/popup/ClosablePopup.h"

namespace platform {
class MenuItem;
}

// Tells that the festival is over; either close button, or the back key, closes it and
// then runs the callback.
class FestivalTermOverPopup : public ClosablePopup {
public:
    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;
    static constexpr const char* PICTURE = "festival_term_over.png";

    static FestivalTermOverPopup* create(const Callback& callback);

    Popup::Type getType() const override { return Popup::FESTIVAL_TERM_OVER; }
    platform::MenuItem* getBottomCloseButton() const { return _bottomCloseButton; }

private:
    FestivalTermOverPopup() = default;
    bool initWithCallback(const Callback& callback);

    platform::MenuItem* _bottomCloseButton = nullptr;
};
