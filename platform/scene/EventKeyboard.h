#pragma once

#include "platform/scene/Event.h"

namespace platform {

// A key pressed or released.
class EventKeyboard : public Event {
public:
    // Escape doubles as the Android back key.
    enum class KeyCode : int {
        KEY_NONE = 0,
        KEY_ESCAPE = 6,
        KEY_BACK = KEY_ESCAPE,
        KEY_BACKSPACE = 7,
    };

    EventKeyboard(KeyCode keyCode, bool pressed) : Event(Type::KEYBOARD), _keyCode(keyCode), _pressed(pressed) {}

    KeyCode getKeyCode() const { return _keyCode; }
    bool isPressed() const { return _pressed; }

private:
    KeyCode _keyCode;
    bool _pressed;
};

} // namespace platform
