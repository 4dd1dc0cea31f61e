/*
 * Lets the base class build the detail card and then adds a lone SHARE button, which takes the
 * allow colour here. A failed base step skips the button row.
 */
#include "craft/play/CraftStageDetailEndPopup.h"

#include <new>

CraftStageDetailEndPopup* CraftStageDetailEndPopup::create(const stage::remote::Information& stage,
                                                           const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) CraftStageDetailEndPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithStage(stage, callback));
}

bool CraftStageDetailEndPopup::initWithStage(const stage::remote::Information& stage, const ChoiceCallback& callback)
{
    return CraftStageDetailPopup::initWithStage(stage, callback) && addButtonRow({{SHARE, allowColor}});
}
