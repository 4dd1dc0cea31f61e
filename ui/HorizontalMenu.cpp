/*
 * Keeps the menu items in a list of its own and lays out the whole row again after an add or
 * remove: it sizes the menu first, then places the items from left to right.
 */
#include "ui/HorizontalMenu.h"

#include "platform/ui/MenuItem.h"
#include "ui/MenuLayout.h"

#include <algorithm>

using namespace platform;
using zf::core::PointUtils;

HorizontalMenu* HorizontalMenu::create(int margin)
{
    auto* menu = new HorizontalMenu();
    return autoreleaseIfInitialized(menu, menu->initWithMargin(margin));
}

bool HorizontalMenu::initWithMargin(int margin)
{
    if (!Menu::init()) {
        return false;
    }
    _margin = margin;
    return true;
}

void HorizontalMenu::add(MenuItem* item)
{
    if (item == nullptr) {
        return;
    }
    _items.push_back(item);
    align();
}

void HorizontalMenu::remove(MenuItem* item)
{
    menu_layout::remove(_items, item);
    align();
}

void HorizontalMenu::align()
{
    const auto margin = static_cast<float>(_margin);
    // Starts one margin short because the loop adds a margin before each item: widths 50 and 30 at
    // margin 10 give -10 + 60 + 40 = 90.
    float width = -margin;
    float height = 0;
    for (MenuItem* item : _items) {
        const Size size = menu_layout::scaledSize(item);
        width += margin + size.width;
        height = std::max(height, size.height);
    }
    // The items are placed relative to this size, so it is set before the loops below.
    setContentSize(Size(width, height));

    for (MenuItem* item : _items) {
        menu_layout::reparent(this, item);
        item->setPosition(PointUtils::pointToParent(item, this, PointUtils::HPos::LEFT, _vpos));
    }
    MenuItem* previous = nullptr;
    // Each x builds on the neighbour already placed; the first item keeps its place at the left
    // edge.
    for (MenuItem* item : _items) {
        if (previous != nullptr) {
            const float x =
                PointUtils::pointToSibling(item, previous, PointUtils::HPos::OUTSIDE_RIGHT, PointUtils::Margin(margin))
                    .x;
            const float y = PointUtils::pointToSibling(item, previous, _vpos).y;
            item->setPosition(Vec2(x, y));
        }
        previous = item;
    }
}
