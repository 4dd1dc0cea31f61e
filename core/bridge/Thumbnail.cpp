/*
 * Shows a list of captured textures through one sprite and plays them in turn. create() runs
 * initWithTextures(), which keeps the list and makes the sprite from its first texture;
 * startAnimation() later turns the same list into frames for that sprite.
 */
#include "core/bridge/Thumbnail.h"

#include "platform/render/Animate.h"
#include "platform/render/Animation.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/actions/RepeatForever.h"

#include <new>

namespace zf {
namespace core {
namespace video {

Thumbnail* Thumbnail::create(const platform::Vector<platform::Texture2D*>& textures, DeviceOrientationType orientation)
{
    auto* thumbnail = new (std::nothrow) Thumbnail();
    return platform::autoreleaseIfInitialized(
        thumbnail, thumbnail != nullptr && thumbnail->initWithTextures(textures, orientation));
}

Thumbnail::DeviceOrientationType Thumbnail::intToDeviceOrientationType(int value)
{
    return value == PORTRAIT ? PORTRAIT : LANDSCAPE;
}

float Thumbnail::deviceOrientationToRotate(DeviceOrientationType type)
{
    return type == PORTRAIT ? 90.0f : 0.0f;
}

bool Thumbnail::init()
{
    // Sets up the bare node only: without initWithTextures() there is no image and getImage()
    // stays null.
    return Node::init();
}

bool Thumbnail::initWithTextures(const platform::Vector<platform::Texture2D*>& textures,
                                 DeviceOrientationType orientation)
{
    if (!Node::init() || textures.empty()) {
        return false;
    }
    _textures = textures;
    // A colour set on this node does not tint the image, while its opacity does reach it.
    setCascadeColorEnabled(false);
    setCascadeOpacityEnabled(true);
    platform::Sprite* image = platform::Sprite::createWithTexture(_textures.at(0));
    if (image == nullptr) {
        return false;
    }
    image->setFlippedY(true);
    image->setRotation(deviceOrientationToRotate(orientation));
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // Rotation does not change a content size: a portrait texture of 640 by 360 gives a node of
    // 640 by 360, though its image appears 360 wide and 640 high.
    setContentSize(image->getContentSize());
    image->setPosition(platform::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    addChild(image);
    _image = image;
    return true;
}

void Thumbnail::startAnimation(float delay, int loops)
{
    // Also returns for a node without textures, before the null image could be used.
    if (_textures.size() < 2) {
        return;
    }
    platform::Vector<platform::SpriteFrame*> frames;
    for (platform::Texture2D* texture : _textures) {
        const platform::Size& size = texture->getContentSize();
        if (platform::SpriteFrame* frame =
                platform::SpriteFrame::create(texture, platform::Rect(0, 0, size.width, size.height))) {
            frames.pushBack(frame);
        }
    }
    if (frames.empty()) {
        return;
    }
    // For endless play the animation runs once and RepeatForever repeats it. A count of -1 must
    // not reach the cast, which would turn it into a huge unsigned number.
    const bool forever = loops < 0;
    platform::Animation* animation =
        platform::Animation::createWithSpriteFrames(frames, delay, forever ? 1u : static_cast<unsigned int>(loops));
    if (animation == nullptr) {
        return;
    }
    platform::Animate* animate = platform::Animate::create(animation);
    if (animate == nullptr) {
        return;
    }
    _image->runAction(forever ? static_cast<platform::Action*>(platform::RepeatForever::create(animate)) : animate);
}

} // namespace video
} // namespace core
} // namespace zf
