#pragma once

#include "core/Uncopyable.h"
#include "festival/data/FestivalStageState.h"
#include "platform/base/Vector.h"

#include <string>
#include <vector>

class FestivalCondition;
class FestivalDisplayData;
class FestivalPackData;
class FestivalRemainData;
class FestivalRemainDataObserver;

// The running festival: the display data with its once-a-second countdown, told to the
// observers, and the pack being browsed, against which every stage question is answered.
// Stage ids that are no stage number (1 to 64) are locked, never cleared and never recorded.
class FestivalManager : private zf::core::Uncopyable {
public:
    static constexpr const char* SCHEDULE_KEY = "festival_schedule";
    static constexpr float TICK_SECONDS = 1.0f;

    static FestivalManager* getInstance();
    // Drops the process-wide manager and its countdown; the next getInstance() makes a new one.
    static void destroyInstance();
    ~FestivalManager();

    // Duplicates are kept: an observer added twice is told twice.
    void addObserver(FestivalRemainDataObserver* observer);
    // Every registration of the observer; it is not called again, also not later in a running notification.
    void removeObserver(FestivalRemainDataObserver* observer);
    void notifyObserverFestivalRemainTime(int festivalId, FestivalRemainData* remain);

    // Replaces the display data and restarts the countdown from its seconds; null stops it.
    void setDisplayData(FestivalDisplayData* display);
    FestivalDisplayData* getDisplayData() const { return _displayData; }
    bool canDisplay() const;

    void setCurrentPackData(FestivalPackData* pack);
    FestivalPackData* getCurrentPackData() const { return _currentPack; }
    platform::Vector<FestivalCondition*> getUnsatisfiedConditions() const;

    festival::stage::State getState(const std::string& stageId) const;
    // The stage's number is at most that of the last listed unlocked stage.
    bool isUnlocked(const std::string& stageId) const;
    bool isClear(const std::string& stageId) const;
    // Records the clear in the player data and saves.
    void clear(const std::string& stageId);
    int getClearedCount() const;

    // The same questions of a given pack (a play keeps its own pack).
    static bool isClear(const FestivalPackData* pack, const std::string& stageId);
    static int getClearedCount(const FestivalPackData* pack);
    // Records the clear without saving, for a caller that saves more with it; false when
    // nothing was recorded.
    static bool recordClear(const FestivalPackData* pack, const std::string& stageId);

private:
    FestivalManager() = default;
    void tick();
    void stopCountdown();
    bool isRegistered(FestivalRemainDataObserver* observer) const;

    std::vector<FestivalRemainDataObserver*> _observers;
    FestivalDisplayData* _displayData = nullptr;
    FestivalPackData* _currentPack = nullptr;
};
