/*
 * Builds a coin pack from its JSON object and writes it back; init reads the amount and leaves the
 * type to the base class.
 */
#include "player/present/ItemPackCoin.h"

#include "core/JsonUtils.h"

#include <new>

ItemPackCoin* ItemPackCoin::create(const rapidjson::Value& value)
{
    auto* pack = new (std::nothrow) ItemPackCoin();
    return platform::autoreleaseIfInitialized(pack, pack != nullptr && pack->init(value));
}

bool ItemPackCoin::init(const rapidjson::Value& value)
{
    _amount = zf::core::JsonUtils::getIntValue(value, "amount", 0);
    return ItemPack::init(value);
}

picojson::object ItemPackCoin::toJson() const
{
    // Plain JSON numbers, unlike the decimal strings of the player's record.
    return {{"amount", picojson::value(static_cast<double>(_amount))},
            {"type", picojson::value(static_cast<double>(item::pack::COIN))}};
}
