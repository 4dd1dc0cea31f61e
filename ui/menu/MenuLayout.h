#pragma once

#include "platform/base/Size.h"

#include <vector>

namespace platform {
class MenuItem;
class Node;
} // namespace platform

// Shared steps of the lined-up menus and nodes.
namespace menu_layout {

// A node's content size times its scale.
platform::Size scaledSize(const platform::Node* node);
// Adds `item` back to `menu` so that the menu's children follow the list order.
void reparent(platform::Node* menu, platform::MenuItem* item);
// Takes `item` out of its parent and out of `items`.
void remove(std::vector<platform::MenuItem*>& items, platform::MenuItem* item);

} // namespace menu_layout
