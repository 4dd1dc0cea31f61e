/*
 * Opens an announcement and marks its id as shown. The mark is kept through UserDefaultUtil, and
 * only the gated entry point reads it before opening.
 */
#include "menu/notice/InformationPopupUtil.h"

#include "app/common/UserDefaultUtil.h"
#include "app/popup/PopupManager.h"
#include "menu/notice/InformationPopup.h"

bool InformationPopupUtil::isInformationShown(int id)
{
    return UserDefaultUtil::isInformationShown(id);
}

void InformationPopupUtil::setInformationShown(int id)
{
    UserDefaultUtil::setInformationShown(id);
}

// Does not ask whether the id was shown, so a caller can bring the same announcement up again. The
// mark is set as the popup opens, not when the player closes it.
bool InformationPopupUtil::showInformationPopup(int id, const std::string& imageUrl,
                                                const Popup::Callback& closeCallback, platform::Scene* scene)
{
    InformationPopup* popup = InformationPopup::create(imageUrl, closeCallback);
    if (popup == nullptr) {
        return false;
    }
    setInformationShown(id);
    PopupManager::getInstance()->open(popup, scene);
    return true;
}

bool InformationPopupUtil::showInformationPopupIfNeeded(int id, const std::string& imageUrl,
                                                        const Popup::Callback& closeCallback, platform::Scene* scene)
{
    if (isInformationShown(id) || imageUrl.empty()) {
        return false;
    }
    return showInformationPopup(id, imageUrl, closeCallback, scene);
}
