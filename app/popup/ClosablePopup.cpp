/*
 * Adds a close button to a popup's menu and sends both the button and the back key through one
 * closing path. That path asks the popup manager to close the popup and then runs the popup's
 * callback.
 */
#include "app/popup/ClosablePopup.h"

#include "app/popup/PopupManager.h"
#include "core/PointUtils.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItem.h"
#include "ui/menu/Button.h"

using zf::core::PointUtils;

namespace {
constexpr float CLOSE_MARK_SIZE = 110.0f;
}

// The destructor is pure virtual, yet it needs this body because derived destructors call it.
ClosablePopup::~ClosablePopup() = default;

bool ClosablePopup::init(const Callback& popupCallback, const platform::Size& cardSize)
{
    if (!Popup::init(popupCallback, cardSize)) {
        return false;
    }
    auto* mark = platform::Node::create();
    platform::Sprite* markImage = platform::Sprite::createWithSpriteFrameName("close.png");
    if (mark == nullptr || markImage == nullptr) {
        return false;
    }
    // The button is built around this 110 by 110 node, so its size does not depend on the image's.
    mark->setContentSize(platform::Size(CLOSE_MARK_SIZE, CLOSE_MARK_SIZE));
    mark->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    markImage->setPosition(
        PointUtils::pointToParent(markImage, mark, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    mark->addChild(markImage);
    closeButton = Button::create(mark, [this](platform::Ref* sender) { onTouchButton(sender); });
    if (closeButton == nullptr) {
        return false;
    }
    closeButton->setPosition(
        PointUtils::pointToParent(closeButton, menu, PointUtils::HPos::RIGHT, PointUtils::VPos::TOP));
    menu->addChild(closeButton);
    return true;
}

void ClosablePopup::onAndroidBackKeyTouched()
{
    if (backButtonClosable) {
        // The back key has no sender, so the callback must accept a null one.
        onTouchButton(nullptr);
    }
}

void ClosablePopup::onTouchButton(platform::Ref* sender)
{
    // The callback may free the popup's last owner; keep it alive until we are done.
    Callback keptCallback = callback;
    // Closing comes before the callback, which is then called through the local copy and not
    // through the member.
    PopupManager::getInstance()->close(this);
    if (keptCallback) {
        keptCallback(sender);
    }
}
