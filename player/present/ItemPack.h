#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"
#include "player/present/ItemPackType.h"

#include <picojson.h>
#include <rapidjson/document.h>

// One reward: coins or a pen category. Immutable once built.
class ItemPack : public platform::Ref, private zf::core::Uncopyable {
public:
    // The pack the object's "type" names, autoreleased; null for a type other than 1 and 2.
    static ItemPack* create(const rapidjson::Value& value);

    ~ItemPack() override = default;

    item::pack::Type getType() const { return _type; }
    // The stored form: the kind's members and "type".
    virtual picojson::object toJson() const = 0;

protected:
    ItemPack() = default;
    bool init(const rapidjson::Value& value);

private:
    item::pack::Type _type = item::pack::Type(-1);
};
