/*
 * Keeps a list of menu items and lays them out as a column. add() and remove() change the list and
 * then call align(), which sizes the menu to its items before placing them. A changed horizontal
 * position or item size shows only after the next align().
 */
#include "ui/VerticalMenu.h"

#include "platform/ui/MenuItem.h"
#include "ui/MenuLayout.h"

#include <algorithm>

using namespace platform;
using zf::core::PointUtils;

VerticalMenu* VerticalMenu::create(int margin)
{
    auto* menu = new VerticalMenu();
    return autoreleaseIfInitialized(menu, menu->initWithMargin(margin));
}

bool VerticalMenu::initWithMargin(int margin)
{
    if (!Menu::init()) {
        return false;
    }
    _margin = margin;
    return true;
}

void VerticalMenu::add(MenuItem* item)
{
    if (item == nullptr) {
        return;
    }
    _items.push_back(item);
    align();
}

void VerticalMenu::remove(MenuItem* item)
{
    menu_layout::remove(_items, item);
    align();
}

void VerticalMenu::align()
{
    const auto margin = static_cast<float>(_margin);
    float width = 0;
    // Starting one margin below zero cancels the margin added for the first item: three items of
    // 20 with margin 5 give -5 + 3 * 25 = 70.
    float height = -margin;
    for (MenuItem* item : _items) {
        const Size size = menu_layout::scaledSize(item);
        width = std::max(width, size.width);
        height += margin + size.height;
    }
    setContentSize(Size(width, height));

    for (MenuItem* item : _items) {
        menu_layout::reparent(this, item);
        // Every item is first put at the top; the first one stays there as the anchor for the
        // rest.
        item->setPosition(PointUtils::pointToParent(item, this, _hpos, PointUtils::VPos::TOP));
    }
    MenuItem* previous = nullptr;
    for (MenuItem* item : _items) {
        if (previous != nullptr) {
            // Depends on the previous item already standing in its final place, so the loop must
            // run in list order.
            const float x = PointUtils::pointToSibling(item, previous, _hpos).x;
            const float y =
                PointUtils::pointToSibling(item, previous, PointUtils::VPos::OUTSIDE_BOTTOM, PointUtils::Margin(margin))
                    .y;
            item->setPosition(Vec2(x, y));
        }
        previous = item;
    }
}
