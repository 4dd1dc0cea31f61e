#pragma once

#include "select/standin/SimplePopup.h"

// The pen shop, until the pen selection screens are built: its title and close button.
class PenSelectPopup : public SimplePopup<Popup::PEN_SELECT> {
public:
    static constexpr int SCREEN_TYPE = 16;

    static PenSelectPopup* create(const Callback& callback);

    analytics::screen::Type getScreenType() const override
    {
        return static_cast<analytics::screen::Type>(SCREEN_TYPE);
    }
    void setTutorial(bool tutorial) { _tutorial = tutorial; }
    bool isTutorial() const { return _tutorial; }

    // Ignored in tutorial mode.
    void onTouchButton(platform::Ref* sender) override;

private:
    PenSelectPopup() = default;

    bool _tutorial = false;
};
