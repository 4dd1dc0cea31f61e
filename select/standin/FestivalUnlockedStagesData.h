#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

#include <string>
#include <vector>

// The ids of the stages of a pack that the player has unlocked, in unlocking order.
class FestivalUnlockedStagesData : public platform::Ref, private zf::core::Uncopyable {
public:
    static FestivalUnlockedStagesData* create(const std::vector<std::string>& unlockedStageIds);

    const std::vector<std::string>& getUnlockedStageIds() const { return _unlocked; }

private:
    FestivalUnlockedStagesData() = default;
    bool init(const std::vector<std::string>& unlockedStageIds);

    std::vector<std::string> _unlocked;
};
