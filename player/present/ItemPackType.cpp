/*
 * Looks up the localized name of a pack type through a fixed table of keys; a type other than COIN
 * and PEN gives an empty string.
 */
#include "player/present/ItemPackType.h"

#include "app/common/LocalizeManager.h"

#include <map>

namespace item {
namespace pack {

std::string toString(Type type)
{
    static const std::map<int, std::string> keys = {{COIN, "ITEM_PACK_COIN"}, {PEN, "ITEM_PACK_PEN"}};
    const auto it = keys.find(type);
    return it != keys.end() ? LocalizeManager::getInstance()->localize(it->second) : std::string();
}

} // namespace pack
} // namespace item
