#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector.h"
#include "player/present/PresentData.h"
#include "select/StageInformation.h"

#include <cstdint>
#include <string>
#include <vector>

// The player's save record: identity, coins, last pen, story and festival progress,
// the present box, unlocked editor objects and the user-stage limits. Plain data:
// it does no input or output.
class UserData : public platform::Ref, private zf::core::Uncopyable {
public:
    using Words = std::vector<std::uint32_t>;
    using Words64 = std::vector<std::uint64_t>;
    using Presents = platform::Vector<PresentData*>;

    static constexpr int DEFAULT_STAGE_CREATION_LIMIT = 24;
    static constexpr int UNKNOWN_PUBLISHING_STAGE_COUNT = -10000;
    static constexpr int LAST_AREA = 42;
    static constexpr int AREAS_PER_WORD = 30;
    static constexpr int STAGES_PER_AREA = 12;

    // Every field at its default. Autoreleased.
    static UserData* create();
    // Note the order: the area words come before the stage words here.
    static UserData* create(const std::string& id, const std::string& name, const std::string& countryCode, int coin,
                            int penIndex, int stageCreationLimit, int publishingStageCount, const Words& areaProgress,
                            const Words& stageProgress, const Presents& presents, const Words& unlockedObjects,
                            const Words64& festivalProgress);

    ~UserData() override = default;

    const std::string& getId() const { return _id; }
    void setId(const std::string& id) { _id = id; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getCountryCode() const { return _countryCode; }
    void setCountryCode(const std::string& code) { _countryCode = code; }
    int getCoin() const { return _coin; }
    // Coins are never negative.
    void setCoin(int coin) { _coin = coin < 0 ? 0 : coin; }
    int getPenIndex() const { return _penIndex; }
    void setLastUsePen(int penIndex) { _penIndex = penIndex; }
    int getStageCreationLimit() const { return _stageCreationLimit; }
    void setStageCreationLimit(int limit) { _stageCreationLimit = limit; }
    int getPublishingStageCount() const { return _publishingStageCount; }
    void setPublishingStageCount(int count) { _publishingStageCount = count; }
    Words getStageProgress() const { return _stageProgress; }
    void setStageProgress(const Words& words) { _stageProgress = words; }
    Words getAreaProgress() const { return _areaProgress; }
    void setAreaProgress(const Words& words) { _areaProgress = words; }
    const Presents& getPresents() const { return _presents; }
    void setPresents(const Presents& presents) { _presents = presents; }
    Words getUnlockedObjects() const { return _unlockedObjects; }
    void setUnlockedObjects(const Words& objects) { _unlockedObjects = objects; }
    Words64 getFestivalProgress() const { return _festivalProgress; }
    void setFestivalProgress(const Words64& words) { _festivalProgress = words; }

    // A positive amount saturates at the largest balance; zero or less changes nothing.
    void addCoin(int amount);
    // Pays when the balance suffices; a negative amount is refused.
    bool useCoin(int amount);

    void setLevelCleared(const stage::Information& stage);
    bool isLevelCleared(const stage::Information& stage) const;
    void setPlayable(stage::Area area);
    bool isPlayable(stage::Area area) const;
    int getClearedLevelCount(stage::Area area) const;
    // The last area of the unbroken run of playable areas from area 0.
    int getLatestArea() const;
    // Null is ignored.
    void addPresent(PresentData* present);
    void setFestivalCleared(int festivalId, const std::string& stageId);
    bool isFestivalCleared(int festivalId, const std::string& stageId) const;

private:
    UserData() = default;

    std::string _id;
    std::string _name;
    std::string _countryCode;
    int _coin = 0;
    int _penIndex = 0;
    int _stageCreationLimit = DEFAULT_STAGE_CREATION_LIMIT;
    int _publishingStageCount = UNKNOWN_PUBLISHING_STAGE_COUNT;
    Words _stageProgress {0};
    Words _areaProgress {1};
    Presents _presents;
    Words _unlockedObjects;
    Words64 _festivalProgress {0};
};
