/*
 * Runs the festival countdown and answers questions about the stages of the browsed pack.
 * setDisplayData() schedules tick(), which takes one second off the remaining time and tells the
 * observers, until the festival has ended or the data is set to null. Stage questions go to the
 * current pack for what is unlocked and to UserDataManager for what is cleared. The display data
 * and the pack are set separately, and nothing here checks that they belong to the same festival.
 */
#include "festival/FestivalManager.h"

#include "festival/data/FestivalCondition.h"
#include "festival/data/FestivalDisplayData.h"
#include "festival/data/FestivalPackData.h"
#include "festival/data/FestivalRemainData.h"
#include "festival/data/FestivalRemainDataObserver.h"
#include "festival/data/FestivalStageData.h"
#include "festival/data/FestivalStageNumber.h"
#include "festival/data/FestivalUnlockedStagesData.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "player/data/UserDataManager.h"

#include <algorithm>
#include <limits>
#include <memory>

using festival::FestivalStageNumber;

namespace {

std::unique_ptr<FestivalManager>& instanceSlot()
{
    // A local static, so the slot exists on first use and the manager is deleted when the slot is
    // reset.
    static std::unique_ptr<FestivalManager> instance;
    return instance;
}

platform::Scheduler* scheduler()
{
    return platform::Director::getInstance()->getScheduler();
}

} // namespace

FestivalManager* FestivalManager::getInstance()
{
    std::unique_ptr<FestivalManager>& slot = instanceSlot();
    if (!slot) {
        slot.reset(new FestivalManager());
    }
    return slot.get();
}

void FestivalManager::destroyInstance()
{
    instanceSlot().reset();
}

FestivalManager::~FestivalManager()
{
    // The scheduled lambda holds this pointer, so it has to be gone before the object is.
    stopCountdown();
    platform::safeRelease(_displayData);
    platform::safeRelease(_currentPack);
}

void FestivalManager::addObserver(FestivalRemainDataObserver* observer)
{
    if (observer != nullptr) {
        _observers.push_back(observer);
    }
}

void FestivalManager::removeObserver(FestivalRemainDataObserver* observer)
{
    _observers.erase(std::remove(_observers.begin(), _observers.end(), observer), _observers.end());
}

bool FestivalManager::isRegistered(FestivalRemainDataObserver* observer) const
{
    return std::find(_observers.begin(), _observers.end(), observer) != _observers.end();
}

void FestivalManager::notifyObserverFestivalRemainTime(int festivalId, FestivalRemainData* remain)
{
    // Observers register and unregister while they are told; those added now wait for the next step.
    const std::vector<FestivalRemainDataObserver*> told = _observers;
    // The pointers are not owned, and an observer may be removed and destroyed by one told before
    // it, so each is looked up in the live list again before its call.
    for (FestivalRemainDataObserver* observer : told) {
        if (isRegistered(observer)) {
            observer->onRemainDataChanged(festivalId, remain);
        }
    }
}

void FestivalManager::setDisplayData(FestivalDisplayData* display)
{
    // Runs before the new data is set, so an old countdown never ticks on it and the key is free
    // for scheduling again.
    stopCountdown();
    platform::assignRetained(_displayData, display);
    if (_displayData == nullptr) {
        return;
    }
    // The repeat count is the largest unsigned value, so the end comes through stopCountdown().
    // The scheduler serves as its own target, and stopCountdown() must use the same target and key
    // to find the entry.
    scheduler()->schedule([this](float) { tick(); }, scheduler(), TICK_SECONDS,
                          std::numeric_limits<unsigned int>::max(), 0.0f, false, SCHEDULE_KEY);
}

void FestivalManager::stopCountdown()
{
    platform::Scheduler* clock = scheduler();
    if (clock->isScheduled(SCHEDULE_KEY, clock)) {
        clock->unschedule(SCHEDULE_KEY, clock);
    }
}

