#pragma once

#include "platform/ui/MenuItemToggle.h"

#include <functional>

namespace toggle {
// The index of the face shown: 0 the first face given at creation, 1 the second.
enum state : int {
    FIRST = 0,
    SECOND = 1,
};
} // namespace toggle

// A menu item with two faces that swaps them on each tap and reports the new state.
class ToggleButton : public platform::MenuItemToggle {
public:
    using Callback = std::function<void(ToggleButton* sender, toggle::state state)>;

    static ToggleButton* create(platform::Node* firstFace, platform::Node* secondFace, toggle::state initialState,
                                const Callback& callback);

    // What a tap does: swaps the face when enabled, then reports the state shown.
    void switchState() { activate(); }
    toggle::state getState() const;

    void activate() override;

protected:
    bool initWithFaces(platform::Node* firstFace, platform::Node* secondFace, toggle::state initialState,
                       const Callback& callback);

private:
    Callback _callback;
};
