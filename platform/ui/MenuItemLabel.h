#pragma once

#include "platform/ui/MenuItem.h"

namespace platform {

// A menu item showing a label (or any node) as its only child; its content size is
// the label's. Pressing it changes nothing on screen.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, const Callback& callback);
    virtual bool initWithLabel(Node* label, const Callback& callback);

    Node* getLabel() const { return _label; }
    virtual void setLabel(Node* label);

protected:
    MenuItemLabel() = default;

private:
    Node* _label = nullptr;
};

} // namespace platform
