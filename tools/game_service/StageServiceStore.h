#pragma once

#include "craft/service/RemoteStageInformation.h"
#include "tools/game_service/WebService.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace game_service {

// An in-memory user-stage service behind the paths of "v1/craft/": stages with their
// owners, each player's likes and favourites, pickup groups, and the builders the stages
// name, together with the players' accounts and the festival's start. It answers as the
// game reads answers, refuses a save over or a delete of another player's stage (HTTP 403)
// and an id holding "/" or ".." (HTTP 400). With a file, it starts from it and writes every
// change to it, replacing the file whole; a file that is no store is renamed aside, never
// overwritten.
class StageServiceStore {
public:
    // A player's name and country as they last logged in or changed them.
    struct Account {
        std::string name;
        std::string countryCode;
    };

    // A stage as the store keeps it: the record (its builder is the owner), for the level
    // folder its difficulty area (1 maniac to 5 easy; 0 for none), and when it was published
    // (Unix seconds on the game's clock), from which each answer works out its elapsed time.
    struct Stage {
        stage::remote::Information record;
        int difficulty = 0;
        // Set by the store: addStage takes the record's elapsed seconds as the time since.
        long long publishedAt = 0;
    };

    // The window of each hot area's term type, in seconds since publication.
    static int termWindowSeconds(int termType);

    explicit StageServiceStore(const std::string& file = std::string());

    // What was wrong with the file when it had to be set aside; empty when it read well.
    const std::string& notice() const { return _notice; }

    // Routes every user-stage path of the service to this store, which must outlive it.
    // The lists and details are answered from kept answers until the store changes.
    void install(WebService& service);

    // Counts the store's changes.
    std::uint64_t version() const { return _version; }
    // Moves on with every change and every minute of the game's clock, as the answers tell
    // each stage's seconds since publication.
    std::uint64_t answersVersion() const;

    // Adds a stage (a new id when it has none) and returns its id. Stages are listed in
    // the order they were added, the newest list by publication time, newest first.
    std::string addStage(const Stage& stage);
    void addPickupGroup(const std::string& name, const std::vector<std::string>& stageIds);
    void setFavorite(const std::string& playerId, const std::string& stageId, bool favorite);
    void setLike(const std::string& playerId, const std::string& stageId);
    void setStageCreationLimit(int limit);
    int stageCreationLimit() const;
    // The player's stages that are published.
    int publishedStageCount(const std::string& playerId) const;
    void removeStagesOf(const std::string& userId);
    // Forgets every stage, group, like and favourite.
    void clear();

    bool hasStage(const std::string& stageId) const;
    stage::remote::Information stage(const std::string& stageId) const;
    std::vector<std::string> favoritesOf(const std::string& playerId) const;
    bool isLiked(const std::string& playerId, const std::string& stageId) const;

    // Sample stages in every folder, for the stand-alone service.
    void seedSamples();

    // The account of a player id; empty values for one never seen.
    Account account(const std::string& playerId) const;
    void setAccount(const std::string& playerId, const Account& account);
    // The festival's first day (Unix seconds): the kept one, else `now`, kept from then on.
    long long festivalBegin(long long now);

private:
    using Parameters = WebService::Parameters;
    using Handler = WebService::Answer (StageServiceStore::*)(const Parameters&);

    WebService::Answer stages(const Parameters& parameters);
    WebService::Answer difficultyStages(const Parameters& parameters);
    WebService::Answer selfStages(const Parameters& parameters);
    WebService::Answer selfFavorites(const Parameters& parameters);
    WebService::Answer userStages(const Parameters& parameters);
    WebService::Answer popularUsers(const Parameters& parameters);
    WebService::Answer pickups(const Parameters& parameters);
    WebService::Answer trendAreas(const Parameters& parameters);
    WebService::Answer difficultyAreas(const Parameters& parameters);
    WebService::Answer detail(const Parameters& parameters);
    WebService::Answer userDetail(const Parameters& parameters);
    WebService::Answer save(const Parameters& parameters);
    WebService::Answer remove(const Parameters& parameters);
    WebService::Answer like(const Parameters& parameters);
    WebService::Answer favoriteAdd(const Parameters& parameters);
    WebService::Answer favoriteDelete(const Parameters& parameters);
    WebService::Answer changeFavorite(const Parameters& parameters, bool favorite);

    // Under the lock.
    // Moves a stage just published to the front, before every stage published as long ago,
    // as the newest list orders them by publication time alone.
    void leadTheNewest(const std::string& stageId);
    std::vector<const Stage*> published() const;
    std::vector<const Stage*> inHotArea(int termType, long long now) const;
    std::vector<const Stage*> inLevelArea(int difficulty) const;
    std::vector<const Stage*> byIds(const std::vector<std::string>& ids) const;
    const Stage* find(const std::string& stageId) const;
    Stage* find(const std::string& stageId);
    std::string stageListJson(const char* key, const std::vector<const Stage*>& stages,
                              const Parameters& parameters, long long now) const;
    std::string areasJson(const std::vector<std::string>& keys, const std::vector<std::vector<const Stage*>>& areas,
                          const std::string& playerId, long long now) const;
    bool isLikedLocked(const std::string& playerId, const std::string& stageId) const;
    bool isFavoriteLocked(const std::string& playerId, const std::string& stageId) const;
    // The stage object with the player's like and favourite and its elapsed time at `now`;
    // an empty object for null.
    void writeStage(rapidjson::Writer<rapidjson::StringBuffer>& writer, const Stage* stage,
                    const std::string& playerId, long long now) const;
    // The builders of the stored stages with their counts, worked out once after each change.
    const std::map<std::string, player::Information>& builders() const;
    // The builder with their counts over the stored stages.
    player::Information builder(const std::string& userId) const;
    // The stage's structure as a JSON string, quoted once.
    const std::string& quotedStructure(const Stage& stage) const;
    std::string addStageLocked(Stage stage);
    void load();
    // Renames the damaged file to a free side name, so the next write starts a new one.
    void setAside();
    // Under the lock, after each change: counts it, forgets what was worked out from the
    // stages and writes the file.
    void changed();
    void store() const;

    std::string _file;
    std::string _notice;
    mutable std::mutex _mutex;
    std::atomic<std::uint64_t> _version {0};
    mutable std::optional<std::map<std::string, player::Information>> _builders;
    // By the structure text, so that a change of anything else keeps them.
    mutable std::unordered_map<std::string, std::string> _quotedStructures;
    std::vector<Stage> _stages;
    std::vector<std::pair<std::string, std::vector<std::string>>> _pickups;
    std::map<std::string, std::vector<std::string>> _favorites;
    std::map<std::string, std::set<std::string>> _likes;
    std::map<std::string, Account> _accounts;
    long long _festivalBegin = 0;
    int _stageCreationLimit = 24;
    int _nextId = 1;
};

} // namespace game_service
