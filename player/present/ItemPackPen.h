/*
 * Declares the pen pack, built through create because the constructor is private, with no setter
 * for its category.
 */
#pragma once

#include "player/present/ItemPack.h"

// The ownership of one pen category.
class ItemPackPen : public ItemPack {
public:
    static ItemPackPen* create(const rapidjson::Value& value);

    int getCategory() const { return _category; }
    picojson::object toJson() const override;

private:
    ItemPackPen() = default;
    bool init(const rapidjson::Value& value);

    int _category = 0;
};
