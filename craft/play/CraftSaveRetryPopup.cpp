/*
 * Builds the shared confirm popup from the stage and then gives it the retry layout with the save
 * description; a failed base init returns false and skips the layout.
 */
#include "craft/play/CraftSaveRetryPopup.h"

#include <new>

CraftSaveRetryPopup* CraftSaveRetryPopup::create(const std::string& stageJson, const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) CraftSaveRetryPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithStage(stageJson, callback));
}

bool CraftSaveRetryPopup::initWithStage(const std::string& stageJson, const ChoiceCallback& callback)
{
    if (!init(stageJson, callback)) {
        return false;
    }
    applyRetryLayout("CRAFT_SAVE_RETRY_POPUP_ALLOW_SAVE_DESCRIPTION");
    return true;
}
