/*
 * Draws a plain disc in place of a user's picture and remembers the user id for getUserId. The
 * frame type, the picture type and the cached-picture flag have no effect.
 */
#include "game/scene/standin/ProfilePicture.h"

#include "platform/render/DrawNode.h"

#include <new>

namespace {

const platform::Color4F DISC_GREY{0.8f, 0.8f, 0.8f, 1.0f};

} // namespace

ProfilePicture* ProfilePicture::create(const std::string& userId, FrameType, PictureType pictureType, bool)
{
    auto* picture = new (std::nothrow) ProfilePicture();
    return platform::autoreleaseIfInitialized(picture, picture != nullptr && picture->initWithUser(userId, pictureType));
}

bool ProfilePicture::initWithUser(const std::string& userId, PictureType)
{
    platform::DrawNode* disc = platform::DrawNode::create();
    if (!Node::init() || disc == nullptr) {
        return false;
    }
    _userId = userId;
    setContentSize({SIZE_80_SIDE, SIZE_80_SIDE});
    setAnchorPoint({0.5f, 0.5f});
    // Centre (40, 40) and radius 40 make the disc fill the 80 by 80 content area exactly.
    disc->drawDot({SIZE_80_SIDE / 2, SIZE_80_SIDE / 2}, SIZE_80_SIDE / 2, DISC_GREY);
    addChild(disc);
    return true;
}
