#pragma once

#include "app/popup/ClosablePopup.h"

#include <functional>

// Closes the editor tutorial: how two fingers scale and turn an object.
class HandlingCraftPopup : public ClosablePopup {
public:
    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;

    static HandlingCraftPopup* create(const std::function<void(HandlingCraftPopup*)>& callback);

    Type getType() const override { return HANDLING_CRAFT; }

private:
    HandlingCraftPopup() = default;
    bool initWithCallback(const std::function<void(HandlingCraftPopup*)>& callback);
};
