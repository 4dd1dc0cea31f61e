#pragma once

#include "app/popup/ClosablePopup.h"
#include "craft/play/CraftDeepLinkResultType.h"

#include <functional>

class RoundButton;

// Tells why a stage opened by its id cannot be played; after a network error it offers
// a retry. Its buttons only report; the corner close button and the back key report
// CLOSE and close the popup.
class CraftFailToStartStagePopup : public ClosablePopup {
public:
    enum Choice : int {
        CLOSE = 0,
        RETRY = 1,
    };
    using ChoiceCallback = std::function<void(CraftFailToStartStagePopup* popup, Choice choice)>;

    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;

    // Null for a value past the last outcome.
    static CraftFailToStartStagePopup* create(craft::deep_link::result::Type result, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::CRAFT_FAIL_TO_START_STAGE; }
    void onTouchButton(platform::Ref* sender) override;

    platform::Label* getMessageLabel() const { return _message; }
    RoundButton* getCloseChoiceButton() const { return _closeChoiceButton; }
    // Null unless the outcome was a network error.
    RoundButton* getRetryButton() const { return _retryButton; }

private:
    CraftFailToStartStagePopup() = default;
    bool initWithResult(craft::deep_link::result::Type result, const ChoiceCallback& callback);
    void report(Choice choice);

    ChoiceCallback _onChoice;
    platform::Label* _message = nullptr;
    RoundButton* _closeChoiceButton = nullptr;
    RoundButton* _retryButton = nullptr;
};
