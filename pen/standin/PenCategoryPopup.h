#pragma once

#include "app/ClosablePopup.h"

class RoundButton;

// The popup presenting a pen category, until the pen selection screens are built: its
// title, a select button that opens the pen shop above it, and the close button.
class PenCategoryPopup : public ClosablePopup {
public:
    enum class ActionType : int {
        UNLOCK = 0,
        ACQUIRE = 1,
    };

    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;

    // Null for an action type other than UNLOCK and ACQUIRE. The callback gets the
    // sender after the popup closed by its close button or the back key.
    static PenCategoryPopup* create(ActionType actionType, int category, const Callback& callback);
    ~PenCategoryPopup() override = default;

    Popup::Type getType() const override { return Popup::PEN_CATEGORY; }
    ActionType getActionType() const { return _actionType; }
    int getCategory() const { return _category; }
    RoundButton* getSelectButton() const { return _selectButton; }

private:
    PenCategoryPopup() = default;
    bool initWithCategory(ActionType actionType, int category, const Callback& callback);
    void onTouchGoButton(platform::Ref* sender);

    ActionType _actionType = ActionType::UNLOCK;
    int _category = 0;
    RoundButton* _selectButton = nullptr;
};
