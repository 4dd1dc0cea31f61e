#pragma once

#include "app/popup/ClosablePopup.h"

#include <functional>
#include <string>
#include <vector>

class HorizontalMenu;

// The home menu: one icon button with a caption per choice, in rows of four. A touched
// choice is reported and the menu stays open; its close button and the back key close it.
class MenuPopup : public ClosablePopup {
public:
    enum Choice : int {
        INFORMATION = 0,
        PROFILE = 1,
        SETTING = 2,
        SUPPORT = 4,
        TWITTER = 5,
        FACEBOOK = 6,
        EVERYPLAY = 7,
    };
    using ChoiceCallback = std::function<void(MenuPopup* popup, Choice choice)>;

    static constexpr int SCREEN_TYPE = 8;
    static constexpr int BUTTONS_PER_ROW = 4;

    static MenuPopup* create(const ChoiceCallback& callback);
    // The choice's name, which names its sprite frame and caption; empty for other values.
    static std::string stringFromChoice(Choice choice);
    // The choices offered on this device, in order.
    static std::vector<Choice> offeredChoices();

    Popup::Type getType() const override { return Popup::MENU; }
    analytics::screen::Type getScreenType() const override { return static_cast<analytics::screen::Type>(SCREEN_TYPE); }

    const std::vector<HorizontalMenu*>& getRows() const { return _rows; }
    // Null when the choice is not offered.
    platform::MenuItem* getChoiceButton(Choice choice) const;

private:
    MenuPopup() = default;
    bool initWithCallback(const ChoiceCallback& callback);
    platform::MenuItem* createChoiceButton(Choice choice);

    ChoiceCallback _choiceCallback;
    std::vector<HorizontalMenu*> _rows;
};
