/*
 * Passes a stage's structure, as the JSON text for the picture, together with the callback to the
 * init of CraftConfirmPopup, which builds the card, the picture and both buttons.
 */
#include "craft/play/CancelFavoriteConfirmPopup.h"

#include <new>

CancelFavoriteConfirmPopup* CancelFavoriteConfirmPopup::create(const stage::remote::Information& stage,
                                                               const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) CancelFavoriteConfirmPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithStage(stage, callback));
}

bool CancelFavoriteConfirmPopup::initWithStage(const stage::remote::Information& stage, const ChoiceCallback& callback)
{
    return init(stage.structure, callback);
}
