#pragma once

#include "platform/ui/MenuItem.h"

namespace platform {

// A menu item showing one of its images as a child: the selected image while pressed,
// the disabled image while disabled (the normal one when it has none), else the normal
// image. Its content size is the normal image's.
class MenuItemSprite : public MenuItem {
public:
    // The selected and disabled images may be null.
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, const Callback& callback);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                  const Callback& callback);
    virtual bool initWithImages(Node* normalImage, Node* selectedImage, Node* disabledImage, const Callback& callback);

    Node* getNormalImage() const { return _normalImage; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabledImage; }
    // Each replaces the image of its kind; null removes it.
    virtual void setNormalImage(Node* image);
    virtual void setSelectedImage(Node* image);
    virtual void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    Node* _normalImage = nullptr;
    Node* _selectedImage = nullptr;
    Node* _disabledImage = nullptr;
};

} // namespace platform
