/*
 * Supplies the row geometry that LinedUpMenu::align() asks for: the size of the menu, the place at
 * the left edge, and the place beside the previous item.
 */
#include "ui/menu/HorizontalMenu.h"

#include "platform/ui/MenuItem.h"
#include "ui/menu/MenuLayout.h"

#include <algorithm>

using namespace platform;
using zf::core::PointUtils;

HorizontalMenu* HorizontalMenu::create(int margin)
{
    auto* menu = new HorizontalMenu();
    return autoreleaseIfInitialized(menu, menu->initWithMargin(margin));
}

Size HorizontalMenu::lineSize() const
{
    // Starting one margin below zero cancels the margin added for the first item: widths 50 and 30
    // with a margin of 10 give -10 + 60 + 40 = 90.
    float width = -margin();
    float height = 0;
    for (MenuItem* item : items()) {
        const Size size = menu_layout::scaledSize(item);
        width += margin() + size.width;
        height = std::max(height, size.height);
    }
    return Size(width, height);
}

Vec2 HorizontalMenu::firstPosition(MenuItem* item)
{
    return PointUtils::pointToParent(item, this, PointUtils::HPos::LEFT, _vpos);
}

Vec2 HorizontalMenu::nextPosition(MenuItem* item, MenuItem* previous) const
{
    const float x =
        PointUtils::pointToSibling(item, previous, PointUtils::HPos::OUTSIDE_RIGHT, PointUtils::Margin(margin())).x;
    // Taken separately, since the margin belongs to the horizontal step only.
    const float y = PointUtils::pointToSibling(item, previous, _vpos).y;
    return Vec2(x, y);
}
