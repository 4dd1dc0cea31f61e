#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Color.h"
#include "platform/scene/Layer.h"

#include <cstdint>
#include <functional>
#include <string>

class Button;
class LinedNodeTable;
class RetryButton;
namespace platform {
class Menu;
class Sprite;
} // namespace platform

// The buttons over a play scene: back at the top left and a row from the top right
// (retry, then hint and pen trial to its left). A long press on retry is the give-up,
// announced by a blinking skull. With more than 100 points of extra height the layer
// shows black bars above and below the stage, a header logo and white buttons.
class GameMenuLayer : public platform::Layer, private zf::core::Uncopyable {
public:
    // For buttons with a node the value is also the node's tag in the menu.
    enum ButtonType : int {
        BACK = 0,
        RETRY = 1,
        PEN_TRIAL = 2,
        HINT = 3,
        GIVE_UP = 4,
        // Buttons of derived menus; a node tagged KEEP_COLOR keeps its colour in header mode.
        KEEP_COLOR = 8,
        STAGE_INFORMATION = 9,
        CRAFT = 11,
    };
    using Callback = std::function<void(GameMenuLayer*, ButtonType)>;

    static constexpr float HEADER_MODE_THRESHOLD = 100.0f;
    static constexpr float SKULL_BLINK_TIME = 0.5f;
    static const platform::Color3B BUTTON_GREY;

    static GameMenuLayer* create(float extraHeight, const Callback& callback);
    ~GameMenuLayer() override;

    void enable(ButtonType type);
    // Takes the button's node out of the row and the menu; nothing when it has none.
    void disable(ButtonType type);
    bool isEnabled(ButtonType type) const { return (_enabledSet & bitOf(type)) != 0; }
    bool hasButton(ButtonType type) const;
    void setEnabled(bool enabled);
    bool isHeaderMode() const { return _headerMode; }

    void enableHintButton();
    // The count of trial plays left; 0 is the pressable trial offer.
    void setPenTrialButton(int playsLeft);
    void setStageInformationButton();
    bool destroySkullIfNeeded();

    platform::Menu* getMenu() const { return _menu; }
    RetryButton* getRetryButton() const { return _retryButton; }
    LinedNodeTable* getRow() const { return _row; }
    platform::Sprite* getSkull() const { return _skull; }
    platform::Sprite* getHeaderLogo() const { return _headerLogo; }

protected:
    GameMenuLayer() = default;
    bool initWithExtraHeight(float extraHeight, const Callback& callback);
    // A button of the frame in the mode's colour, tagged and added to the menu; null
    // when the frame is missing.
    Button* addButton(const std::string& frameName, ButtonType type);
    platform::Color3B buttonColor() const { return _headerMode ? platform::Color3B::WHITE : BUTTON_GREY; }
    // Hands the button to the callback.
    void report(ButtonType type);

private:
    static std::uint32_t bitOf(ButtonType type) { return 1u << static_cast<unsigned>(type); }
    void onRetryChoice(int choice);
    void startSkull();
    void enterHeaderMode(float extraHeight);
    void addToRow(platform::Node* node);

    std::uint32_t _enabledSet = 0;
    bool _headerMode = false;
    float _extraHeight = 0.0f;
    Callback _callback;
    platform::Menu* _menu = nullptr;
    RetryButton* _retryButton = nullptr;
    platform::Sprite* _headerLogo = nullptr;
    platform::Sprite* _skull = nullptr;
    LinedNodeTable* _row = nullptr;
};
