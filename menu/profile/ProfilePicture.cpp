/*
 * Draws a player's picture as a frame over a default face, then looks for the real picture in one
 * of three sources: the texture in memory, the file on the device or the storage host. A texture
 * from any of them goes through clipping, which masks it and removes the default face, so a source
 * that fails leaves that face in view. A download may outlast the node; its callbacks therefore
 * carry their own copies of the id and size and test _alive before they touch the node.
 */
#include "menu/profile/ProfilePicture.h"

#include "core/web/ImageRequest.h"
#include "core/web/ImageResponse.h"
#include "core/web/ImageService.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/FileUtils.h"
#include "player/data/UserDataManager.h"
#include "service/cloud/AWSUtil.h"
#include "service/cloud/StorageHost.h"

#include <memory>
#include <new>

namespace {

const platform::Color3B FRAME_COLOR(62, 183, 232);

// SIZE_150 leaves the switch for the return below it, which also serves a value outside the enum,
// so the result is never zero.
float sizeOf(ProfilePicture::PictureType pictureType)
{
    switch (pictureType) {
    case ProfilePicture::SIZE_80:
        return 80.0f;
    case ProfilePicture::SIZE_120:
        return 120.0f;
    case ProfilePicture::SIZE_150:
        break;
    }
    return ProfilePicture::FULL_SIZE;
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
    if (!AWSUtil::isValidId(userId)) {
        return std::string();
    }
    return platform::FileUtils::getInstance()->getWritablePath() + "pic" + userId + ".png";
}

std::string ProfilePicture::sizeText(PictureType pictureType)
{
    // The cast matters: to_string on the float itself would give "80.000000".
    return std::to_string(static_cast<int>(sizeOf(pictureType)));
}

bool ProfilePicture::initWithTypes(FrameType frameType, PictureType pictureType, bool useKeptTexture)
{
    if (!Node::init()) {
        return false;
    }
    // Opacity set on this node reaches its children, so frame, face and picture fade together.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // The art is scaled from FULL_SIZE: 80 / 150 is about 0.53, 120 / 150 is 0.8 and 150 / 150 is
    // 1.
    const float scale = sizeOf(pictureType) / FULL_SIZE;
    _frameSprite = platform::Sprite::createWithSpriteFrameName("pic_frame.png");
    if (_frameSprite != nullptr) {
        _frameSprite->setScale(scale);
        const platform::Size frameSize = _frameSprite->getContentSize();
        // A sprite's content size ignores its scale, so the scale is applied here: a frame 160
        // wide makes a node 128 wide at SIZE_120.
        setContentSize(platform::Size(frameSize.width * scale, frameSize.height * scale));
        if (frameType != PLAIN) {
            _frameSprite->setColor(FRAME_COLOR);
        }
    } else {
        // Without the frame art the nominal size stands in, so the centre worked out next stays
        // meaningful.
        setContentSize(platform::Size(sizeOf(pictureType), sizeOf(pictureType)));
    }
    const platform::Vec2 centre(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    if (_frameSprite != nullptr) {
        _frameSprite->setPosition(centre);
        // Order 1 keeps the frame above the default face and the clipped picture, which both get
        // 0, however late the picture is added.
        addChild(_frameSprite, 1);
    }
    _defaultPicture = platform::Sprite::createWithSpriteFrameName("pic_default.png");
    if (_defaultPicture != nullptr) {
        _defaultPicture->setScale(scale);
        _defaultPicture->setPosition(centre);
        addChild(_defaultPicture, 0);
    }
    UserDataManager* user = UserDataManager::getInstance();
    // Without an id there is nothing to look up, and the default face stays.
    if (_userId.empty()) {
        return true;
    }
    const bool own = _userId == user->getId();
    // A caller that passes false for useKeptTexture skips the texture in memory and goes on to the
    // file, as ProfilePopup does to show a picture that was just picked.
    if (own && useKeptTexture && user->hasPicTexture()) {
        clipping(user->getPicTexture(), pictureType);
        return true;
    }
    const std::string file = getPictureFileName(_userId);
    // The file counts for the own player only; another player's picture goes straight to the
    // download.
    if (own && !file.empty() && platform::FileUtils::getInstance()->isFileExist(file)) {
        showOwnPictureFile(file, pictureType);
        return true;
    }
    requestS3Picture(pictureType);
    return true;
}

std::string ProfilePicture::getPictureURLPath(const std::string& userId, PictureType pictureType)
{
    return AWSUtil::getProfilePictureUrlWithSize(userId, sizeText(pictureType));
}

void ProfilePicture::showOwnPictureFile(const std::string& path, PictureType pictureType)
{
    auto* image = new (std::nothrow) platform::Image();
    auto* texture = new (std::nothrow) platform::Texture2D();
    // The tests run from left to right, so the texture is built only from an image that has
    // loaded.
    if (image != nullptr && texture != nullptr && image->initWithImageFile(path) && texture->initWithImage(image)) {
        clipping(texture, pictureType);
        UserDataManager::getInstance()->setPicTexture(texture);
        UserDataManager::getInstance()->saveUserData();
    }
    // Gives up the references this method got from new, whether or not the picture could be shown.
    platform::safeRelease(image);
    platform::safeRelease(texture);
}

void ProfilePicture::requestS3Picture(PictureType pictureType)
{
    const std::string url = getPictureURLPath(_userId, pictureType);
    // An empty address makes no request and leaves the waiting flag false.
    zf::core::ImageRequest* request = url.empty() ? nullptr : zf::core::ImageRequest::create(url);
    if (request == nullptr) {
        return;
    }
    request->setServerCertificatePath(StorageHost::getCertificatePath());
    // The request does not hold the node: the node holds the scheduler that holds the
    // request's answer.
    _waitingForPicture = true;
    // The waiting flag is set before this call, so an answer that came at once would clear it
    // rather than be overwritten by it.
    zf::core::ImageService::fetch(
        request,
        [alive = _alive, userId = _userId, pictureType](zf::core::ImageResponse* response) {
            // Cleared before the picture is examined, so an answer that cannot be decoded ends the
            // waiting too.
            if (*alive != nullptr) {
                (*alive)->_waitingForPicture = false;
            }
            platform::Image* image = response == nullptr ? nullptr : response->getImage();
            auto* texture = image == nullptr ? nullptr : new (std::nothrow) platform::Texture2D();
            if (texture == nullptr || !texture->initWithImage(image)) {
                platform::safeRelease(texture);
                return;
            }
            if (*alive != nullptr) {
                (*alive)->clipping(texture, pictureType);
            }
            // Runs even when the node is gone, which is why it is static and gets the id that was
            // captured with the request.
            keepOwnPicture(userId, image, texture, pictureType);
            // Balances the new above; the early return does the same through safeRelease.
            texture->release();
        },
        [alive = _alive](zf::core::ServiceFailureResponse*) {
            if (*alive != nullptr) {
                (*alive)->_waitingForPicture = false;
            }
        });
}

void ProfilePicture::keepOwnPicture(const std::string& userId, platform::Image* image, platform::Texture2D* texture,
                                    PictureType pictureType)
{
    UserDataManager* user = UserDataManager::getInstance();
    // The id is compared when the answer arrives, so a picture asked for under another id is not
    // kept as the own one. The size test keeps the 80 and 120 versions from replacing the full
    // one.
    if (userId == user->getId() && pictureType == SIZE_150) {
        user->setPicTexture(texture);
        user->saveUserData();
        // Saved under the name initWithTypes looks for, so a later node for the own player can
        // find the file instead of downloading again.
        image->saveToFile(getPictureFileName(userId), true);
    }
}

void ProfilePicture::clipping(platform::Texture2D* texture, PictureType pictureType)
{
    if (texture == nullptr) {
        return;
    }
    platform::Sprite* picture = platform::Sprite::createWithTexture(texture);
    platform::Sprite* mask = platform::Sprite::createWithSpriteFrameName("pic_mask.png");
    platform::ClippingNode* clip = mask == nullptr ? nullptr : platform::ClippingNode::create(mask);
    // Leaving here keeps the default face, since it is removed only at the end.
    if (picture == nullptr || clip == nullptr) {
        return;
    }
    // The mask shrinks by the same factor as the frame, so that the two stay matched: 0.8 at
    // SIZE_120.
    mask->setScale(sizeOf(pictureType) / FULL_SIZE);
    // Mask pixels with an alpha above the threshold let the picture through; the transparent ones
    // cut it away.
    clip->setAlphaThreshold(MASK_THRESHOLD);
    clip->setCascadeOpacityEnabled(true);
    clip->setContentSize(picture->getContentSize());
    clip->setPosition(platform::Vec2(getContentSize().width / 2.0f, getContentSize().height / 2.0f));
    clip->addChild(picture);
    addChild(clip, 0);
    // Comes after the new picture was added, so the frame is never left without a face.
    destroyDefaultPicture();
}

void ProfilePicture::destroyDefaultPicture()
{
    if (_defaultPicture != nullptr) {
        _defaultPicture->removeFromParent();
        // A second call to clipping then finds no face to remove.
        _defaultPicture = nullptr;
    }
}

// Colours the frame alone and does not call the base, so the player's picture keeps its own
// colours.
void ProfilePicture::setColor(const platform::Color3B& color)
{
    if (_frameSprite != nullptr) {
        _frameSprite->setColor(color);
    }
}
