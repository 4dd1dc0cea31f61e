/*
 * Keeps the items in an ordered list and lays out the whole line again after each change. align()
 * fixes the procedure, while subclasses supply the sizes and positions.
 */
#include "ui/menu/LinedUpMenu.h"

#include "platform/ui/MenuItem.h"
#include "ui/menu/MenuLayout.h"

using namespace platform;

bool LinedUpMenu::initWithMargin(int margin)
{
    if (!Menu::init()) {
        return false;
    }
    _margin = margin;
    return true;
}

void LinedUpMenu::add(MenuItem* item)
{
    if (item == nullptr) {
        return;
    }
    _items.push_back(item);
    align();
}

void LinedUpMenu::remove(MenuItem* item)
{
    menu_layout::remove(_items, item);
    align();
}

void LinedUpMenu::align()
{
    // The size comes first because positions may be measured against the menu.
    setContentSize(lineSize());

    for (MenuItem* item : _items) {
        menu_layout::reparent(this, item);
        item->setPosition(firstPosition(item));
    }
    // In this second pass each item is placed against a predecessor that already stands in its
    // final position.
    MenuItem* previous = nullptr;
    for (MenuItem* item : _items) {
        if (previous != nullptr) {
            item->setPosition(nextPosition(item, previous));
        }
        previous = item;
    }
}
