/*
 * Groups what belongs to one festival pack into an object whose parts are fixed at creation: there
 * are no setters, so a pack with other contents has to be built anew. The held remaining time can
 * still be counted down from outside, and canDisplay() reflects that.
 */
#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector.h"

class FestivalCondition;
class FestivalDisplayData;
class FestivalRemainData;
class FestivalStageData;
class FestivalUnlockedStagesData;

// One festival pack: its festival, its stages in the pack's order, its conditions and the
// stages the player has unlocked.
class FestivalPackData : public platform::Ref, private zf::core::Uncopyable {
public:
    // A null display or remain is accepted and makes canDisplay() return false.
    static FestivalPackData* create(int festivalId, FestivalDisplayData* display, FestivalRemainData* remain,
                                    const platform::Vector<FestivalStageData*>& stages,
                                    const platform::Vector<FestivalCondition*>& conditions,
                                    FestivalUnlockedStagesData* unlocked);
    ~FestivalPackData() override;

    int getFestivalId() const { return _festivalId; }
    FestivalDisplayData* getDisplayData() const { return _display; }
    FestivalRemainData* getRemainData() const { return _remain; }
    // Status 1 while the festival time runs.
    bool canDisplay() const;
    // A reference into the pack, usable only while the pack lives; getCurrentStages() returns a
    // separate vector instead.
    const platform::Vector<FestivalStageData*>& getStages() const { return _stages; }
    // The stages that are not locked, in the pack's order.
    platform::Vector<FestivalStageData*> getCurrentStages() const;
    const platform::Vector<FestivalCondition*>& getConditions() const { return _conditions; }
    FestivalUnlockedStagesData* getUnlockedStages() const { return _unlocked; }

private:
    FestivalPackData() = default;
    bool init(int festivalId, FestivalDisplayData* display, FestivalRemainData* remain,
              const platform::Vector<FestivalStageData*>& stages,
              const platform::Vector<FestivalCondition*>& conditions, FestivalUnlockedStagesData* unlocked);

    int _festivalId = 0;
    // This, _remain and _unlocked each hold a reference that the destructor releases; the getters
    // add none, so a caller that outlives the pack must retain what it keeps.
    FestivalDisplayData* _display = nullptr;
    FestivalRemainData* _remain = nullptr;
    platform::Vector<FestivalStageData*> _stages;
    platform::Vector<FestivalCondition*> _conditions;
    FestivalUnlockedStagesData* _unlocked = nullptr;
};
