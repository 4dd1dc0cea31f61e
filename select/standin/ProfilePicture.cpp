/*
 * Builds a square node, 120 units wide for the large type and 80 otherwise, with the default
 * picture centred in it. The user id is stored but does not affect the picture, and the frame type
 * and the last argument are ignored.
 */
#include "select/standin/ProfilePicture.h"

#include "platform/render/Sprite.h"

#include <algorithm>
#include <new>

ProfilePicture* ProfilePicture::create(const std::string& userId, FrameType, PictureType picture, bool)
{
    auto* node = new (std::nothrow) ProfilePicture();
    return platform::autoreleaseIfInitialized(node, node != nullptr && node->initWithUser(userId, picture));
}

bool ProfilePicture::initWithUser(const std::string& userId, PictureType picture)
{
    if (!Node::init()) {
        return false;
    }
    _userId = userId;
    const float side = picture == LARGE ? LARGE_SIZE : SMALL_SIZE;
    setContentSize(platform::Size(side, side));
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    platform::Sprite* face = platform::Sprite::createWithSpriteFrameName(DEFAULT_PICTURE);
    if (face != nullptr) {
        // Scaled by width alone: a picture 240 wide in a large node gets 120 / 240 = 0.5. The
        // lower bound of 1 avoids dividing by a zero width.
        face->setScale(side / std::max(face->getContentSize().width, 1.0f));
        face->setPosition(platform::Vec2(side / 2, side / 2));
        addChild(face);
    }
    return true;
}
