#pragma once

#include "app/popup/AlertLayer.h"

// The alert of a save that could not be written: a short text that the save follows.
class SaveFailedAlertLayer : public AlertLayer {
public:
    static constexpr float FONT_SIZE = 22.0f;
    static constexpr float TEXT_INSET = 10.0f;

    static SaveFailedAlertLayer* create();

    bool init() override;

private:
    SaveFailedAlertLayer() = default;
};
