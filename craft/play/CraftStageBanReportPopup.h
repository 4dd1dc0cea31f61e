#pragma once

#include "app/popup/ClosablePopup.h"

#include <functional>

class RoundButton;

// Asks whether a user-made stage is to be reported. DENY and ALLOW only report to the
// owner, who closes the popup; the close button and the back key close it silently.
class CraftStageBanReportPopup : public ClosablePopup {
public:
    enum Choice : int {
        DENY = 0,
        ALLOW = 1,
    };
    using ChoiceCallback = std::function<void(CraftStageBanReportPopup* popup, Choice choice)>;

    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;

    static CraftStageBanReportPopup* create(const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::CRAFT_STAGE_BAN_REPORT; }

    RoundButton* getDenyButton() const { return _denyButton; }
    RoundButton* getAllowButton() const { return _allowButton; }

private:
    CraftStageBanReportPopup() = default;
    bool initWithCallback(const ChoiceCallback& callback);

    RoundButton* _denyButton = nullptr;
    RoundButton* _allowButton = nullptr;
};
