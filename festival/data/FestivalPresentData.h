#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

#include <rapidjson/document.h>

class FestivalPresentStageClearCondition;
class ItemPack;

// A festival reward: coins or a pen category, due at a number of cleared stages.
class FestivalPresentData : public platform::Ref, private zf::core::Uncopyable {
public:
    static FestivalPresentData* create(const rapidjson::Value& json);
    ~FestivalPresentData() override;

    // Null when "item_pack" names no coins or pen category.
    ItemPack* getItemPack() const { return _itemPack; }
    FestivalPresentStageClearCondition* getCondition() const { return _condition; }
    bool isSatisfied() const;
    bool isSatisfied(int clearedCount) const;

private:
    FestivalPresentData() = default;
    bool init(const rapidjson::Value& json);

    ItemPack* _itemPack = nullptr;
    FestivalPresentStageClearCondition* _condition = nullptr;
};
