/*
 * Checks the showing conditions, creates the advertisement and records the showing before opening
 * it. A failed creation returns early and so uses up neither the daily interval nor one of the
 * showings.
 */
#include "select/standin/HouseAdPopupUtil.h"

#include "app/PopupManager.h"
#include "app/UserDefaultUtil.h"
#include "core/ApplicationUtils.h"

bool HouseAdPopupUtil::showHouseAdIfNeeded(const std::string& imageUrl, const HouseAdPopup::ChoiceCallback& callback,
                                           platform::Scene* scene)
{
    // The third showing brings the count to 3, and 3 >= 3 then refuses a fourth.
    if (imageUrl.empty() || zf::core::ApplicationUtils::isInstalled(PROMOTED_APPLICATION)
        || !UserDefaultUtil::canHouseAdShown(INTERVAL_SECONDS)
        || UserDefaultUtil::getHouseAdShownCount() >= MAX_SHOWN_COUNT) {
        return false;
    }
    HouseAdPopup* popup = HouseAdPopup::create(imageUrl, callback);
    if (popup == nullptr) {
        return false;
    }
    UserDefaultUtil::setHouseAdShown();
    UserDefaultUtil::incrementHouseAdShownCount();
    PopupManager::getInstance()->open(popup, scene);
    return true;
}
