#pragma once

#include "app/popup/ClosablePopup.h"

#include <functional>

// Asks the player to rate the game in the store: a pen, a line of text, DENY and ALLOW.
// The buttons report a choice and leave closing to the caller.
class ReviewPopup : public ClosablePopup {
public:
    enum Choice : int {
        DENY = 0,
        ALLOW = 1,
    };
    using ChoiceCallback = std::function<void(ReviewPopup* popup, Choice choice)>;

    static constexpr int SCREEN_TYPE = 15;

    static ReviewPopup* create(const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::REVIEW; }
    analytics::screen::Type getScreenType() const override { return static_cast<analytics::screen::Type>(SCREEN_TYPE); }

    platform::MenuItem* getDenyButton() const { return _denyButton; }
    platform::MenuItem* getAllowButton() const { return _allowButton; }

private:
    ReviewPopup() = default;
    bool initWithCallback(const ChoiceCallback& callback);

    ChoiceCallback _choiceCallback;
    platform::MenuItem* _denyButton = nullptr;
    platform::MenuItem* _allowButton = nullptr;
};
