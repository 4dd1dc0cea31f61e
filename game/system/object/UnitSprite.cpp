/*
 * Converts between sizes in points and the base sprite's scale, using a factor per axis that is
 * taken from the frame when the sprite is initialised.
 */
#include "game/system/object/UnitSprite.h"

#include <new>

UnitSprite* UnitSprite::create(const std::string& frameName)
{
    auto* sprite = new (std::nothrow) UnitSprite();
    UnitSprite* created =
        autoreleaseIfInitialized(sprite, sprite != nullptr && sprite->initWithSpriteFrameName(frameName));
    if (created != nullptr) {
        // Goes through the override, which turns the frame's natural size into one point.
        created->setScale(1.0f);
    }
    return created;
}

bool UnitSprite::initWithSpriteFrameName(const std::string& frameName)
{
    if (!Sprite::initWithSpriteFrameName(frameName)) {
        return false;
    }
    const platform::Size& size = getTextureRect().size;
    // A 50 x 20 frame gives (0.02, 0.05). An empty side gives 0, which the getters test for before
    // dividing.
    _unitScale = {size.width != 0.0f ? 1.0f / size.width : 0.0f, size.height != 0.0f ? 1.0f / size.height : 0.0f};
    return true;
}

void UnitSprite::setScale(float scaleX, float scaleY)
{
    Sprite::setScale(_unitScale.x * scaleX, _unitScale.y * scaleY);
}

void UnitSprite::setScale(float scale)
{
    setScale(scale, scale);
}

void UnitSprite::setScaleX(float scaleX)
{
    // The other axis is passed on as read from the base, since it already includes its unit scale.
    Sprite::setScale(_unitScale.x * scaleX, Sprite::getScaleY());
}

void UnitSprite::setScaleY(float scaleY)
{
    Sprite::setScale(Sprite::getScaleX(), _unitScale.y * scaleY);
}

float UnitSprite::getScaleX() const
{
    return _unitScale.x != 0.0f ? Sprite::getScaleX() / _unitScale.x : 0.0f;
}

float UnitSprite::getScaleY() const
{
    return _unitScale.y != 0.0f ? Sprite::getScaleY() / _unitScale.y : 0.0f;
}

float UnitSprite::getScale() const
{
    return getScaleX();
}
