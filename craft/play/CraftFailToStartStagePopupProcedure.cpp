/*
 * Wraps the caller's callback in one that closes the popup first, and opens the popup if one could
 * be made.
 */
#include "craft/play/CraftFailToStartStagePopupProcedure.h"

#include "app/popup/PopupManager.h"

void CraftFailToStartStagePopupProcedure::process(craft::deep_link::result::Type outcome,
                                                  const CraftFailToStartStagePopup::ChoiceCallback& callback)
{
    CraftFailToStartStagePopup* popup = CraftFailToStartStagePopup::create(
        outcome, [callback](CraftFailToStartStagePopup* answered, CraftFailToStartStagePopup::Choice choice) {
            // Closing may drop the manager's reference; this one keeps the popup valid for the
            // caller's callback.
            answered->retain();
            PopupManager::getInstance()->close(answered);
            if (callback) {
                callback(answered, choice);
            }
            answered->autorelease();
        });
    if (popup != nullptr) {
        PopupManager::getInstance()->open(popup, nullptr);
    }
}
