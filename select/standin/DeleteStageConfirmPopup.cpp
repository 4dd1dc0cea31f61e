/*
 * Allocates the popup without throwing; the inherited initWithStage runs only when that allocation
 * succeeded and receives the stage and callback.
 */
#include "select/standin/DeleteStageConfirmPopup.h"

#include <new>

DeleteStageConfirmPopup* DeleteStageConfirmPopup::create(const stage::remote::Information& stage, const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) DeleteStageConfirmPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithStage(stage, callback));
}
