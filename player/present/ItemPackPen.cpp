/*
 * Builds a pen pack from its JSON object and writes it back, leaving the type to the base class.
 */
#include "player/present/ItemPackPen.h"

#include "core/JsonUtils.h"

#include <new>

ItemPackPen* ItemPackPen::create(const rapidjson::Value& value)
{
    auto* pack = new (std::nothrow) ItemPackPen();
    return platform::autoreleaseIfInitialized(pack, pack != nullptr && pack->init(value));
}

bool ItemPackPen::init(const rapidjson::Value& value)
{
    // The fallback 0 lies below the first valid category, 1, so setCategoryBit would ignore it.
    _category = zf::core::JsonUtils::getIntValue(value, "category", 0);
    return ItemPack::init(value);
}

picojson::object ItemPackPen::toJson() const
{
    return {{"category", picojson::value(static_cast<double>(_category))},
            {"type", picojson::value(static_cast<double>(item::pack::PEN))}};
}