void FestivalManager::tick()
{
    // An observer may replace the display data while it is told.
    FestivalDisplayData* display = _displayData;
    if (display == nullptr) {
        stopCountdown();
        return;
    }
    // Keeps the display data and its remaining time usable until the end of this step, even if an
    // observer's setDisplayData() drops the manager's reference.
    display->retain();
    FestivalRemainData* remain = display->getRemainData();
    // One counter moves per step: the seconds to the begin until the festival has begun, then
    // those to the end.
    if (remain->isBegan()) {
        remain->decrementEndSec();
    } else {
        remain->decrementBeginSec();
    }
    notifyObserverFestivalRemainTime(display->getFestivalId(), remain);
    // If an observer has put in other data, the countdown now running belongs to that data and
    // must not be stopped here.
    if (display == _displayData && remain->isBegan() && remain->isEnded()) {
        stopCountdown();
    }
    display->release();
}

bool FestivalManager::canDisplay() const
{
    return _displayData != nullptr && _displayData->canDisplay();
}

void FestivalManager::setCurrentPackData(FestivalPackData* pack)
{
    platform::assignRetained(_currentPack, pack);
}

platform::Vector<FestivalCondition*> FestivalManager::getUnsatisfiedConditions() const
{
    return _currentPack != nullptr ? _currentPack->getUnsatisfiedConditions() : platform::Vector<FestivalCondition*>();
}

// The lock is tested first, so a stage with a recorded clear still counts as locked when the
// current pack does not unlock it.
festival::stage::State FestivalManager::getState(const std::string& stageId) const
{
    if (!isUnlocked(stageId)) {
        return festival::stage::LOCKED;
    }
    return isClear(stageId) ? festival::stage::CLEARED : festival::stage::UNLOCKED;
}

bool FestivalManager::isUnlocked(const std::string& stageId) const
{
    const std::optional<int> number = FestivalStageNumber::read(stageId);
    if (!number || _currentPack == nullptr) {
        return false;
    }
    const platform::Vector<FestivalStageData*>& unlocked = _currentPack->getUnlockedStages()->getStages();
    if (unlocked.empty()) {
        return false;
    }
    // Only the last entry counts, so the list must end with its highest stage. If that is stage
    // 12, stage 7 is unlocked even when it is not listed, and stage 13 is locked.
    const std::optional<int> bound = FestivalStageNumber::read(unlocked.back()->getStageId());
    return bound && *number <= *bound;
}

bool FestivalManager::isClear(const std::string& stageId) const
{
    return isClear(_currentPack, stageId);
}

void FestivalManager::clear(const std::string& stageId)
{
    // Without a pack or a valid stage number nothing has changed, and the save is skipped.
    if (recordClear(_currentPack, stageId)) {
        UserDataManager::getInstance()->saveUserData();
    }
}

int FestivalManager::getClearedCount() const
{
    return getClearedCount(_currentPack);
}

bool FestivalManager::isClear(const FestivalPackData* pack, const std::string& stageId)
{
    // Clears are looked up by festival id and stage id together, so the pack decides which
    // festival is meant.
    return pack != nullptr && FestivalStageNumber::read(stageId) &&
        UserDataManager::getInstance()->isFestivalCleared(pack->getFestivalId(), stageId);
}

bool FestivalManager::recordClear(const FestivalPackData* pack, const std::string& stageId)
{
    if (pack == nullptr || !FestivalStageNumber::read(stageId)) {
        return false;
    }
    UserDataManager::getInstance()->setFestivalCleared(pack->getFestivalId(), stageId);
    return true;
}

int FestivalManager::getClearedCount(const FestivalPackData* pack)
{
    if (pack == nullptr) {
        return 0;
    }
    const platform::Vector<FestivalStageData*>& stages = pack->getStages();
    // Counts over the pack's own stages, so a recorded clear of a stage the pack does not list
    // adds nothing.
    return static_cast<int>(std::count_if(
        stages.begin(), stages.end(), [pack](FestivalStageData* stage) { return isClear(pack, stage->getStageId()); }));
}
