/*
 * Holds the steps that menus with their own item list share: measuring a scaled node, moving an
 * item into a menu and dropping one.
 */
#include "ui/menu/MenuLayout.h"

#include "platform/ui/MenuItem.h"

#include <algorithm>

using namespace platform;

namespace menu_layout {

Size scaledSize(const Node* node)
{
    const Size& size = node->getContentSize();
    return Size(size.width * node->getScaleX(), size.height * node->getScaleY());
}

void reparent(Node* menu, MenuItem* item)
{
    // Keeps the item alive while it has no parent.
    item->retain();
    item->removeFromParentAndCleanup(false);
    menu->addChild(item);
    item->release();
}

void remove(std::vector<MenuItem*>& items, MenuItem* item)
{
    if (item != nullptr && item->getParent() != nullptr) {
        item->removeFromParent();
    }
    // Only pointer values are compared here, so the item need not have survived the removal above.
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

} // namespace menu_layout
