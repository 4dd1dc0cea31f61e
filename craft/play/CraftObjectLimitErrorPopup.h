#pragma once

#include "app/popup/ErrorPopup.h"

// Tells that a stage holds as many objects as the editor allows.
class CraftObjectLimitErrorPopup : public ErrorPopup {
public:
    static constexpr int OBJECT_LIMIT = 100;

    // The type is ignored: the popup always tells of the object limit.
    static CraftObjectLimitErrorPopup* create(ErrorPopup::Type type, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::CRAFT_OBJECT_LIMIT_ERROR; }
    std::string getIconName() const override { return "object_limit_error.png"; }

private:
    CraftObjectLimitErrorPopup() = default;
    bool initWithType(ErrorPopup::Type type, const ChoiceCallback& callback);
};
