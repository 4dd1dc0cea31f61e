/*
 * Repeats the creation steps of the save question with its own class, so that getType() tells the
 * two apart.
 */
#include "craft/standin/CraftSaveRetryPopup.h"

#include <new>

CraftSaveRetryPopup* CraftSaveRetryPopup::create(const std::string& stageJson, const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) CraftSaveRetryPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithJson(stageJson, callback));
}
