#pragma once

#include "core/Cipher.h"
#include "core/Uncopyable.h"
#include "player/data/UserData.h"
#include "select/StageInformation.h"

#include <picojson.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {
class Texture2D;
}

// The one keeper of the player's save data: the current record, the pen-category lists
// beside it, the banned flag and the profile picture. Changes open a transaction that
// remembers the stored form before them; saveUserData writes the save slot only when
// the stored form (the enciphered save-data JSON) changed.
class UserDataManager : private zf::core::Uncopyable {
public:
    using Words = UserData::Words;

    enum Key : int {
        ID = 0,
        NAME = 1,
        COUNTRY_CODE = 2,
        COIN = 3,
        PEN_INDEX = 4,
        AREA = 5,
        PROGRESS = 6,
        OWNED = 7,
        AVAILABLE = 8,
        PRESENTS = 9,
        STAGE_CREATION_LIMIT = 10,
        PUBLISHING_STAGE_COUNT = 11,
        UNLOCKED_OBJECTS = 12,
        FESTIVAL_PROGRESS = 13,
    };
    static const std::map<Key, std::string> KEYS;
    static const std::string saveKey;
    // A save slot that cannot be read is kept under this name, followed by "-<hash>.bak",
    // in the writable path.
    static constexpr const char* BACKUP_PREFIX = "user_data_key";

    static UserDataManager* getInstance();

    // Storage.
    void restoreUserData();
    void saveUserData();
    void syncUserData(const std::function<void(bool)>& callback);
    void prepareTransaction();
    std::string getHash();
    UserData* getUserData() const { return _record; }
    bool isBeginner() const;
    std::string toJson(const UserData* record) const;
    UserData* toData(const std::string& json);

    // The record's fields.
    void setId(const std::string& id);
    std::string getId() const { return _record->getId(); }
    void setName(const std::string& name);
    std::string getName() const { return _record->getName(); }
    void setCountryCode(const std::string& code);
    std::string getCountryCode() const { return _record->getCountryCode(); }
    void addCoin(int amount);
    bool useCoin(int amount);
    int getCoin() const { return _record->getCoin(); }
    void setStageCreationLimit(int limit);
    int getStageCreationLimit() const { return _record->getStageCreationLimit(); }
    void setPublishingStageCount(int count);
    int getPublishingStageCount() const { return _record->getPublishingStageCount(); }
    void setPen(int penIndex);
    int getPenIndex() const { return _record->getPenIndex(); }
    void setLevelCleared(const stage::Information& stage);
    bool isLevelCleared(const stage::Information& stage) const { return _record->isLevelCleared(stage); }
    void setPlayable(stage::Area area);
    bool isPlayable(stage::Area area) const { return _record->isPlayable(area); }
    int getLatestArea() const { return _record->getLatestArea(); }
    void setPresents(const UserData::Presents& presents);
    // Merges the web service's presents into the box (in a transaction, without saving).
    void mergePresents(const UserData::Presents& server);
    void addPresent(PresentData* present);
    const UserData::Presents& getPresents() const { return _record->getPresents(); }
    void setUnlockedObjects(const Words& objects);
    Words getUnlockedObjects() const { return _record->getUnlockedObjects(); }
    void setFestivalCleared(int festivalId, const std::string& stageId);
    bool isFestivalCleared(int festivalId, const std::string& stageId) const
    {
        return _record->isFestivalCleared(festivalId, stageId);
    }

    // The keeper's own fields. Pen category c (from 1) is bit (c - 1) % 30 of word (c - 1) / 30.
    void ownCategory(int category);
    bool isCategoryOwned(int category) const;
    void setAvailable(int category);
    // Owned, or marked available.
    bool isAvailable(int category) const;
    Words getPenPossession() const { return _penPossession; }
    Words getPenAvailable() const { return _penAvailable; }
    void setPenPossession(const Words& words) { _penPossession = words; }
    void setPenAvailable(const Words& words) { _penAvailable = words; }
    void setBanned(bool banned);
    bool isBanned() const { return _banned; }
    void setPicTexture(platform::Texture2D* texture);
    platform::Texture2D* getPicTexture() const { return _picture; }
    bool hasPicTexture() const { return _picture != nullptr; }

private:
    UserDataManager();
    ~UserDataManager();

    std::string storedForm() const;
    static std::string hashOf(const std::string& storedForm);
    void keepUnreadableSlot(const std::string& slot) const;

    zf::core::Cipher* _cipher = nullptr;
    std::string _pendingHash;
    UserData* _record = nullptr;
    Words _penPossession {1, 0, 0};
    Words _penAvailable {1, 0, 0};
    bool _banned = false;
    platform::Texture2D* _picture = nullptr;
};
