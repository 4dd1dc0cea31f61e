/*
 * Makes the picture itself the popup's button, so that a tap on it reaches the choice callback
 * with OPEN; closing is left to whoever receives that callback.
 */
#include "menu/notice/HouseAdPopup.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"

#include <new>

HouseAdPopup* HouseAdPopup::create(const std::string& imageUrl, const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) HouseAdPopup();
    if (popup != nullptr) {
        popup->_choiceCallback = callback;
    }
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithPicture(imageUrl, nullptr));
}

void HouseAdPopup::addPicture(platform::Sprite* picture, const platform::Vec2& position)
{
    // The pressed state needs a sprite of its own, because one node cannot serve as both images of
    // the menu item; the two share a texture.
    auto* selected = platform::Sprite::createWithTexture(picture->getTexture());
    _pictureButton =
        platform::MenuItemSprite::create(picture, selected, [this](platform::Ref*) { onPictureTouched(); });
    if (_pictureButton == nullptr) {
        return;
    }
    _pictureButton->setPosition(position);
    menu->addChild(_pictureButton);
}

void HouseAdPopup::onPictureTouched()
{
    if (_choiceCallback) {
        _choiceCallback(this, OPEN);
    }
}
