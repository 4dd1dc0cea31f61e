/*
 * Builds an error popup fixed to the object limit: the base popup is set up first, then its texts
 * are replaced and its content is aligned.
 */
#include "craft/play/CraftObjectLimitErrorPopup.h"

#include "app/common/LocalizeManager.h"
#include "app/common/LocalizedTemplate.h"
#include "platform/text/Label.h"
#include "ui/menu/RoundButton.h"

#include <new>

CraftObjectLimitErrorPopup* CraftObjectLimitErrorPopup::create(ErrorPopup::Type type, const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) CraftObjectLimitErrorPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithType(type, callback));
}

bool CraftObjectLimitErrorPopup::initWithType(ErrorPopup::Type, const ChoiceCallback& callback)
{
    if (!ErrorPopup::init(ErrorPopup::OBJECT_LIMIT, callback)) {
        return false;
    }
    // The constant fills the placeholder, so the text reads 100 and follows any change to it.
    reasonLabel->setString(LocalizedTemplate::localize(getLocalizeKeyPrefix() + "DESCRIPTION", {OBJECT_LIMIT}));
    allowButton->setString(LocalizeManager::getInstance()->localize("COMMON_CLOSE_BUTTON"));
    // Comes last because both new texts can change the sizes being aligned.
    moveAlignToCenter();
    return true;
}
