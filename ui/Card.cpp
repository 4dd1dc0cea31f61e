/*
 * Builds the card as a white colour layer of the given size and attaches the shadow once the layer
 * is initialized.
 */
#include "ui/Card.h"

#include "platform/base/Ref.h"
#include "ui/effect/DropShadow.h"

#include <new>

using namespace platform;

Card* Card::create(const Size& size)
{
    auto* card = new (std::nothrow) Card();
    return autoreleaseIfInitialized(card, card != nullptr && card->initWithSize(size));
}

bool Card::initWithSize(const Size& size)
{
    if (!LayerColor::initWithColor(Color4B(255, 255, 255, 255), size.width, size.height)) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    // Without this, the middle anchor set next would not count when the card is positioned.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    DropShadow::create(this);
    return true;
}
