/*
 * Decides whether to open the update prompt: it compares versions, then the time since the last
 * prompt, and records the time once a popup exists.
 */
#include "select/standin/VersionUpPopupUtil.h"

#include "app/PopupManager.h"
#include "app/UserDefaultUtil.h"
#include "core/ApplicationUtils.h"
#include "platform/storage/Clock.h"
#include "service/StatusManager.h"

bool VersionUpPopupUtil::showVersionUpPopupIfNeeded(VersionUpPopup::Type type,
                                                    const VersionUpPopup::ChoiceCallback& callback,
                                                    platform::Scene* scene)
{
    const std::string latest = StatusManager::getInstance()->getVersion().version;
    // An empty version means no status data is there yet. Otherwise any difference counts, as the
    // strings are compared for equality only.
    if (latest.empty() || latest == zf::core::ApplicationUtils::getCurrentExternalVersion()) {
        return false;
    }
    const auto now = platform::Clock::time();
    const int lastShown = UserDefaultUtil::getIntegerForKey(user_default::Key::VERSION_UP_POPUP_LAST_SHOWN_TIME, 0);
    // Exactly 86400 seconds still holds the prompt back; 86401 lets it through. The default of 0
    // makes the first prompt pass. A forced prompt skips the wait but still stores its time below.
    if (type != VersionUpPopup::FORCE && platform::Clock::difftime(now, lastShown) <= INTERVAL_SECONDS) {
        return false;
    }
    VersionUpPopup* popup = VersionUpPopup::create(type, callback);
    if (popup == nullptr) {
        return false;
    }
    UserDefaultUtil::setIntegerForKey(user_default::Key::VERSION_UP_POPUP_LAST_SHOWN_TIME, static_cast<int>(now));
    PopupManager::getInstance()->open(popup, scene);
    return true;
}
