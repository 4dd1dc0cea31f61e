#pragma once

#include "craft/play/CraftConfirmPopup.h"

// Asks whether a publish that failed is to be tried again; it has no close button.
class CraftPublishRetryPopup : public CraftConfirmPopup {
public:
    static CraftPublishRetryPopup* create(const std::string& stageJson, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::CRAFT_PUBLISH_RETRY; }

private:
    CraftPublishRetryPopup() = default;
    bool initWithStage(const std::string& stageJson, const ChoiceCallback& callback);
};
