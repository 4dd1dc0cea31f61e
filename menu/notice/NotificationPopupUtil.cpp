/*
 * Guards the consent popup with a platform check, the consent state, the number of cleared stages
 * and two stored values, a count and a time. Opening the popup writes both values and the next
 * check reads them. Nothing here lowers the count, so the limit holds for as long as the stored
 * value does.
 */
#include "menu/notice/NotificationPopupUtil.h"

#include "app/common/UserDefaultUtil.h"
#include "app/popup/PopupManager.h"
#include "game/area/LevelManager.h"
#include "platform/scene/Director.h"
#include "platform/storage/Clock.h"
#include "service/NotificationUtil.h"

bool NotificationPopupUtil::canShowNotificationPopup()
{
    if (platform::Director::getInstance()->getTargetPlatform() == SILENT_PLATFORM ||
        NotificationUtil::isNotificationEnabled() ||
        LevelManager::getInstance()->countClearedStage() < MIN_CLEARED_STAGES) {
        return false;
    }
    if (UserDefaultUtil::getIntegerForKey(user_default::Key::NOTIFICATION_POPUP_SHOWN_COUNT, 0) >= MAX_SHOWN_COUNT) {
        return false;
    }
    // A missing stamp reads as 0, which makes the first showing due at once. A gap of exactly
    // 86400 seconds is enough here, unlike in PromptThrottle.
    const int lastShown = UserDefaultUtil::getIntegerForKey(user_default::Key::NOTIFICATION_POPUP_LAST_SHOWN_TIME, 0);
    return platform::Clock::difftime(platform::Clock::time(), lastShown) >= INTERVAL_SECONDS;
}

void NotificationPopupUtil::setNotificationPopupShown()
{
    UserDefaultUtil::setIntegerForKey(user_default::Key::NOTIFICATION_POPUP_LAST_SHOWN_TIME,
                                      static_cast<int>(platform::Clock::time()));
    // Showings one to three store 1, 2 and 3, and 3 closes the gate.
    UserDefaultUtil::setIntegerForKey(
        user_default::Key::NOTIFICATION_POPUP_SHOWN_COUNT,
        UserDefaultUtil::getIntegerForKey(user_default::Key::NOTIFICATION_POPUP_SHOWN_COUNT, 0) + 1);
}

bool NotificationPopupUtil::showNotificationPopup(const NotificationConfirmPopup::ChoiceCallback& callback)
{
    NotificationConfirmPopup* popup = NotificationConfirmPopup::create(callback);
    if (popup == nullptr) {
        return false;
    }
    setNotificationPopupShown();
    PopupManager::getInstance()->open(popup, nullptr);
    return true;
}

bool NotificationPopupUtil::showNotificationPopupIfNeeded(const NotificationConfirmPopup::ChoiceCallback& callback)
{
    // The second call runs only when the gate is open, so a refusal records nothing.
    return canShowNotificationPopup() && showNotificationPopup(callback);
}
