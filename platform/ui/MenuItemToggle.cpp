/*
 * Cycles through a list of sub-items, of which only the shown one is a child. _selectedIndex is
 * the place in the list and _shownItem the child now attached; setSelectedIndex keeps the two in
 * step. activate() moves on and then runs the toggle's own callback, not that of a sub-item.
 */
#include "platform/ui/MenuItemToggle.h"

#include <new>

namespace platform {

MenuItemToggle* MenuItemToggle::create(MenuItem* firstItem)
{
    auto* item = new (std::nothrow) MenuItemToggle();
    return autoreleaseIfInitialized(item, item != nullptr && item->initWithItem(firstItem));
}

bool MenuItemToggle::initWithItem(MenuItem* firstItem)
{
    if (!initWithCallback(nullptr)) {
        return false;
    }
    if (firstItem != nullptr) {
        addSubItem(firstItem);
        setSelectedIndex(0);
    }
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item)
{
    if (item != nullptr) {
        _subItems.pushBack(item);
    }
}

MenuItem* MenuItemToggle::getSelectedItem() const
{
    return _selectedIndex < _subItems.size() ? _subItems.at(_selectedIndex) : nullptr;
}

void MenuItemToggle::setSelectedIndex(std::size_t index)
{
    if (index >= _subItems.size()) {
        return;
    }
    // Stored before the test below, since the same item may stand at two indexes.
    _selectedIndex = index;
    MenuItem* item = _subItems.at(index);
    if (item == _shownItem) {
        return;
    }
    if (_shownItem != nullptr) {
        // No cleanup, because the item stays in the list and may be shown again.
        removeChild(_shownItem, false);
    }
    _shownItem = item;
    addChild(item);
    const Size& size = item->getContentSize();
    setContentSize(size);
    // Menu items have a middle anchor, so half the size fits the item exactly into the toggle's
    // box.
    item->setPosition(size.width / 2, size.height / 2);
}

void MenuItemToggle::selected()
{
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) {
        item->selected();
    }
}

void MenuItemToggle::unselected()
{
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) {
        item->unselected();
    }
}

void MenuItemToggle::activate()
{
    // Tested here as well as in the base class, which would refuse only after the sub-item had
    // changed.
    if (!isEnabled()) {
        return;
    }
    if (!_subItems.empty()) {
        // With three sub-items, index 2 goes to 3 % 3 = 0. The test for an empty list also
        // prevents a division by zero.
        setSelectedIndex((_selectedIndex + 1) % _subItems.size());
    }
    MenuItem::activate();
}

void MenuItemToggle::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : _subItems) {
        item->setEnabled(enabled);
    }
}

} // namespace platform
