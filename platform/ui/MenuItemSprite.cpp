/*
 * Keeps up to three images as children and shows the one that fits the item's state. Every change
 * of image or state ends in updateImagesVisibility, which chooses again from the enabled and
 * pressed flags, so no setter has to know which image was showing.
 */
#include "platform/ui/MenuItemSprite.h"

#include <new>

namespace platform {

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, const Callback& callback)
{
    return create(normalImage, selectedImage, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       const Callback& callback)
{
    auto* item = new (std::nothrow) MenuItemSprite();
    return autoreleaseIfInitialized(
        item, item != nullptr && item->initWithImages(normalImage, selectedImage, disabledImage, callback));
}

bool MenuItemSprite::initWithImages(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                    const Callback& callback)
{
    if (!initWithCallback(callback)) {
        return false;
    }
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    return true;
}

// Works on the member itself through the reference, so the three setters share one way of swapping
// a child.
void MenuItemSprite::replaceImage(Node*& slot, Node* image)
{
    if (image == slot) {
        return;
    }
    if (slot != nullptr) {
        removeChild(slot, true);
    }
    slot = image;
    if (image != nullptr) {
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(Vec2::ZERO);
        addChild(image);
    }
    // A new child starts out visible, so without this a selected or disabled image would cover the
    // normal one at once.
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceImage(_normalImage, image);
    // Runs even when the same image is set again, so that call picks up a size the image has since
    // changed to.
    setContentSize(image != nullptr ? image->getContentSize() : Size::ZERO);
}

void MenuItemSprite::setSelectedImage(Node* image)
{
    replaceImage(_selectedImage, image);
}

void MenuItemSprite::setDisabledImage(Node* image)
{
    replaceImage(_disabledImage, image);
}

void MenuItemSprite::selected()
{
    // The base class records the press first, because the choice of image reads it back through
    // isSelected().
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility()
{
    Node* shown = _normalImage;
    // Being disabled outranks being pressed: a disabled item without a disabled image shows the
    // normal one, even if it is still selected.
    if (!isEnabled() && _disabledImage != nullptr) {
        shown = _disabledImage;
    } else if (isEnabled() && isSelected() && _selectedImage != nullptr) {
        shown = _selectedImage;
    }
    for (Node* image : {_normalImage, _selectedImage, _disabledImage}) {
        if (image != nullptr) {
            image->setVisible(image == shown);
        }
    }
}

} // namespace platform
