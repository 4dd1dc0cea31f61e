/*
 * Shows an announcement picture as a plain child of the card, not wrapped in a menu item as
 * HouseAdPopup does, so the picture has no action of its own.
 */
#include "menu/notice/InformationPopup.h"

#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"

#include <new>

InformationPopup* InformationPopup::create(const std::string& imageUrl, const Callback& closeCallback)
{
    auto* popup = new (std::nothrow) InformationPopup();
    return platform::autoreleaseIfInitialized(popup,
                                              popup != nullptr && popup->initWithPicture(imageUrl, closeCallback));
}

void InformationPopup::addPicture(platform::Sprite* picture, const platform::Vec2& position)
{
    picture->setPosition(position);
    card->addChild(picture);
}
