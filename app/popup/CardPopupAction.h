#pragma once

#include "core/scene/PopupAction.h"

// Swings a popup in from above the top-left of the window and out the same way.
class CardPopupAction : public zf::core::PopupAction {
public:
    static constexpr float OPEN_SECONDS = 0.4f;
    static constexpr float CLOSE_SECONDS = 0.7f;
    static constexpr float TILT_DEGREES = -30.0f;

    static CardPopupAction* create();

    void openAction(zf::core::Popup* popup) override;
    void closeAction(zf::core::Popup* popup) override;
};
