/*
 * Shows a round player picture from up to three layers: a default face, the user's own picture cut
 * out by a mask, and a frame on top. The default face is put in first and stays unless the id is
 * that of the current user and a picture can be shown. That picture comes from the texture kept by
 * the user data manager or, failing that, from a file in the writable path, whose texture is then
 * handed to the manager. The frame alone takes the tint.
 */
#include "menu/ProfilePicture.h"

#include "platform/render/ClippingNode.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/FileUtils.h"
#include "player/UserDataManager.h"

#include <algorithm>
#include <cctype>
#include <new>

namespace {

const platform::Color3B FRAME_COLOR(62, 183, 232);
constexpr std::size_t MAX_ID_LENGTH = 64;

float sizeOf(ProfilePicture::PictureType pictureType)
{
    switch (pictureType) {
    case ProfilePicture::SIZE_80:
        return 80.0f;
    case ProfilePicture::SIZE_120:
        return 120.0f;
    case ProfilePicture::SIZE_150:
        // The full size is also the answer for a value outside the enum.
        break;
    }
    return ProfilePicture::FULL_SIZE;
}

// The id becomes part of a file name, so path separators and dots are refused: "ab-1" passes and
// "../x" does not. The cast matters because isalnum is undefined for negative char values.
bool isSafeId(const std::string& id)
{
    return !id.empty() && id.size() <= MAX_ID_LENGTH && std::all_of(id.begin(), id.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
           });
}

} // namespace

ProfilePicture* ProfilePicture::create(const std::string& userId, FrameType frameType, PictureType pictureType,
                                       bool useKeptTexture)
{
    auto* picture = new (std::nothrow) ProfilePicture(userId);
    return platform::autoreleaseIfInitialized(
        picture, picture != nullptr && picture->initWithTypes(frameType, pictureType, useKeptTexture));
}

std::string ProfilePicture::getPictureFileName(const std::string& userId)
{
    // An empty result means that there is no file for this id, and showOwnPictureFile tests for
    // it.
    if (!isSafeId(userId)) {
        return std::string();
    }
    return platform::FileUtils::getInstance()->getWritablePath() + "pic" + userId + ".png";
}

std::string ProfilePicture::sizeText(PictureType pictureType)
{
    return std::to_string(static_cast<int>(sizeOf(pictureType)));
}

bool ProfilePicture::initWithTypes(FrameType frameType, PictureType pictureType, bool useKeptTexture)
{
    if (!Node::init()) {
        return false;
    }
    // Lets a fade of this node reach the frame and the pictures; the clipping node needs the same
    // setting to pass it on.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    const float scale = sizeOf(pictureType) / FULL_SIZE;
    _frameSprite = platform::Sprite::createWithSpriteFrameName("pic_frame.png");
    if (_frameSprite != nullptr) {
        _frameSprite->setScale(scale);
        const platform::Size frameSize = _frameSprite->getContentSize();
        // The frame's content size does not include its scale, so it is multiplied in here.
        setContentSize(platform::Size(frameSize.width * scale, frameSize.height * scale));
        if (frameType != PLAIN) {
            _frameSprite->setColor(FRAME_COLOR);
        }
    } else {
        // Without the frame the nominal size is used, so the node still has a usable centre for
        // the pictures.
        setContentSize(platform::Size(sizeOf(pictureType), sizeOf(pictureType)));
    }
    const platform::Vec2 centre(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    if (_frameSprite != nullptr) {
        _frameSprite->setPosition(centre);
        // Order 1 keeps the frame above the default face and the clipped picture, which are both
        // at 0.
        addChild(_frameSprite, 1);
    }
    _defaultPicture = platform::Sprite::createWithSpriteFrameName("pic_default.png");
    if (_defaultPicture != nullptr) {
        _defaultPicture->setScale(scale);
        _defaultPicture->setPosition(centre);
        addChild(_defaultPicture, 0);
    }
    UserDataManager* user = UserDataManager::getInstance();
    // Other players show the default face.
    if (_userId.empty() || _userId != user->getId()) {
        return true;
    }
    if (useKeptTexture && user->hasPicTexture()) {
        clipping(user->getPicTexture(), pictureType);
        return true;
    }
    // The result can be ignored: on failure the default face is still in place.
    showOwnPictureFile(pictureType);
    return true;
}

bool ProfilePicture::showOwnPictureFile(PictureType pictureType)
{
    const std::string path = getPictureFileName(_userId);
    if (path.empty() || !platform::FileUtils::getInstance()->isFileExist(path)) {
        return false;
    }
    auto* image = new (std::nothrow) platform::Image();
    auto* texture = new (std::nothrow) platform::Texture2D();
    // The order matters, as the null tests guard the calls and the texture is made from the loaded
    // image.
    const bool shown = image != nullptr && texture != nullptr && image->initWithImageFile(path) &&
                       texture->initWithImage(image);
    if (shown) {
        clipping(texture, pictureType);
        // Kept so that later pictures can ask for this texture instead of decoding the file again.
        UserDataManager::getInstance()->setPicTexture(texture);
        UserDataManager::getInstance()->saveUserData();
    }
    // Gives up the references from new, whether or not loading worked. This has to follow the
    // calls that take up the texture.
    if (image != nullptr) {
        image->release();
    }
    if (texture != nullptr) {
        texture->release();
    }
    return shown;
}

void ProfilePicture::clipping(platform::Texture2D* texture, PictureType pictureType)
{
    if (texture == nullptr) {
        return;
    }
    platform::Sprite* picture = platform::Sprite::createWithTexture(texture);
    platform::Sprite* mask = platform::Sprite::createWithSpriteFrameName("pic_mask.png");
    platform::ClippingNode* clip = mask == nullptr ? nullptr : platform::ClippingNode::create(mask);
    if (picture == nullptr || clip == nullptr) {
        return;
    }
    mask->setScale(sizeOf(pictureType) / FULL_SIZE);
    clip->setAlphaThreshold(MASK_THRESHOLD);
    clip->setCascadeOpacityEnabled(true);
    clip->setContentSize(picture->getContentSize());
    clip->setPosition(platform::Vec2(getContentSize().width / 2.0f, getContentSize().height / 2.0f));
    clip->addChild(picture);
    addChild(clip, 0);
    // Comes last, so that each early return above leaves the default face showing.
    destroyDefaultPicture();
}

void ProfilePicture::destroyDefaultPicture()
{
    if (_defaultPicture != nullptr) {
        _defaultPicture->removeFromParent();
        // Cleared because the removal may free the sprite; a second call then does nothing.
        _defaultPicture = nullptr;
    }
}

// Tints the frame only and does not call the base, so the colour does not cascade to the face.
void ProfilePicture::setColor(const platform::Color3B& color)
{
    if (_frameSprite != nullptr) {
        _frameSprite->setColor(color);
    }
}
