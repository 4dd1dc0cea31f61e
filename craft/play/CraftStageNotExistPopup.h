#pragma once

#include "app/popup/ClosablePopup.h"

class RoundButton;

// Tells that a stage is gone from the web service. BACK, the close button and the back
// key close it and then hand the sender (null for the back key) to the callback.
class CraftStageNotExistPopup : public ClosablePopup {
public:
    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;

    static CraftStageNotExistPopup* create(const Callback& callback);

    Popup::Type getType() const override { return Popup::CRAFT_STAGE_NOT_EXIST; }

    RoundButton* getBackButton() const { return _backButton; }

private:
    CraftStageNotExistPopup() = default;
    bool initWithCallback(const Callback& callback);

    RoundButton* _backButton = nullptr;
};
