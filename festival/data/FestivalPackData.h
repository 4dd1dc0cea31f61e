#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector.h"

#include <rapidjson/document.h>

#include <string>

class FestivalCondition;
class FestivalDisplayData;
class FestivalPresentData;
class FestivalStageData;
class FestivalTerm;
class FestivalUnlockedStagesData;

// One festival pack: its stages in the data's order, which of them are open, its entry
// conditions and its rewards. Read-only once built.
class FestivalPackData : public platform::Ref, private zf::core::Uncopyable {
public:
    // From any value: what is missing or mistyped takes its default.
    static FestivalPackData* create(const rapidjson::Value& json);
    ~FestivalPackData() override;

    int getFestivalId() const { return _festivalId; }
    FestivalDisplayData* getDisplayData() const { return _displayData; }
    const platform::Vector<FestivalCondition*>& getConditions() const { return _conditions; }
    FestivalTerm* getTerm() const { return _term; }
    const platform::Vector<FestivalStageData*>& getStages() const { return _stages; }
    FestivalUnlockedStagesData* getUnlockedStages() const { return _unlockedStages; }
    const platform::Vector<FestivalPresentData*>& getPresents() const { return _presents; }

    // A copy of the unlocked list.
    platform::Vector<FestivalStageData*> getCurrentStages() const;
    // The first stage with exactly this id, or null.
    FestivalStageData* getStageData(const std::string& stageId) const;
    platform::Vector<FestivalCondition*> getUnsatisfiedConditions() const;
    // The rewards due at the current pack's cleared count, in order.
    platform::Vector<FestivalPresentData*> getReceivablePresents() const;
    // The rewards whose clear count is exactly this one, in order.
    platform::Vector<FestivalPresentData*> getReceivablePresents(int clearedCount) const;

private:
    FestivalPackData() = default;
    bool init(const rapidjson::Value& json);
    void readStages(const rapidjson::Value& array);
    void readUnlockedStages(const rapidjson::Value& array);
    void readPresents(const rapidjson::Value& array);

    int _festivalId = 0;
    FestivalDisplayData* _displayData = nullptr;
    platform::Vector<FestivalCondition*> _conditions;
    FestivalTerm* _term = nullptr;
    platform::Vector<FestivalStageData*> _stages;
    FestivalUnlockedStagesData* _unlockedStages = nullptr;
    platform::Vector<FestivalPresentData*> _presents;
};
