#pragma once

#include "app/popup/ClosablePopup.h"
#include "select/LevelSelectMode.h"

#include <functional>

class RoundButton;

// Tells that the player owns as many stages as may be made. Every answer closes the
// popup, then reports; in the stage select it also offers DELETE.
class LimitCreateStagePopup : public ClosablePopup {
public:
    enum ActionType : int {
        CLOSE = 0,
        DELETE = 1,
        YES = 2,
    };
    using ActionCallback = std::function<void(ActionType action)>;

    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;

    static LimitCreateStagePopup* create(LevelSelect::Mode mode, const ActionCallback& callback);

    Popup::Type getType() const override { return Popup::LIMIT_CREATE_STAGE; }

    void onTouchArrowButton(platform::Ref* sender);
    void onTouchDeleteButton(platform::Ref* sender);
    void onTouchButton(platform::Ref* sender) override;

    RoundButton* getYesButton() const { return _yesButton; }
    // Null outside the stage select.
    RoundButton* getDeleteButton() const { return _deleteButton; }

private:
    LimitCreateStagePopup() = default;
    bool initWithMode(LevelSelect::Mode mode, const ActionCallback& callback);
    void closeAndReport(ActionType action);

    ActionCallback _onAction;
    RoundButton* _yesButton = nullptr;
    RoundButton* _deleteButton = nullptr;
};
