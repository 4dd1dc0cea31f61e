#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

#include <rapidjson/document.h>

// When a festival reward is due: at a number of cleared stages of the festival.
class FestivalPresentStageClearCondition : public platform::Ref, private zf::core::Uncopyable {
public:
    // "clear_count", -1 unless a 32-bit integer.
    static FestivalPresentStageClearCondition* create(const rapidjson::Value& json);

    int getStages() const { return _clearCount; }
    // The current pack's cleared count is exactly the clear count.
    bool isSatisfied() const;
    // Reached by that many cleared stages.
    bool isSatisfied(int clearedCount) const { return clearedCount >= _clearCount; }

private:
    FestivalPresentStageClearCondition() = default;
    bool init(const rapidjson::Value& json);

    int _clearCount = 0;
};
