/*
 * Opens a news notice and remembers its id, so that later calls with that id are refused.
 */
#include "select/standin/InformationPopupUtil.h"

#include "app/PopupManager.h"
#include "app/UserDefaultUtil.h"
#include "select/standin/InformationPopup.h"

bool InformationPopupUtil::showInformationPopupIfNeeded(int id, const std::string& imageUrl,
                                                        const Popup::Callback& callback, platform::Scene* scene)
{
    if (imageUrl.empty() || UserDefaultUtil::isInformationShown(id)) {
        return false;
    }
    InformationPopup* popup = InformationPopup::create(imageUrl, callback);
    if (popup == nullptr) {
        return false;
    }
    // Set on opening rather than on closing, and only after creation has succeeded, so a failed
    // attempt can be repeated.
    UserDefaultUtil::setInformationShown(id);
    PopupManager::getInstance()->open(popup, scene);
    return true;
}
