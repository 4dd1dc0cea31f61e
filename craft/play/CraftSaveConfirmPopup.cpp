/*
 * Builds the shared confirm popup from the stage and, once that has worked, moves its picture
 * below the title; nothing is removed, so the base popup's other parts stay as they are.
 */
#include "craft/play/CraftSaveConfirmPopup.h"

#include <new>

namespace {
constexpr float PICTURE_MARGIN = 40.0f;
}

CraftSaveConfirmPopup* CraftSaveConfirmPopup::create(const std::string& stageJson, const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) CraftSaveConfirmPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithStage(stageJson, callback));
}

bool CraftSaveConfirmPopup::initWithStage(const std::string& stageJson, const ChoiceCallback& callback)
{
    if (!init(stageJson, callback)) {
        return false;
    }
    movePictureBelowTitle(PICTURE_MARGIN);
    return true;
}
