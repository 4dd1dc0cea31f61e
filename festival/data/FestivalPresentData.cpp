/*
 * Joins a reward's items to the clear count that earns them and leaves both isSatisfied tests to
 * the condition.
 */
#include "festival/data/FestivalPresentData.h"

#include "core/JsonUtils.h"
#include "festival/data/FestivalPresentStageClearCondition.h"
#include "player/present/ItemPack.h"

#include <new>

using zf::core::JsonUtils;

FestivalPresentData* FestivalPresentData::create(const rapidjson::Value& json)
{
    auto* present = new (std::nothrow) FestivalPresentData();
    return platform::autoreleaseIfInitialized(present, present != nullptr && present->init(json));
}

FestivalPresentData::~FestivalPresentData()
{
    platform::safeRelease(_itemPack);
    platform::safeRelease(_condition);
}

bool FestivalPresentData::init(const rapidjson::Value& json)
{
    platform::assignRetained(_itemPack, ItemPack::create(JsonUtils::getObject(json, "item_pack")));
    platform::assignRetained(_condition,
                             FestivalPresentStageClearCondition::create(JsonUtils::getObject(json, "condition")));
    // The condition is required because both isSatisfied methods use it unchecked. The item pack
    // may be null, so users of getItemPack must allow for that.
    return _condition != nullptr;
}

bool FestivalPresentData::isSatisfied() const
{
    // With a clear count of 5 and 7 stages cleared this is false, while isSatisfied(7) is true.
    return _condition->isSatisfied();
}

bool FestivalPresentData::isSatisfied(int clearedCount) const
{
    return _condition->isSatisfied(clearedCount);
}
