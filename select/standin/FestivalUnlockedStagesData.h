#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

#include <set>
#include <string>
#include <vector>

// The stages of a pack that the player has unlocked, and which of them were announced.
class FestivalUnlockedStagesData : public platform::Ref, private zf::core::Uncopyable {
public:
    static FestivalUnlockedStagesData* create(const std::vector<std::string>& unlockedStageIds);

    const std::vector<std::string>& getUnlockedStageIds() const { return _unlocked; }
    // The unlocked ids not announced yet, in unlocking order.
    std::vector<std::string> getUnannouncedStageIds() const;
    void markAnnounced(const std::string& stageId) { _announced.insert(stageId); }

private:
    FestivalUnlockedStagesData() = default;
    bool init(const std::vector<std::string>& unlockedStageIds);

    std::vector<std::string> _unlocked;
    std::set<std::string> _announced;
};
