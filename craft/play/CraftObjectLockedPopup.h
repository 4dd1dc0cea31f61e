#pragma once

#include "app/popup/ClosablePopup.h"

class AlignedNode;

// Tells which story area must be cleared before an editor object opens. Its button,
// the close button and the back key close it.
class CraftObjectLockedPopup : public ClosablePopup {
public:
    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;

    // The area number counts from 1.
    static CraftObjectLockedPopup* create(int areaNumber);

    Popup::Type getType() const override { return Popup::CRAFT_OBJECT_LOCKED; }

    platform::Label* getConditionLabel() const { return _condition; }

private:
    CraftObjectLockedPopup() = default;
    bool initWithArea(int areaNumber);

    platform::Label* _condition = nullptr;
};
