/*
 * Wraps a node as a menu item by making it a child and taking over its size, which is the area
 * Menu tests for touches.
 */
#include "platform/ui/MenuItemLabel.h"

#include <new>

namespace platform {

MenuItemLabel* MenuItemLabel::create(Node* label, const Callback& callback)
{
    auto* item = new (std::nothrow) MenuItemLabel();
    return autoreleaseIfInitialized(item, item != nullptr && item->initWithLabel(label, callback));
}

bool MenuItemLabel::initWithLabel(Node* label, const Callback& callback)
{
    if (!initWithCallback(callback)) {
        return false;
    }
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label)
{
    // Removing and adding back the same node could destroy it in between, as the item keeps no
    // reference of its own.
    if (label == _label) {
        return;
    }
    if (_label != nullptr) {
        removeChild(_label, true);
    }
    _label = label;
    if (label != nullptr) {
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        label->setPosition(Vec2::ZERO);
        addChild(label);
    }
    // The size is read only here; with no label it is zero.
    setContentSize(label != nullptr ? label->getContentSize() : Size::ZERO);
}

} // namespace platform
