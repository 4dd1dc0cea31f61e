/*
 * Keeps one lazily made manager for the process and runs the festival countdown on it.
 * setDisplayData retains the festival and its remaining time and schedules tick, which lowers the
 * counts, informs the registered observers and stops the schedule at the end. The pack being
 * browsed is held separately: the condition, cleared-count and state queries read that pack alone
 * and give empty, 0 or locked without one. Observers are held as plain pointers and must remove
 * themselves before they are destroyed.
 */
#include "select/standin/FestivalManager.h"

#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "player/standin/FestivalDisplayData.h"
#include "select/standin/FestivalCondition.h"
#include "select/standin/FestivalPackData.h"
#include "select/standin/FestivalRemainData.h"
#include "select/standin/FestivalRemainDataObserver.h"
#include "select/standin/FestivalStageData.h"

#include <algorithm>
#include <memory>

namespace {
constexpr int STATUS_OPEN = 1;
constexpr float TICK_SECONDS = 1.0f;
const char* const TICK_KEY = "festival_countdown";

std::unique_ptr<FestivalManager>& instanceSlot()
{
    static std::unique_ptr<FestivalManager> instance;
    return instance;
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
    // The scheduled callback captures this, so it has to be cancelled before the manager goes
    // away.
    stopCountdown();
    platform::safeRelease(_display);
    platform::safeRelease(_remain);
    platform::safeRelease(_currentPack);
}

void FestivalManager::setDisplayData(FestivalDisplayData* display, FestivalRemainData* remain)
{
    // The earlier countdown is cancelled first, so that two festivals never tick side by side.
    stopCountdown();
    platform::assignRetained(_display, display);
    // Withdrawing the festival drops its remaining time as well, even if one was passed.
    platform::assignRetained(_remain, display != nullptr ? remain : nullptr);
    if (_display == nullptr || _remain == nullptr || _remain->isEnded()) {
        return;
    }
    platform::Director::getInstance()->getScheduler()->schedule([this](float) { tick(); }, this, TICK_SECONDS,
                                                                false, TICK_KEY);
    _counting = true;
}

void FestivalManager::stopCountdown()
{
    if (_counting) {
        platform::Director::getInstance()->getScheduler()->unschedule(TICK_KEY, this);
        _counting = false;
    }
}

void FestivalManager::tick()
{
    if (_display == nullptr || _remain == nullptr) {
        stopCountdown();
        return;
    }
    _remain->countDown();
    // Observers may unregister, or withdraw the festival, while they are told.
    const std::vector<FestivalRemainDataObserver*> observers = _observers;
    // The id and the remaining time are taken up front, and the latter retained, because an
    // observer calling setDisplayData may make the manager release both during the loop.
    const int festivalId = _display->getFestivalId();
    FestivalRemainData* remain = _remain;
    remain->retain();
    for (FestivalRemainDataObserver* observer : observers) {
        // Looked up in the live list, since an observer removed by an earlier one may already be
        // destroyed; one added during the loop waits for the next tick.
        if (std::find(_observers.begin(), _observers.end(), observer) != _observers.end()) {
            observer->onRemainDataChanged(festivalId, remain);
        }
    }
    const bool ended = remain->isEnded();
    remain->release();
    if (ended) {
        stopCountdown();
    }
}

bool FestivalManager::canDisplay() const
{
    return _display != nullptr && _display->getStatus() == STATUS_OPEN && _remain != nullptr && !_remain->isEnded();
}

void FestivalManager::setCurrentPackData(FestivalPackData* pack)
{
    platform::assignRetained(_currentPack, pack);
}

platform::Vector<FestivalCondition*> FestivalManager::getUnsatisfiedConditions() const
{
    platform::Vector<FestivalCondition*> unmet;
    if (_currentPack == nullptr) {
        return unmet;
    }
    for (FestivalCondition* condition : _currentPack->getConditions()) {
        if (!condition->isSatisfied()) {
            unmet.pushBack(condition);
        }
    }
    return unmet;
}

int FestivalManager::getClearedCount() const
{
    if (_currentPack == nullptr) {
        return 0;
    }
    const auto& stages = _currentPack->getStages();
    return static_cast<int>(std::count_if(stages.begin(), stages.end(), [](FestivalStageData* stage) {
        return stage->getState() == festival::stage::CLEARED;
    }));
}

festival::stage::State FestivalManager::getState(const std::string& stageId) const
{
    if (_currentPack != nullptr) {
        for (FestivalStageData* stage : _currentPack->getStages()) {
            if (stage->getRemoteInformation().stageId == stageId) {
                return stage->getState();
            }
        }
    }
    return festival::stage::LOCKED;
}

void FestivalManager::addObserver(FestivalRemainDataObserver* observer)
{
    // Null and repeated registrations are ignored, so an observer is told once per tick.
    if (observer != nullptr && std::find(_observers.begin(), _observers.end(), observer) == _observers.end()) {
        _observers.push_back(observer);
    }
}

void FestivalManager::removeObserver(FestivalRemainDataObserver* observer)
{
    // Removing an observer that is not registered changes nothing.
    _observers.erase(std::remove(_observers.begin(), _observers.end(), observer), _observers.end());
}
