#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Vector.h"
#include "select/standin/FestivalStageState.h"

#include <string>
#include <vector>

class FestivalCondition;
class FestivalDisplayData;
class FestivalPackData;
class FestivalRemainData;
class FestivalRemainDataObserver;

// The festival state of the process: the announced festival with its countdown, and the
// pack being browsed.
class FestivalManager : private zf::core::Uncopyable {
public:
    static FestivalManager* getInstance();
    // Drops the process-wide manager; the next getInstance() makes a new one.
    static void destroyInstance();
    ~FestivalManager();

    // Null when no festival is announced.
    FestivalDisplayData* getDisplayData() const { return _display; }
    FestivalRemainData* getRemainData() const { return _remain; }
    // Announces a festival (null display data withdraws it); its countdown ticks once a
    // second on the engine's scheduler and tells the observers, the last time when it ends.
    void setDisplayData(FestivalDisplayData* display, FestivalRemainData* remain);
    // Display data of status 1 while the festival time runs.
    bool canDisplay() const;

    FestivalPackData* getCurrentPackData() const { return _currentPack; }
    void setCurrentPackData(FestivalPackData* pack);
    // The current pack's unmet conditions in the pack's order.
    platform::Vector<FestivalCondition*> getUnsatisfiedConditions() const;
    int getClearedCount() const;
    // Locked for a stage the current pack does not hold.
    festival::stage::State getState(const std::string& stageId) const;

    void addObserver(FestivalRemainDataObserver* observer);
    void removeObserver(FestivalRemainDataObserver* observer);

    // One second of the countdown; the scheduler calls it.
    void tick();

private:
    FestivalManager() = default;
    void stopCountdown();

    FestivalDisplayData* _display = nullptr;
    FestivalRemainData* _remain = nullptr;
    FestivalPackData* _currentPack = nullptr;
    std::vector<FestivalRemainDataObserver*> _observers;
    bool _counting = false;
};
