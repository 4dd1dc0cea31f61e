#include "craft/play/CraftPublishConfirmPopup.h"

#include <new>

namespace {
constexpr float PICTURE_MARGIN = 40.0f;
}

CraftPublishConfirmPopup* CraftPublishConfirmPopup::create(const std::string& stageJson, bool tutorial,
                                                           const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) CraftPublishConfirmPopup();
    return platform::autoreleaseIfInitialized(popup,
                                              popup != nullptr && popup->initWithStage(stageJson, tutorial, callback));
}

bool CraftPublishConfirmPopup::initWithStage(const std::string& stageJson, bool tutorial,
                                             const ChoiceCallback& callback)
{
    if (!init(stageJson, callback)) {
        return false;
    }
    removeCloseButton();
    movePictureBelowTitle(PICTURE_MARGIN);
    static_cast<void>(tutorial);
    return true;
}
