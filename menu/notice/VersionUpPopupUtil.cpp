/*
 * Opens the update prompt when the status data names a version that is not installed. The prompt
 * types share one time stamp, so a forced showing also delays the next unforced one.
 */
#include "menu/notice/VersionUpPopupUtil.h"

#include "app/common/VersionUtil.h"
#include "app/popup/PopupManager.h"
#include "menu/notice/PromptThrottle.h"
#include "service/status/StatusManager.h"

bool VersionUpPopupUtil::isEnoughTimePassedLastVersionUpPopupShown()
{
    return PromptThrottle::isEnoughTimePassed(user_default::Key::VERSION_UP_POPUP_LAST_SHOWN_TIME);
}

bool VersionUpPopupUtil::showVersionUpPopup(VersionUpPopup::Type type, const VersionUpPopup::ChoiceCallback& callback,
                                            platform::Scene* scene)
{
    // Type NONE cannot be created, so it ends here with nothing stamped and nothing opened.
    VersionUpPopup* popup = VersionUpPopup::create(type, callback);
    if (popup == nullptr) {
        return false;
    }
    PromptThrottle::setShownNow(user_default::Key::VERSION_UP_POPUP_LAST_SHOWN_TIME);
    PopupManager::getInstance()->open(popup, scene);
    return true;
}

bool VersionUpPopupUtil::showVersionUpPopupIfNeeded(VersionUpPopup::Type type,
                                                    const VersionUpPopup::ChoiceCallback& callback,
                                                    platform::Scene* scene)
{
    const std::string latest = StatusManager::getInstance()->getVersion().version;
    // Applies to FORCE as well: with no version named there is nothing to update to.
    if (latest.empty() || VersionUtil::isVersionInstalled(latest)) {
        return false;
    }
    // FORCE does not wait, so it can appear on each call until the version is installed.
    if (type != VersionUpPopup::FORCE && !isEnoughTimePassedLastVersionUpPopupShown()) {
        return false;
    }
    return showVersionUpPopup(type, callback, scene);
}
