#pragma once

#include "core/Popup.h"

#include <functional>

// The popup presenting a pen category, with the least the unlocks need until the pen
// selection screens are built: it remembers what it presents and shows nothing else.
class PenCategoryPopup : public zf::core::Popup {
public:
    enum class ActionType : int {
        UNLOCK = 0,
        ACQUIRE = 1,
    };
    using Callback = std::function<void(PenCategoryPopup*)>;

    // The callback is for the real popup's close button; this one never closes itself.
    static PenCategoryPopup* create(ActionType actionType, int category, const Callback& callback);
    ~PenCategoryPopup() override = default;

    ActionType getActionType() const { return _actionType; }
    int getCategory() const { return _category; }

private:
    PenCategoryPopup() = default;
    bool initWithCategory(ActionType actionType, int category);

    ActionType _actionType = ActionType::UNLOCK;
    int _category = 0;
};
