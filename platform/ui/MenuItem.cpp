/*
 * Holds the state and callback that the other menu items build on. selected() and unselected()
 * only record the press, which subclasses turn into a visible change, and activate() runs the
 * callback if the item is enabled.
 */
#include "platform/ui/MenuItem.h"

#include <new>

namespace platform {

MenuItem* MenuItem::create()
{
    // The null becomes an empty callback, which activate() tests for and skips.
    return create(nullptr);
}

MenuItem* MenuItem::create(const Callback& callback)
{
    auto* item = new (std::nothrow) MenuItem();
    return autoreleaseIfInitialized(item, item != nullptr && item->initWithCallback(callback));
}

bool MenuItem::init()
{
    return initWithCallback(nullptr);
}

bool MenuItem::initWithCallback(const Callback& callback)
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    _callback = callback;
    return true;
}

void MenuItem::selected()
{
    _selected = true;
}

void MenuItem::unselected()
{
    _selected = false;
}

void MenuItem::activate()
{
    if (!_enabled || !_callback) {
        return;
    }
    // The callback may remove the item or replace its own callback.
    retain();
    Callback callback = _callback;
    callback(this);
    release();
}

void MenuItem::setEnabled(bool enabled)
{
    _enabled = enabled;
}

Rect MenuItem::rect() const
{
    const Size& size = getContentSize();
    const Vec2& anchor = getAnchorPoint();
    const Vec2& position = getPosition();
    // The position is that of the anchor, so the corner lies back by the anchor's share of the
    // size. A 100 by 40 item with a middle anchor at (200, 100) gives a corner at (150, 80). Scale
    // and rotation are not counted.
    return Rect(position.x - size.width * anchor.x, position.y - size.height * anchor.y, size.width, size.height);
}

} // namespace platform
