#pragma once

#include "festival/data/FestivalCondition.h"

// Met once the player has cleared at least "value" story stages.
class FestivalClearedStageCondition : public FestivalCondition {
public:
    static FestivalClearedStageCondition* create(const rapidjson::Value& json);

    bool isSatisfied() const override;
    int getValue() const { return _value; }

protected:
    bool init(const rapidjson::Value& json) override;

private:
    FestivalClearedStageCondition() = default;

    int _value = 0;
};
