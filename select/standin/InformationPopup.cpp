#include "select/standin/InformationPopup.h"

#include <new>

namespace {
constexpr float CARD_WIDTH = 920.0f;
constexpr float CARD_HEIGHT = 500.0f;
} // namespace

InformationPopup* InformationPopup::create(const std::string& imageUrl, const Callback& callback)
{
    auto* popup = new (std::nothrow) InformationPopup();
    return platform::autoreleaseIfInitialized(popup,
                                              popup != nullptr && popup->initWithImageUrl(imageUrl, callback));
}

bool InformationPopup::initWithImageUrl(const std::string& imageUrl, const Callback& callback)
{
    if (!ClosablePopup::init(callback, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    _imageUrl = imageUrl;
    return true;
}
