/*
 * Adjusts the finished error popup: a new column margin, a slightly lower column and its own
 * reason text. The type passed in is ignored in favour of VIDEO_AD.
 */
#include "app/popup/VideoAdErrorPopup.h"

#include "app/common/LocalizeManager.h"
#include "platform/text/Label.h"
#include "ui/AlignedNode.h"

#include <new>
#include <string>

namespace {
constexpr float COLUMN_MARGIN = 15.0f;
constexpr float COLUMN_DROP = 5.0f;
} // namespace

VideoAdErrorPopup* VideoAdErrorPopup::create(Type type, const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) VideoAdErrorPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->init(type, callback));
}

bool VideoAdErrorPopup::init(Type, const ChoiceCallback& callback)
{
    if (!ErrorPopup::init(VIDEO_AD, callback)) {
        return false;
    }
    column->setMargin(COLUMN_MARGIN);
    // Relative to where the base init left the column, so that must run first.
    column->setPosition(column->getPosition() - platform::Vec2(0.0f, COLUMN_DROP));
    reasonLabel->setString(LocalizeManager::getInstance()->localize(std::string(KEY_PREFIX) + "DESCRIPTION"));
    return true;
}
