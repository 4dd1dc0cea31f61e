/*
 * Ties one builder's record to a popup with two outcomes, close or show stages. The choice
 * handling comes from ChoicePopup, which sends CLOSE for the close button.
 */
#pragma once

#include "select/standin/ChoicePopup.h"
#include "craft/service/PlayerInformation.h"

class CraftUserInformationPopup;

namespace craft_user_information {
// Declared outside the class because the base template needs the enum and its cancel value before
// the class body begins.
enum Choice : int {
    CLOSE = 0,
    STAGES = 1,
};
} // namespace craft_user_information

// The board of one stage builder, with the way to the builder's stages.
class CraftUserInformationPopup
    : public ChoicePopup<CraftUserInformationPopup, craft_user_information::Choice, craft_user_information::CLOSE> {
public:
    using Choice = craft_user_information::Choice;

    static CraftUserInformationPopup* create(const player::Information& builder, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::CRAFT_USER_INFORMATION; }
    const player::Information& getBuilder() const { return _builder; }

private:
    CraftUserInformationPopup() = default;
    bool initWithBuilder(const player::Information& builder, const ChoiceCallback& callback);

    // A copy, so the reference from getBuilder is valid as long as the popup lives.
    player::Information _builder;
};
