#pragma once

#include "craft/service/RemoteStageInformation.h"
#include "festival/data/FestivalStageState.h"
#include "ui/LevelCard.h"

#include <string>

class FestivalStageData;
namespace platform {
class Label;
}

// The card of one festival stage in the festival's colour: the stage's miniature or the
// player's clear picture, its number, a check when cleared, and a dark cover with a lock
// and a countdown to the release time when locked. The state never changes.
class FestivalLevelCard : public LevelCard {
public:
    static constexpr const char* LOCK_ICON = "home_festival_lock_icon.png";
    static constexpr const char* TICK_KEY = "festival_card_tick";
    static constexpr float TICK_SECONDS = 1.0f;
    static constexpr int SECONDS_PER_DAY = 86400;

    static FestivalLevelCard* create(FestivalStageData* stage, Type type, festival::stage::State state);

    festival::stage::State getState() const { return _state; }
    bool isLocked() const override { return _state == festival::stage::LOCKED; }
    platform::Label* getCountdownLabel() const { return _countdownLabel; }

    // The clear picture when clear thumbnails are on and one is saved, else the miniature.
    using LevelCard::createLevelThumbnail;
    platform::Node* createLevelThumbnail(const stage::remote::Information& record, float scale);
    // "" once released; the local release date a day or more ahead; else hh:mm:ss.
    std::string getRestTimeStringTillReleaseTime() const;

    void onEnterTransitionDidFinish() override;
    bool initWithJson(const std::string& json, Type type) override;

private:
    FestivalLevelCard() = default;
    bool initWithFestivalStage(FestivalStageData* stage, Type type, festival::stage::State state);
    void addLock();
    void tick(float dt);

    festival::stage::State _state = festival::stage::State(3);
    platform::Label* _countdownLabel = nullptr;
};
