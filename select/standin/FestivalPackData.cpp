/*
 * Assembles a pack and answers questions about it. init keeps references to the festival, its
 * remaining time and the unlocked stages, which the destructor releases, and copies the two lists.
 * canDisplay and getCurrentStages work out their answers from the held objects on each call, so
 * they follow changes in those objects without an update step.
 */
#include "select/standin/FestivalPackData.h"

#include "player/standin/FestivalDisplayData.h"
#include "select/standin/FestivalCondition.h"
#include "select/standin/FestivalRemainData.h"
#include "select/standin/FestivalStageData.h"
#include "select/standin/FestivalUnlockedStagesData.h"

#include <new>

namespace {
constexpr int STATUS_OPEN = 1;
}

FestivalPackData* FestivalPackData::create(int festivalId, FestivalDisplayData* display, FestivalRemainData* remain,
                                           const platform::Vector<FestivalStageData*>& stages,
                                           const platform::Vector<FestivalCondition*>& conditions,
                                           FestivalUnlockedStagesData* unlocked)
{
    auto* pack = new (std::nothrow) FestivalPackData();
    return platform::autoreleaseIfInitialized(
        pack, pack != nullptr && pack->init(festivalId, display, remain, stages, conditions, unlocked));
}

FestivalPackData::~FestivalPackData()
{
    platform::safeRelease(_display);
    platform::safeRelease(_remain);
    platform::safeRelease(_unlocked);
}

bool FestivalPackData::init(int festivalId, FestivalDisplayData* display, FestivalRemainData* remain,
                            const platform::Vector<FestivalStageData*>& stages,
                            const platform::Vector<FestivalCondition*>& conditions,
                            FestivalUnlockedStagesData* unlocked)
{
    _festivalId = festivalId;
    platform::assignRetained(_display, display);
    platform::assignRetained(_remain, remain);
    _stages = stages;
    _conditions = conditions;
    // A missing unlocked record is replaced by one created from an empty list; display and remain
    // get no such substitute and may stay null.
    platform::assignRetained(_unlocked, unlocked != nullptr ? unlocked : FestivalUnlockedStagesData::create({}));
    return true;
}

bool FestivalPackData::canDisplay() const
{
    // The pack does not count down by itself; the answer turns false once the held remaining time
    // has reached 0 seconds.
    return _display != nullptr && _display->getStatus() == STATUS_OPEN && _remain != nullptr && !_remain->isEnded();
}

platform::Vector<FestivalStageData*> FestivalPackData::getCurrentStages() const
{
    platform::Vector<FestivalStageData*> current;
    for (FestivalStageData* stage : _stages) {
        // Only LOCKED is left out, so cleared stages stay in the result.
        if (stage->getState() != festival::stage::LOCKED) {
            current.pushBack(stage);
        }
    }
    return current;
}
