/*
 * Decides whether the house ad may appear, then opens it and records the showing. The record is
 * kept through UserDefaultUtil, and the next check reads it back.
 */
#include "menu/notice/HouseAdPopupUtil.h"

#include "app/common/UserDefaultUtil.h"
#include "app/popup/PopupManager.h"
#include "core/ApplicationUtils.h"

bool HouseAdPopupUtil::canHouseAdShown(int seconds)
{
    // Counts 0, 1 and 2 pass; at 3 the ad stays away however long the wait has been.
    return UserDefaultUtil::canHouseAdShown(seconds) && UserDefaultUtil::getHouseAdShownCount() < MAX_SHOWN_COUNT;
}

void HouseAdPopupUtil::setHouseAdShown()
{
    UserDefaultUtil::setHouseAdShown();
    UserDefaultUtil::incrementHouseAdShownCount();
}

// Skips the gate, yet a showing made this way still uses up one of the three.
bool HouseAdPopupUtil::showHouseAd(const std::string& imageUrl, const HouseAdPopup::ChoiceCallback& callback,
                                   platform::Scene* scene)
{
    HouseAdPopup* popup = HouseAdPopup::create(imageUrl, callback);
    if (popup == nullptr) {
        return false;
    }
    setHouseAdShown();
    PopupManager::getInstance()->open(popup, scene);
    return true;
}

bool HouseAdPopupUtil::showHouseAdIfNeeded(const std::string& imageUrl, const HouseAdPopup::ChoiceCallback& callback,
                                           platform::Scene* scene)
{
    if (zf::core::ApplicationUtils::isInstalled(PROMOTED_APPLICATION) || imageUrl.empty() ||
        !canHouseAdShown(INTERVAL_SECONDS)) {
        return false;
    }
    return showHouseAd(imageUrl, callback, scene);
}
