#pragma once

#include "ui/menu/RoundButton.h"

#include <cstdint>

namespace platform {
class Label;
}

// A round button showing a coin and a price, with an affordable and a not-affordable look.
// It stays enabled either way: the callback decides what a tap without enough coins does.
class CoinButton : public RoundButton {
public:
    static const platform::Color3B AVAILABLE_FRAME_COLOR;
    static const platform::Color3B UNAVAILABLE_FRAME_COLOR;

    static CoinButton* create(std::int32_t price, const platform::Size& size, const Callback& callback);

    void setAvailable(bool available);
    platform::Label* getPriceLabel() const { return _priceLabel; }

protected:
    bool initWithPrice(std::int32_t price, const platform::Size& size, const Callback& callback);

private:
    platform::Label* _priceLabel = nullptr;
};
