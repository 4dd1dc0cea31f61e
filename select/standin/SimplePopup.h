#pragma once

#include "app/ClosablePopup.h"
#include "platform/base/Size.h"

// A closable popup of one kind that shows its title and nothing else yet.
template <Popup::Type TYPE>
class SimplePopup : public ClosablePopup {
public:
    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;

    Popup::Type getType() const override { return TYPE; }

protected:
    SimplePopup() = default;

    bool initWithCallback(const Callback& callback)
    {
        return ClosablePopup::init(callback, platform::Size(CARD_WIDTH, CARD_HEIGHT));
    }
};
