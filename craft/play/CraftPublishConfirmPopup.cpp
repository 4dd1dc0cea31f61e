/*
 * Turns the shared confirm popup into the publish question: the base init runs first, then the
 * close button goes, the picture moves down, and a tutorial run adds an animated cursor to the
 * card. A failed base init ends the set-up before any of these steps touch the card.
 */
#include "craft/play/CraftPublishConfirmPopup.h"

#include "craft/editor/CraftTutorial.h"
#include "platform/render/LayerColor.h"

#include <new>

namespace {
constexpr float PICTURE_MARGIN = 40.0f;
constexpr float TUTORIAL_CURSOR_ROTATION = -30.0f;
// Just above the DENY button's centre.
const platform::Vec2 TUTORIAL_CURSOR_POSITION(310.0f, 70.0f);
} // namespace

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
    if (tutorial) {
        tutorialCursor = CraftTutorial::create(TUTORIAL_CURSOR_ROTATION);
        // The popup still opens when the cursor cannot be made, so getTutorialCursor can return
        // null in the tutorial too.
        if (tutorialCursor != nullptr) {
            tutorialCursor->setPosition(TUTORIAL_CURSOR_POSITION);
            card->addChild(tutorialCursor);
            tutorialCursor->startCursorTouchAnimation();
        }
    }
    return true;
}
