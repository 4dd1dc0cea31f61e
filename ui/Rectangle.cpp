/*
 * Builds a node around one nine-slice sprite stretched to the requested size. create() runs
 * initWithSize(), which fails when the sprite frame cannot be had, and later colour changes go
 * straight to the sprite.
 */
#include "ui/Rectangle.h"

#include "platform/base/Ref.h"
#include "platform/render/NineSliceSprite.h"

using namespace platform;

Rectangle* Rectangle::create(const Size& size, bool cornerLook)
{
    auto* rectangle = new Rectangle();
    return autoreleaseIfInitialized(rectangle, rectangle->initWithSize(size, cornerLook));
}

bool Rectangle::initWithSize(const Size& size, bool cornerLook)
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(size);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _cornerLook = cornerLook;

    // The rectangle is the part that stretches; the border outside it, 15 or 18 units at the left
    // and top, keeps its size.
    _sprite = cornerLook ? NineSliceSprite::createWithSpriteFrameName("corner.png", Rect(15, 15, 30, 30))
                         : NineSliceSprite::createWithSpriteFrameName("frame.png", Rect(18, 18, 24, 24));
    if (_sprite == nullptr) {
        return false;
    }
    _sprite->setPreferredSize(size);
    _sprite->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(_sprite);
    return true;
}

void Rectangle::setColor(const Color3B& color)
{
    // Only the sprite is tinted; the node's own colour stays as it was.
    _sprite->setColor(color);
}
