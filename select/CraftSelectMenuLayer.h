#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"
#include "platform/base/Vec2.h"
#include "platform/ui/Menu.h"

#include <functional>
#include <map>
#include <string>

class Button;

// The bar at the bottom of the hub over the player's own stages and favourites: an add
// button at the right and a delete button that slides out from under it.
class CraftSelectMenuLayer : public platform::Menu, public zf::core::Uncopyable {
public:
    // The buttons, also their node tags and the bits of show().
    enum ButtonType : int {
        ADD = 1,
        DELETE = 2,
    };

    class EventListener : public platform::Ref, public zf::core::Uncopyable {
    public:
        static EventListener* create();

        // Not called by the bar.
        std::function<void()> onButtonTouched;
        std::function<void()> onAddButtonTouched;
        std::function<void()> onDeleteButtonTouched;

    private:
        EventListener() = default;
    };

    static constexpr float HEIGHT = 110.0f;
    static constexpr float BUTTON_RIGHT_MARGIN = 20.0f;
    // Negative: the buttons hang below the bar's bottom edge.
    static constexpr float BUTTON_BOTTOM_MARGIN = -10.0f;
    static constexpr float DELETE_BUTTON_GAP = 10.0f;
    static constexpr float DELETE_ANIMATION_SECONDS = 0.3f;
    static constexpr float DELETE_TURN_DEGREES = 180.0f;

    static CraftSelectMenuLayer* create(EventListener* listener);
    ~CraftSelectMenuLayer() override;

    void show(int buttons);
    void hide();
    void showDeleteButton(bool animated);
    void hideDeleteButton(bool animated);
    void onButtonTouched(platform::Ref* sender);

    Button* getAddButton() const { return _addButton; }
    Button* getDeleteButton() const { return _deleteButton; }

private:
    CraftSelectMenuLayer() = default;
    bool initWithListener(EventListener* listener);
    Button* makeButton(ButtonType type);
    // Just left of the add button, centred on it.
    platform::Vec2 deleteButtonOutPosition() const;
    void setButtonActive(Button* button, bool active);

    std::map<ButtonType, std::string> _buttonFrames;
    EventListener* _listener = nullptr;
    Button* _addButton = nullptr;
    Button* _deleteButton = nullptr;
};
