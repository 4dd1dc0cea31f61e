/*
 * Opens a popup at once and hands a downloaded picture to the derived class later, through
 * addPicture. The picture is optional: once the base is set up, a refused address or request still
 * leaves a popup that opens. The answer to the download reaches the popup only through the shared
 * _alive pointer.
 */
#include "menu/profile/PicturePopup.h"

#include "core/web/ImageRequest.h"
#include "core/web/ImageResponse.h"
#include "core/web/ImageService.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"
#include "service/cloud/StorageHost.h"

namespace {
constexpr const char* SECURE_SCHEME = "https://";
} // namespace

bool PicturePopup::isSecureUrl(const std::string& url)
{
    return url.size() > std::char_traits<char>::length(SECURE_SCHEME) && url.rfind(SECURE_SCHEME, 0) == 0;
}

bool PicturePopup::initWithPicture(const std::string& imageUrl, const Callback& closeCallback)
{
    if (!ClosablePopup::init(closeCallback, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    if (!isSecureUrl(imageUrl)) {
        return true;
    }
    zf::core::ImageRequest* request = zf::core::ImageRequest::create(imageUrl);
    if (request == nullptr) {
        return true;
    }
    // A picture on the storage host verifies against the host's own certificate.
    if (!StorageHost::getCertificatePath().empty() && imageUrl.rfind(StorageHost::getBaseUrl(), 0) == 0) {
        request->setServerCertificatePath(StorageHost::getCertificatePath());
    }
    // The request does not hold the popup: the popup holds the scheduler that holds the
    // request's answer, and a popup closed first is gone when its picture arrives.
    zf::core::ImageService::fetch(
        request,
        [alive = _alive, imageUrl](zf::core::ImageResponse* response) {
            platform::TextureCache* textures = platform::Director::getInstance()->getTextureCache();
            // The popup is tested first, so a picture that comes too late is not put into the
            // texture cache either.
            platform::Texture2D* texture =
                *alive == nullptr || response == nullptr || response->getImage() == nullptr || textures == nullptr
                ? nullptr
                : textures->addImage(response->getImage(), imageUrl);
            if (texture != nullptr) {
                (*alive)->onPictureArrived(platform::Sprite::createWithTexture(texture));
            }
        },
        nullptr);
    return true;
}

void PicturePopup::onPictureArrived(platform::Sprite* picture)
{
    if (picture == nullptr) {
        return;
    }
    // The anchor share of the height leads from the label's position to its lower edge: y 420,
    // height 40 and anchor 0.5 give 400.
    const float titleBottom =
        titleLabel->getPositionY() - titleLabel->getContentSize().height * titleLabel->getAnchorPoint().y;
    // With a title bottom of 400 the shift is 50 and the picture's centre lies at 250 - 50 = 200,
    // halfway up the free space.
    const float shift = (CARD_HEIGHT - titleBottom) / 2.0f;
    _picture = picture;
    addPicture(picture, platform::Vec2(CARD_WIDTH / 2.0f, CARD_HEIGHT / 2.0f - shift));
}
