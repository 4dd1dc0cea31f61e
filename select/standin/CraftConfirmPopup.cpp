/*
 * Stores a copy of the stage only after the choice popup is set up.
 */
#include "select/standin/CraftConfirmPopup.h"

bool CraftConfirmPopup::initWithStage(const stage::remote::Information& stage, const ChoiceCallback& callback)
{
    if (!initWithChoice(callback)) {
        return false;
    }
    _stage = stage;
    return true;
}
