/*
 * Reads "type" from the JSON object to pick which kind of pack to build, and stores that type in
 * the base part.
 */
#include "player/present/ItemPack.h"

#include "core/JsonUtils.h"
#include "player/present/ItemPackCoin.h"
#include "player/present/ItemPackPen.h"

#include <functional>
#include <map>

using zf::core::JsonUtils;

ItemPack* ItemPack::create(const rapidjson::Value& value)
{
    using Creator = std::function<ItemPack*(const rapidjson::Value&)>;
    static const std::map<int, Creator> creators = {
        {item::pack::COIN, [](const rapidjson::Value& json) { return ItemPackCoin::create(json); }},
        {item::pack::PEN, [](const rapidjson::Value& json) { return ItemPackPen::create(json); }},
    };
    // The fallback -1 has no creator, so an object without a usable type gives null and callers
    // have to test the result.
    const auto it = creators.find(JsonUtils::getIntValue(value, "type", -1));
    return it != creators.end() ? it->second(value) : nullptr;
}

bool ItemPack::init(const rapidjson::Value& value)
{
    _type = item::pack::Type(JsonUtils::getIntValue(value, "type", -1));
    return true;
}
