#pragma once

#include "app/popup/ClosablePopup.h"

#include <functional>

// Asks whether the game may send notifications: LATER or OK. The buttons report a choice
// and leave closing to the caller; the close button and the back key report nothing.
class NotificationConfirmPopup : public ClosablePopup {
public:
    enum Choice : int {
        OK = 0,
        LATER = 1,
    };
    using ChoiceCallback = std::function<void(NotificationConfirmPopup* popup, Choice choice)>;

    static constexpr int SCREEN_TYPE = 9;

    static NotificationConfirmPopup* create(const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::NOTIFICATION_CONFIRM; }
    analytics::screen::Type getScreenType() const override { return static_cast<analytics::screen::Type>(SCREEN_TYPE); }

    platform::MenuItem* getOkButton() const { return _okButton; }
    platform::MenuItem* getLaterButton() const { return _laterButton; }

private:
    NotificationConfirmPopup() = default;
    bool initWithCallback(const ChoiceCallback& callback);

    ChoiceCallback _choiceCallback;
    platform::MenuItem* _okButton = nullptr;
    platform::MenuItem* _laterButton = nullptr;
};
