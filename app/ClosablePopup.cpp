/*
 * Adds a close button to a popup, in the top right corner of its menu. A tap on the button and,
 * where backButtonClosable allows it, the Android back key both end in onTouchButton, which closes
 * the popup through PopupManager and then runs the callback. The back key passes null as the
 * sender, so a callback has to accept that.
 */
#include "app/ClosablePopup.h"

#include "app/PopupManager.h"
#include "core/PointUtils.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItem.h"

using zf::core::PointUtils;

namespace {
constexpr float CLOSE_MARK_SIZE = 110.0f;
}

ClosablePopup::~ClosablePopup() = default;

bool ClosablePopup::init(const Callback& popupCallback, const platform::Size& cardSize)
{
    // The menu is used below without a null check, so the base init has to succeed first.
    if (!Popup::init(popupCallback, cardSize)) {
        return false;
    }
    platform::Sprite* mark = platform::Sprite::createWithSpriteFrameName("close.png");
    closeButton = platform::MenuItem::create([this](platform::Ref* sender) { onTouchButton(sender); });
    if (mark == nullptr || closeButton == nullptr) {
        return false;
    }
    // The button gets its size before the mark and the button itself are placed, because both
    // positions are worked out from it.
    closeButton->setContentSize(platform::Size(CLOSE_MARK_SIZE, CLOSE_MARK_SIZE));
    closeButton->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    mark->setPosition(PointUtils::pointToParent(mark, closeButton, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    closeButton->addChild(mark);
    closeButton->setPosition(
        PointUtils::pointToParent(closeButton, menu, PointUtils::HPos::RIGHT, PointUtils::VPos::TOP));
    menu->addChild(closeButton);
    return true;
}

void ClosablePopup::onAndroidBackKeyTouched()
{
    if (backButtonClosable) {
        onTouchButton(nullptr);
    }
}

void ClosablePopup::onTouchButton(platform::Ref* sender)
{
    // The callback may free the popup's last owner; keep it alive until we are done.
    Callback keptCallback = callback;
    PopupManager::getInstance()->close(this);
    if (keptCallback) {
        keptCallback(sender);
    }
}
