/*
 * Lets the base class build the detail card and then adds SHARE and PLAY. The order matters,
 * because each button copies the stage that the base step stored; if that step fails, no row is
 * added.
 */
#include "craft/play/CraftStageDetailBeginPopup.h"

#include <new>

namespace {
const platform::Color3B SHARE_COLOR(251, 201, 46);
}

CraftStageDetailBeginPopup* CraftStageDetailBeginPopup::create(const stage::remote::Information& stage,
                                                               const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) CraftStageDetailBeginPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithStage(stage, callback));
}

bool CraftStageDetailBeginPopup::initWithStage(const stage::remote::Information& stage, const ChoiceCallback& callback)
{
    return CraftStageDetailPopup::initWithStage(stage, callback) &&
        addButtonRow({{SHARE, SHARE_COLOR}, {PLAY, allowColor}});
}
