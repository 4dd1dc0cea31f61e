/*
 * Builds the shared confirm popup from the stage and then gives it the retry layout with the
 * publish description; a failed base init returns false before the layout is touched.
 */
#include "craft/play/CraftPublishRetryPopup.h"

#include <new>

CraftPublishRetryPopup* CraftPublishRetryPopup::create(const std::string& stageJson, const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) CraftPublishRetryPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithStage(stageJson, callback));
}

bool CraftPublishRetryPopup::initWithStage(const std::string& stageJson, const ChoiceCallback& callback)
{
    if (!init(stageJson, callback)) {
        return false;
    }
    applyRetryLayout("CRAFT_PUBLISH_RETRY_POPUP_ALLOW_PUBLISH_DESCRIPTION");
    return true;
}
