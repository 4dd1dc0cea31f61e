#pragma once

#include "platform/base/Vector.h"
#include "platform/ui/MenuItem.h"

namespace platform {

// A menu item that shows one of its sub-items at a time. Activation shows the next
// sub-item (wrapping round) and then calls back. Presses go to the shown sub-item,
// enabling reaches all of them, and the content size follows the shown one.
class MenuItemToggle : public MenuItem {
public:
    // Shows the first sub-item; no callback.
    static MenuItemToggle* create(MenuItem* firstItem);
    virtual bool initWithItem(MenuItem* firstItem);

    void addSubItem(MenuItem* item);
    const Vector<MenuItem*>& getSubItems() const { return _subItems; }
    // Out-of-range indexes are ignored.
    virtual void setSelectedIndex(std::size_t index);
    std::size_t getSelectedIndex() const { return _selectedIndex; }
    MenuItem* getSelectedItem() const;

    void selected() override;
    void unselected() override;
    void activate() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemToggle() = default;

private:
    Vector<MenuItem*> _subItems;
    std::size_t _selectedIndex = 0;
    MenuItem* _shownItem = nullptr;
};

} // namespace platform
