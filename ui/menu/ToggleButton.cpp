/*
 * Wraps two faces in Buttons and lets the toggle base show one of them at a time. The base's
 * selected index is the only record of the state, so `getState` just converts it. The inner
 * Buttons get no callback; reports come from `activate` alone, so setting the index during
 * creation reports nothing.
 */
#include "ui/menu/ToggleButton.h"

#include "ui/menu/Button.h"

using namespace platform;

ToggleButton* ToggleButton::create(Node* firstFace, Node* secondFace, toggle::state initialState,
                                   const Callback& callback)
{
    auto* toggleButton = new ToggleButton();
    return autoreleaseIfInitialized(toggleButton,
                                    toggleButton->initWithFaces(firstFace, secondFace, initialState, callback));
}

bool ToggleButton::initWithFaces(Node* firstFace, Node* secondFace, toggle::state initialState,
                                 const Callback& callback)
{
    Button* first = Button::create(firstFace, nullptr);
    Button* second = Button::create(secondFace, nullptr);
    if (first == nullptr || second == nullptr || !initWithItem(first)) {
        return false;
    }
    _callback = callback;
    addSubItem(second);
    // The second item has to be in place first, because an initial state of SECOND selects index
    // 1.
    setSelectedIndex(static_cast<std::size_t>(initialState));
    return true;
}

toggle::state ToggleButton::getState() const
{
    return static_cast<toggle::state>(getSelectedIndex());
}

void ToggleButton::activate()
{
    // The base swaps the face first, so the callback receives the new state and not the one that
    // was tapped.
    MenuItemToggle::activate();
    if (_callback) {
        _callback(this, getState());
    }
}
