#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"
#include "platform/ui/Menu.h"
#include "player/web/UserServiceObserver.h"
#include "select/LevelSelectMode.h"

#include <functional>
#include <map>
#include <string>

class Button;

// The bar across the top of the hub: the logo, then from the right the menu, make,
// share, pen shop and present buttons. It opens the present box, the pen shop and the
// menu itself and tells its listener of every touch.
class HomeMenuLayer : public platform::Menu, public zf::core::Uncopyable, public UserServiceObserver {
public:
    // The buttons, also their node tags.
    enum ButtonType : int {
        LOGO = 0,
        PRESENT = 1,
        PEN = 2,
        SHARE = 3,
        MAKE = 4,
        MENU = 5,
    };

    class EventListener : public platform::Ref, public zf::core::Uncopyable {
    public:
        static EventListener* create();

        std::function<void(ButtonType button)> onMenuButtonTouched;

    private:
        EventListener() = default;
    };

    static const std::map<ButtonType, std::string> BUTTON_FILENAMES;
    static constexpr const char* LOGO_FILENAME = "home_logo.png";
    static constexpr float HEIGHT = 110.0f;
    static constexpr float LOGO_LEFT_MARGIN = 36.0f;
    static constexpr float BUTTON_RIGHT_MARGIN = 20.0f;
    // Negative: the buttons hang below the bar's bottom edge.
    static constexpr float BUTTON_BOTTOM_MARGIN = -10.0f;
    static constexpr int WOBBLE_PASSES = 5;

    static HomeMenuLayer* create(LevelSelect::Mode mode);
    ~HomeMenuLayer() override;

    void setEventListener(EventListener* listener);
    void onButtonTouched(platform::Ref* sender);
    void updatePresentButton();
    void arrangeMenuButton();

    void didFinishLogin() override;

    Button* getPresentButton() const { return _presentButton; }

private:
    HomeMenuLayer() = default;
    bool initWithMode(LevelSelect::Mode mode);
    static bool hasReceivablePresents();
    static void wobble(Button* button);
    void openPresentBox();

    Button* _presentButton = nullptr;
    EventListener* _listener = nullptr;
};
