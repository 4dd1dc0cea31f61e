/*
 * Declares the coin pack, built through create because the constructor is private, with no setter
 * for its amount.
 */
#pragma once

#include "player/present/ItemPack.h"

// A number of coins.
class ItemPackCoin : public ItemPack {
public:
    static ItemPackCoin* create(const rapidjson::Value& value);

    int getAmount() const { return _amount; }
    picojson::object toJson() const override;

private:
    ItemPackCoin() = default;
    bool init(const rapidjson::Value& value);

    int _amount = 0;
};
