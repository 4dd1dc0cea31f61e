/*
 * Supplies the column geometry for LinedUpMenu: the size of the whole column, the place of the
 * first item, and the place of each further item below the one before it. `_hpos` sets the
 * horizontal alignment for the first item and the later ones alike, so they share one edge or
 * centre line.
 */
#include "ui/menu/VerticalMenu.h"

#include "platform/ui/MenuItem.h"
#include "ui/menu/MenuLayout.h"

#include <algorithm>

using namespace platform;
using zf::core::PointUtils;

VerticalMenu* VerticalMenu::create(int margin)
{
    auto* menu = new VerticalMenu();
    return autoreleaseIfInitialized(menu, menu->initWithMargin(margin));
}

Size VerticalMenu::lineSize() const
{
    float width = 0;
    // Starting one margin below zero cancels the margin added with the first item. With margin 10
    // and heights 40 and 60 the sum runs -10, 40, 110: both items and the single gap between them.
    float height = -margin();
    for (MenuItem* item : items()) {
        const Size size = menu_layout::scaledSize(item);
        width = std::max(width, size.width);
        height += margin() + size.height;
    }
    return Size(width, height);
}

Vec2 VerticalMenu::firstPosition(MenuItem* item)
{
    return PointUtils::pointToParent(item, this, _hpos, PointUtils::VPos::TOP);
}

Vec2 VerticalMenu::nextPosition(MenuItem* item, MenuItem* previous) const
{
    // The two axes are worked out separately: x aligns the item with its predecessor, y puts it
    // below the predecessor's bottom edge with the margin between.
    const float x = PointUtils::pointToSibling(item, previous, _hpos).x;
    const float y =
        PointUtils::pointToSibling(item, previous, PointUtils::VPos::OUTSIDE_BOTTOM, PointUtils::Margin(margin())).y;
    return Vec2(x, y);
}
