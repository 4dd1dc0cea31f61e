#pragma once

#include "app/popup/Popup.h"

namespace platform {
class MenuItem;
}

// A popup with a close button in its card's top-right corner; the back key presses it
// while the popup is back-button closable.
class ClosablePopup : public Popup {
public:
    ~ClosablePopup() override = 0;

    void onAndroidBackKeyTouched() override;
    virtual void setBackButtonClosable(bool closable) { backButtonClosable = closable; }
    // Closes the popup, then hands the sender to the callback.
    virtual void onTouchButton(platform::Ref* sender);

    platform::MenuItem* getCloseButton() const { return closeButton; }

protected:
    ClosablePopup() = default;

    using Popup::init;
    bool init(const Callback& popupCallback, const platform::Size& cardSize) override;

    bool backButtonClosable = true;
    platform::MenuItem* closeButton = nullptr;
};
