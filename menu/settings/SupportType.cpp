/*
 * Keeps one table from support type to picture name and localisation key, which both lookups
 * share, so a new type needs a single entry here.
 */
#include "menu/settings/SupportType.h"

#include "app/common/LocalizeManager.h"

#include <map>
#include <utility>

namespace {

const std::map<support::Type, std::pair<std::string, std::string>>& typeTable()
{
    // Built on the first call, which avoids depending on the initialisation order of other
    // globals.
    static const std::map<support::Type, std::pair<std::string, std::string>> table = {
        {support::REQUEST, {"request", "SUPPORT_TYPE_REQUEST"}},
        {support::BILLING, {"billing", "SUPPORT_TYPE_BILLING"}},
        {support::LANGUAGE, {"language", "SUPPORT_TYPE_LANGUAGE"}},
        {support::BUG, {"bug", "SUPPORT_TYPE_BUG"}},
        {support::OTHERS, {"others", "SUPPORT_TYPE_OTHERS"}},
    };
    return table;
}

} // namespace

namespace support {

std::string title(Type type)
{
    const auto found = typeTable().find(type);
    // The table stores the key and not the text, so the translation is fetched on each call.
    return found == typeTable().end() ? std::string() : LocalizeManager::getInstance()->localize(found->second.second);
}

std::string imageName(Type type)
{
    const auto found = typeTable().find(type);
    return found == typeTable().end() ? std::string() : found->second.first;
}

} // namespace support
