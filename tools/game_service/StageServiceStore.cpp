/*
 * Answers the user stage routes from stages, favorites, likes, accounts and pickup groups held in
 * memory and mirrors them in one JSON file. install() binds each path to a handler, which selects
 * stages as pointers into the stage vector and writes them through writeStage(). Changes to this
 * data end in changed(), which raises the version, drops derived data and rewrites the file. One
 * non-recursive mutex guards it all; helpers that take no lock expect the caller to hold it.
 * Publication is kept as an absolute time and turned into elapsed seconds when answering.
 */
#include "tools/game_service/StageServiceStore.h"

#include "core/JsonUtils.h"
#include "craft/service/StageObjectReader.h"
#include "platform/storage/Clock.h"
#include "platform/storage/FileUtils.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace game_service {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;
using zf::core::JsonUtils;

constexpr int DAY_SECONDS = 24 * 60 * 60;
// The handlers return these before they change anything, so a refused request leaves the store as
// it was.
const WebService::Answer NO_PLAYER {400, "{}"};
const WebService::Answer NOT_OWNER {403, "{}"};
const WebService::Answer BAD_ID {400, "{}"};
constexpr const char* PLAYER_KEY = "unique_user_id";
constexpr const char* PUBLISHED_AT_KEY = "published_at";

// The same clock LocalGameService gives the festival routes, so stage ages and the festival term
// are measured alike.
long long now()
{
    return static_cast<long long>(platform::Clock::time());
}

// Seconds from publication to `now`, never negative.
int elapsedSeconds(long long publishedAt, long long now)
{
    // A time ahead of the clock, as after the clock was set back, counts as just published.
    if (publishedAt >= now) {
        return 0;
    }
    // Written so that no time read from a file overflows.
    return publishedAt < now - INT_MAX ? INT_MAX : static_cast<int>(now - publishedAt);
}

// A missing parameter and an empty one look the same to the callers.
std::string parameter(const WebService::Parameters& parameters, const std::string& key)
{
    const auto found = parameters.find(key);
    return found != parameters.end() ? found->second : std::string();
}

// An id names one record: it holds no "/" and no "..".
bool isPlainId(const WebService::Parameters& parameters, const std::string& key)
{
    // A missing id reads as empty and passes. save() relies on this, as a request without an id
    // asks for a new stage.
    const std::string id = parameter(parameters, key);
    return id.find('/') == std::string::npos && id.find("..") == std::string::npos;
}

// A decimal parameter; the fallback when it is missing or no number.
int number(const WebService::Parameters& parameters, const std::string& key, int fallback)
{
    const std::string text = parameter(parameters, key);
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The empty test is needed because strtol reads "" as 0 and stops at its end, just as for a
    // valid number. "12x" stops at the x and gives the fallback.
    if (text.empty() || *end != '\0' || value < INT_MIN || value > INT_MAX) {
        return fallback;
    }
    return static_cast<int>(value);
}

void writeString(Writer& writer, const char* key, const std::string& value)
{
    writer.Key(key);
    // The length is passed along, so text containing a null character is written whole.
    writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

void writeInt(Writer& writer, const char* key, int value)
{
    writer.Key(key);
    writer.Int(value);
}

// store() uses this too, so the names belong to the file format as well as to the answers.
void writeBuilder(Writer& writer, const player::Information& user)
{
    writer.StartObject();
    writeString(writer, "user_id", user.userId);
    writeString(writer, "name", user.name);
    writeString(writer, "country_code", user.countryCode);
    writeInt(writer, "stage_count", user.stageCount);
    writeInt(writer, "total_like_count", user.totalLikeCount);
    writeInt(writer, "total_favorite_count", user.totalFavoriteCount);
    writer.EndObject();
}

// The record's members but its structure, with the like, favorite and elapsed time given.
void writeStageMembers(Writer& writer, const stage::remote::Information& record, bool like, bool favorite,
                       int elapsedSeconds)
{
    // Shared by the answers and store(). The structure is left to the caller because writeStage()
    // inserts it already quoted, while store() writes it as a plain string.
    writeString(writer, "stage_id", record.stageId);
    writeInt(writer, "status", record.status);
    writeInt(writer, "like_count", record.likeCount);
    writer.Key("like");
    writer.Bool(like);
    writer.Key("favorite");
    writer.Bool(favorite);
    writeInt(writer, "publish_elapsed_seconds", elapsedSeconds);
    writeInt(writer, "success_count", record.successCount);
    writeInt(writer, "challenge_count", record.challengeCount);
}

// Wraps the members the callback writes in one object and returns the text. The callback must
// write complete key and value pairs and close whatever it opens.
std::string objectText(const std::function<void(Writer&)>& writeMembers)
{
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writeMembers(writer);
    writer.EndObject();
    return buffer.GetString();
}

} // namespace

// A larger term type means a shorter window: 4 is one day, 3 three days, 2 a week and 1 thirty
// days. Other values give INT_MAX, which elapsedSeconds() never exceeds, so they let stages of any
// age through.
int StageServiceStore::termWindowSeconds(int termType)
{
    switch (termType) {
    case 4:
        return DAY_SECONDS;
    case 3:
        return 3 * DAY_SECONDS;
    case 2:
        return 7 * DAY_SECONDS;
    case 1:
        return 30 * DAY_SECONDS;
    default:
        return INT_MAX;
    }
}

// With an empty name the store lives in memory only: nothing is loaded here, and store() returns
// at once.
StageServiceStore::StageServiceStore(const std::string& file)
{
    if (!file.empty()) {
        // The file writer refuses ".." segments; an absolute, normal path holds none.
        _file = std::filesystem::absolute(file).lexically_normal().string();
        // Runs without the mutex, as no other thread can know the object during construction.
        load();
    }
}

void StageServiceStore::install(WebService& service)
{
    // These handlers change no stored data, so their answers can be kept for as long as
    // answersVersion() stays the same. A handler that changes data belongs in the second list.
    const std::vector<std::pair<const char*, Handler>> readRoutes = {
        {"v1/craft/stage/stages", &StageServiceStore::stages},
        {"v1/craft/stage/difficulty/stages", &StageServiceStore::difficultyStages},
        {"v1/craft/stage/self/stages", &StageServiceStore::selfStages},
        {"v1/craft/stage/self/favorites", &StageServiceStore::selfFavorites},
        {"v1/craft/stage/user/stages", &StageServiceStore::userStages},
        {"v1/craft/user/popular/like", &StageServiceStore::popularUsers},
        {"v1/craft/stage/pickups", &StageServiceStore::pickups},
        {"v1/craft/trend/areas", &StageServiceStore::trendAreas},
        {"v1/craft/difficulty/areas", &StageServiceStore::difficultyAreas},
        {"v1/craft/stage/detail", &StageServiceStore::detail},
        {"v1/craft/user/detail", &StageServiceStore::userDetail},
    };
    const std::vector<std::pair<const char*, Handler>> changeRoutes = {
        {"v1/craft/stage/save", &StageServiceStore::save},
        {"v1/craft/stage/delete", &StageServiceStore::remove},
        {"v1/craft/stage/like/add", &StageServiceStore::like},
        {"v1/craft/stage/like/delete", &StageServiceStore::like},
        {"v1/craft/stage/favorite/add", &StageServiceStore::favoriteAdd},
        {"v1/craft/stage/favorite/delete", &StageServiceStore::favoriteDelete},
    };
    // Binds a member function pointer to this store. The registered functions keep the store's
    // address, so it must not move or end before the service does.
    const auto answer = [this](Handler handler) {
        return [this, handler](const Parameters& parameters) { return (this->*handler)(parameters); };
    };
    for (const auto& [path, handler] : readRoutes) {
        service.routeKept(path, answer(handler), [this] { return answersVersion(); });
    }
    for (const auto& [path, handler] : changeRoutes) {
        service.route(path, answer(handler));
    }
}

// Runs without the mutex, as it reads just the atomic version and the clock.
std::uint64_t StageServiceStore::answersVersion() const
{
    constexpr long long MINUTE_SECONDS = 60;
    // The change count fills the upper half and the minute the lower. Version 3 at 120 seconds
    // gives (3 << 32) | 2. The minute is there because answers carry elapsed times and term
    // windows, which go stale even when nothing is changed.
    return (_version.load() << 32) | static_cast<std::uint32_t>(now() / MINUTE_SECONDS);
}

std::string StageServiceStore::addStage(const Stage& stage)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const std::string id = addStageLocked(stage);
    changed();
    return id;
}

// Needs the mutex held and leaves calling changed() to the caller, so seedSamples() can add many
// stages and write the file once. The push may move the vector's storage, so pointers from find()
// or published() must not be used afterwards.
std::string StageServiceStore::addStageLocked(Stage stage)
{
    // Only a stage without an id takes a number. The counter is stored in the file as "next_id",
    // so numbers are not given out again after a restart or a deletion.
    if (stage.record.stageId.empty()) {
        stage.record.stageId = "stage-" + std::to_string(_nextId++);
    }
    // What the service works out for the asking player is not stored with the stage.
    stage.record.like = false;
    stage.record.favorite = false;
    // The record's age becomes an absolute time: 300 seconds of age at time 1000 gives 700. The
    // age is then zeroed, leaving publishedAt as the one source.
    stage.publishedAt = now() - stage.record.publishElapsedSeconds;
    stage.record.publishElapsedSeconds = 0;
    _stages.push_back(stage);
    return stage.record.stageId;
}

// Needs the mutex held. An unknown id changes nothing.
void StageServiceStore::leadTheNewest(const std::string& stageId)
{
    const auto found = std::find_if(_stages.begin(), _stages.end(),
                                    [&stageId](const Stage& entry) { return entry.record.stageId == stageId; });
    if (found != _stages.end()) {
        // Moves the one stage to the front and keeps the order of the others: [A, B, C, D] with C
        // becomes [C, A, B, D]. stages() sorts stably by time, so among stages published in the
        // same second this one comes first.
        std::rotate(_stages.begin(), found, std::next(found));
    }
}

void StageServiceStore::addPickupGroup(const std::string& name, const std::vector<std::string>& stageIds)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // The ids are not checked against the stages; byIds() skips unknown ones when the group is
    // answered.
    _pickups.emplace_back(name, stageIds);
    changed();
}

void StageServiceStore::setFavorite(const std::string& playerId, const std::string& stageId, bool favorite)
{
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<std::string>& favorites = _favorites[playerId];
    // Removing the id first prevents duplicates and moves a stage that is marked again to the end
    // of the list.
    favorites.erase(std::remove(favorites.begin(), favorites.end(), stageId), favorites.end());
    if (favorite) {
        favorites.push_back(stageId);
    }
    changed();
}

void StageServiceStore::setLike(const std::string& playerId, const std::string& stageId)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Only records who likes the stage; the record's like count is left alone, unlike in like().
    _likes[playerId].insert(stageId);
    changed();
}

void StageServiceStore::setStageCreationLimit(int limit)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _stageCreationLimit = limit;
}

int StageServiceStore::stageCreationLimit() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _stageCreationLimit;
}

int StageServiceStore::publishedStageCount(const std::string& playerId) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return builder(playerId).stageCount;
}

// Favorites and pickup groups may go on naming the removed stages, since byIds() leaves out ids it
// cannot find.
void StageServiceStore::removeStagesOf(const std::string& userId)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _stages.erase(std::remove_if(_stages.begin(), _stages.end(),
                                 [&userId](const Stage& stage) { return stage.record.user.userId == userId; }),
                  _stages.end());
    changed();
}

// Accounts, the creation limit, the id counter and the festival's beginning are kept.
void StageServiceStore::clear()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _stages.clear();
    _pickups.clear();
    _favorites.clear();
    _likes.clear();
    changed();
}

bool StageServiceStore::hasStage(const std::string& stageId) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return find(stageId) != nullptr;
}

// Returns a copy, so it can be used after the lock is released. An unknown id gives a default
// record, which hasStage() can tell apart from a real one.
stage::remote::Information StageServiceStore::stage(const std::string& stageId) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const Stage* found = find(stageId);
    if (found == nullptr) {
        return stage::remote::Information();
    }
    stage::remote::Information record = found->record;
    record.publishElapsedSeconds = elapsedSeconds(found->publishedAt, now());
    return record;
}

std::vector<std::string> StageServiceStore::favoritesOf(const std::string& playerId) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const auto found = _favorites.find(playerId);
    return found != _favorites.end() ? found->second : std::vector<std::string>();
}

bool StageServiceStore::isLiked(const std::string& playerId, const std::string& stageId) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return isLikedLocked(playerId, stageId);
}

// Searches linearly and returns a pointer into the stage vector, or null. The pointer holds only
// while the mutex is held and no stage is added, removed or moved.
const StageServiceStore::Stage* StageServiceStore::find(const std::string& stageId) const
{
    const auto found = std::find_if(_stages.begin(), _stages.end(),
                                    [&stageId](const Stage& stage) { return stage.record.stageId == stageId; });
    return found != _stages.end() ? &*found : nullptr;
}

StageServiceStore::Stage* StageServiceStore::find(const std::string& stageId)
{
    // Casting const away is sound here because this overload is only called on a store that is not
    // const.
    return const_cast<Stage*>(static_cast<const StageServiceStore*>(this)->find(stageId));
}

// Keeps the order of the stage vector, which the stable sorts of the callers fall back on for
// equal entries.
std::vector<const StageServiceStore::Stage*> StageServiceStore::published() const
{
    std::vector<const Stage*> stages;
    for (const Stage& stage : _stages) {
        if (stage.record.status == stage::remote::PUBLISHED) {
            stages.push_back(&stage);
        }
    }
    return stages;
}

std::vector<const StageServiceStore::Stage*> StageServiceStore::inHotArea(int termType, long long now) const
{
    std::vector<const Stage*> stages;
    for (const Stage* stage : published()) {
        // The limit is inclusive: a stage exactly 86400 seconds old still counts for term type 4.
        // The caller passes the time, so the selection and the elapsed seconds in one answer
        // agree.
        if (elapsedSeconds(stage->publishedAt, now) <= termWindowSeconds(termType)) {
            stages.push_back(stage);
        }
    }
    // Most liked first; equal counts keep the stage vector's order.
    std::stable_sort(stages.begin(), stages.end(),
                     [](const Stage* a, const Stage* b) { return a->record.likeCount > b->record.likeCount; });
    return stages;
}

std::vector<const StageServiceStore::Stage*> StageServiceStore::inLevelArea(int difficulty) const
{
    std::vector<const Stage*> stages;
    for (const Stage* stage : published()) {
        if (stage->difficulty == difficulty) {
            stages.push_back(stage);
        }
    }
    return stages;
}

// The result follows the order of the ids, not of the stages, so favorites and pickup groups keep
// their own order. Ids of deleted stages are skipped, so the result may be shorter than the list.
std::vector<const StageServiceStore::Stage*> StageServiceStore::byIds(const std::vector<std::string>& ids) const
{
    std::vector<const Stage*> stages;
    for (const std::string& id : ids) {
        if (const Stage* stage = find(id)) {
            stages.push_back(stage);
        }
    }
    return stages;
}

const std::map<std::string, player::Information>& StageServiceStore::builders() const
{
    // The totals are worked out once and reused until changed() drops them. Code that alters
    // stages or favorites must therefore call changed() before these totals are read again.
    if (_builders) {
        return *_builders;
    }
    // Counting favorites by stage first avoids searching every player's list again for each stage.
    std::map<std::string, int> favoriteCounts;
    for (const auto& [player, favorites] : _favorites) {
        for (const std::string& stageId : favorites) {
            ++favoriteCounts[stageId];
        }
    }
    std::map<std::string, player::Information>& builders = _builders.emplace();
    for (const Stage& stage : _stages) {
        const std::string& userId = stage.record.user.userId;
        // The entry is made at the user's first stage, with the id standing in for the name; later
        // stages find it and add to it.
        player::Information& user = builders.try_emplace(userId, userId, userId, "", 0, 0, 0).first->second;
        // The last stage in the vector decides the name and country. setAccount() writes to all of
        // a player's stages so that they agree.
        user.name = stage.record.user.name;
        user.countryCode = stage.record.user.countryCode;
        // Stage count and likes cover published stages only, while the favorites below are counted
        // for stages of any status.
        if (stage.record.status == stage::remote::PUBLISHED) {
            ++user.stageCount;
            user.totalLikeCount += stage.record.likeCount;
        }
        const auto favorited = favoriteCounts.find(stage.record.stageId);
        user.totalFavoriteCount += favorited != favoriteCounts.end() ? favorited->second : 0;
    }
    return builders;
}

// Someone without stages is described from their account, and without an account by the id as the
// name with zero counts. An unknown id is therefore never an error here.
player::Information StageServiceStore::builder(const std::string& userId) const
{
    const auto known = builders().find(userId);
    if (known != builders().end()) {
        return known->second;
    }
    player::Information user(userId, userId, "", 0, 0, 0);
    const auto account = _accounts.find(userId);
    if (account != _accounts.end()) {
        user.name = account->second.name;
        user.countryCode = account->second.countryCode;
    }
    return user;
}

bool StageServiceStore::isLikedLocked(const std::string& playerId, const std::string& stageId) const
{
    const auto found = _likes.find(playerId);
    return found != _likes.end() && found->second.count(stageId) != 0;
}

bool StageServiceStore::isFavoriteLocked(const std::string& playerId, const std::string& stageId) const
{
    const auto found = _favorites.find(playerId);
    return found != _favorites.end() &&
        std::find(found->second.begin(), found->second.end(), stageId) != found->second.end();
}

// A null stage is written as an empty object. Like and favorite are worked out for the asking
// player; an empty player id simply finds no entry under an id in use.
void StageServiceStore::writeStage(Writer& writer, const Stage* stage, const std::string& playerId,
                                   long long now) const
{
    writer.StartObject();
    if (stage != nullptr) {
        const stage::remote::Information& record = stage->record;
        writeStageMembers(writer, record, isLikedLocked(playerId, record.stageId),
                          isFavoriteLocked(playerId, record.stageId), elapsedSeconds(stage->publishedAt, now));
        writer.Key("structure");
        const std::string& quoted = quotedStructure(*stage);
        // The text already has its quotes and escapes, so it goes in raw; writing it as a string
        // would escape it a second time.
        writer.RawValue(quoted.data(), quoted.size(), rapidjson::kStringType);
        writer.Key("user");
        writeBuilder(writer, builder(record.user.userId));
    }
    writer.EndObject();
}

// Keeps the JSON-quoted form of each structure, keyed by its text, so a long structure is escaped
// once rather than in each answer. Stages with equal structures share an entry: the 16 seeded
// stages need just one. The reference must not be kept past changed(), which may clear the
// entries.
const std::string& StageServiceStore::quotedStructure(const Stage& stage) const
{
    // The entry is made empty and filled below only when it is new.
    const auto [quoted, added] = _quotedStructures.try_emplace(stage.record.structure);
    if (added) {
        rapidjson::StringBuffer buffer;
        Writer writer(buffer);
        writer.String(stage.record.structure.data(), static_cast<rapidjson::SizeType>(stage.record.structure.size()));
        quoted->second.assign(buffer.GetString(), buffer.GetSize());
    }
    return quoted->second;
}

std::string StageServiceStore::stageListJson(const char* key, const std::vector<const Stage*>& stages,
                                             const Parameters& parameters, long long now) const
{
    const std::string playerId = parameter(parameters, PLAYER_KEY);
    // Negative values count as 0, and a missing limit as INT_MAX, which means no limit.
    const long offset = std::max(0, number(parameters, "offset", 0));
    const long limit = std::max(0, number(parameters, "limit", INT_MAX));
    return objectText([&](Writer& writer) {
        writer.Key(key);
        writer.StartArray();
        // Subtracting the offset avoids the overflow that offset + limit could cause. With 25
        // stages, offset 20 and limit 10, the indexes 20 to 24 are written; an offset past the end
        // gives an empty array.
        for (long index = offset; index < static_cast<long>(stages.size()) && index - offset < limit; ++index) {
            writeStage(writer, stages[static_cast<std::size_t>(index)], playerId, now);
        }
        writer.EndArray();
    });
}

std::string StageServiceStore::areasJson(const std::vector<std::string>& keys,
                                         const std::vector<std::vector<const Stage*>>& areas,
                                         const std::string& playerId, long long now) const
{
    return objectText([&](Writer& writer) {
        for (std::size_t area = 0; area < keys.size() && area < areas.size(); ++area) {
            // Each area shows its first stage, so the order of the lists decides which one. An
            // area without stages has no key at all in the answer.
            if (!areas[area].empty()) {
                writer.Key(keys[area].c_str());
                writeStage(writer, areas[area].front(), playerId, now);
            }
        }
    });
}

WebService::Answer StageServiceStore::stages(const Parameters& parameters)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const long long answeredAt = now();
    // Zero or a missing term type asks for the newest stages; other values rank by likes within
    // their window.
    const int termType = number(parameters, "term_type", 0);
    if (termType != 0) {
        return stageListJson("stages", inHotArea(termType, answeredAt), parameters, answeredAt);
    }
    std::vector<const Stage*> newest = published();
    std::stable_sort(newest.begin(), newest.end(),
                     [](const Stage* a, const Stage* b) { return a->publishedAt > b->publishedAt; });
    return stageListJson("stages", newest, parameters, answeredAt);
}

WebService::Answer StageServiceStore::difficultyStages(const Parameters& parameters)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // A missing difficulty asks for 0, which is also what load() gives a stage whose entry holds
    // none.
    return stageListJson("stages", inLevelArea(number(parameters, "difficulty_type", 0)), parameters, now());
}

WebService::Answer StageServiceStore::selfStages(const Parameters& parameters)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const std::string playerId = parameter(parameters, PLAYER_KEY);
    if (playerId.empty()) {
        return NO_PLAYER;
    }
    std::vector<const Stage*> own;
    // The player's own list holds stages of any status, unlike the lists built from published().
    for (const Stage& stage : _stages) {
        if (stage.record.user.userId == playerId) {
            own.push_back(&stage);
        }
    }
    return stageListJson("stages", own, parameters, now());
}

WebService::Answer StageServiceStore::selfFavorites(const Parameters& parameters)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const std::string playerId = parameter(parameters, PLAYER_KEY);
    if (playerId.empty()) {
        return NO_PLAYER;
    }
    const auto favorites = _favorites.find(playerId);
    // A player without favorites gets an empty list rather than an error.
    return stageListJson(
        "stages", favorites != _favorites.end() ? byIds(favorites->second) : std::vector<const Stage*>(), parameters,
        now());
}

WebService::Answer StageServiceStore::userStages(const Parameters& parameters)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (!isPlainId(parameters, "user_id")) {
        return BAD_ID;
    }
    const std::string userId = parameter(parameters, "user_id");
    std::vector<const Stage*> builderStages;
    for (const Stage* stage : published()) {
        if (stage->record.user.userId == userId) {
            builderStages.push_back(stage);
        }
    }
    // This list is keyed "user_stages", unlike the "stages" of the other lists.
    return stageListJson("user_stages", builderStages, parameters, now());
}

WebService::Answer StageServiceStore::popularUsers(const Parameters& parameters)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const std::string playerId = parameter(parameters, PLAYER_KEY);
    const long long answeredAt = now();
    // Each builder once, by likes over all their stages, with their most liked stage.
    std::vector<std::pair<player::Information, const Stage*>> builders;
    // A builder enters the list at their first published stage, with totals from builder(). The
    // strict comparison keeps the earlier stage when two have equal likes: with counts 5, 9, 9 the
    // second is shown.
    for (const Stage* stage : published()) {
        const std::string& userId = stage->record.user.userId;
        const auto known = std::find_if(builders.begin(), builders.end(),
                                        [&userId](const auto& entry) { return entry.first.userId == userId; });
        if (known == builders.end()) {
            builders.emplace_back(builder(userId), stage);
        } else if (stage->record.likeCount > known->second->record.likeCount) {
            known->second = stage;
        }
    }
    std::stable_sort(builders.begin(), builders.end(),
                     [](const auto& a, const auto& b) { return a.first.totalLikeCount > b.first.totalLikeCount; });
    return objectText([&](Writer& writer) {
        writer.Key("users");
        writer.StartArray();
        for (const auto& [user, stage] : builders) {
            writer.StartObject();
            writer.Key("user");
            writeBuilder(writer, user);
            writer.Key("stage");
            writeStage(writer, stage, playerId, answeredAt);
            writer.EndObject();
        }
        writer.EndArray();
    });
}

WebService::Answer StageServiceStore::pickups(const Parameters& parameters)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const std::string playerId = parameter(parameters, PLAYER_KEY);
    const long long answeredAt = now();
    return objectText([&](Writer& writer) {
        writer.Key("pickup_stages");
        writer.StartArray();
        // A group whose stages are all gone is still listed, with an empty array.
        for (const auto& [name, ids] : _pickups) {
            writer.StartObject();
            writeString(writer, "localize_key", name);
            writer.Key("stages");
            writer.StartArray();
            for (const Stage* stage : byIds(ids)) {
                writeStage(writer, stage, playerId, answeredAt);
            }
            writer.EndArray();
            writer.EndObject();
        }
        writer.EndArray();
    });
}

WebService::Answer StageServiceStore::trendAreas(const Parameters& parameters)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const long long answeredAt = now();
    // The keys and the areas are matched by position, so the two lists must change together. The
    // windows overlap: a stage from today can lead all four areas.
    return areasJson({"one_day_trend_stage", "three_days_trend_stage", "one_week_trend_stage", "one_month_trend_stage"},
                     {inHotArea(4, answeredAt), inHotArea(3, answeredAt), inHotArea(2, answeredAt),
                      inHotArea(1, answeredAt)},
                     parameter(parameters, PLAYER_KEY), answeredAt);
}

WebService::Answer StageServiceStore::difficultyAreas(const Parameters& parameters)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Difficulty 1 is the hardest and 5 the easiest; keys and areas are matched by position.
    return areasJson({"maniac_stage", "very_hard_stage", "hard_stage", "normal_stage", "easy_stages"},
                     {inLevelArea(1), inLevelArea(2), inLevelArea(3), inLevelArea(4), inLevelArea(5)},
                     parameter(parameters, PLAYER_KEY), now());
}

WebService::Answer StageServiceStore::detail(const Parameters& parameters)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (!isPlainId(parameters, "stage_id")) {
        return BAD_ID;
    }
    const Stage* stage = find(parameter(parameters, "stage_id"));
    return objectText([&](Writer& writer) {
        // An unknown stage gives an empty object, not an error status.
        if (stage != nullptr) {
            writer.Key("stage");
            writeStage(writer, stage, parameter(parameters, PLAYER_KEY), now());
        }
    });
}

WebService::Answer StageServiceStore::userDetail(const Parameters& parameters)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (!isPlainId(parameters, "user_id")) {
        return BAD_ID;
    }
    const player::Information user = builder(parameter(parameters, "user_id"));
    return objectText([&](Writer& writer) {
        writer.Key("user");
        writeBuilder(writer, user);
    });
}

WebService::Answer StageServiceStore::save(const Parameters& parameters)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Creates a stage when no id is sent and otherwise replaces the structure and status of the
    // player's own stage. The checks come first, so a refusal leaves everything untouched.
    if (!isPlainId(parameters, "stage_id")) {
        return BAD_ID;
    }
    const std::string playerId = parameter(parameters, PLAYER_KEY);
    if (playerId.empty()) {
        return NO_PLAYER;
    }
    const std::string stageId = parameter(parameters, "stage_id");
    // A missing or unreadable status makes the stage private.
    const int status = number(parameters, "status", stage::remote::PRIVATE);
    std::string savedId;
    if (!stageId.empty()) {
        Stage* stage = find(stageId);
        // An unknown id gets the same refusal as a stage owned by another player.
        if (stage == nullptr || stage->record.user.userId != playerId) {
            return NOT_OWNER;
        }
        // True only when the stage becomes published, so saving an already published stage again
        // keeps its publication time. This must be worked out before the status is overwritten.
        const bool publishedNow = status == stage::remote::PUBLISHED && stage->record.status != status;
        stage->record.structure = parameter(parameters, "structure");
        stage->record.status = status;
        savedId = stageId;
        if (publishedNow) {
            stage->publishedAt = now();
            // The rotation shifts stages within the vector, so `stage` may point to a different
            // one from here on.
            leadTheNewest(stageId);
        }
    } else {
        const auto owned = std::count_if(_stages.begin(), _stages.end(), [&playerId](const Stage& stage) {
            return stage.record.user.userId == playerId;
        });
        // Stages of any status count towards the limit. With a limit of 10 and 10 owned, nothing
        // is added and the answer carries an empty "stage_id".
        if (owned < _stageCreationLimit) {
            Stage stage;
            stage.record.status = status;
            stage.record.structure = parameter(parameters, "structure");
            // A copy of the player's current name, country and totals. Answers take the totals
            // afresh from builder(), so the copied counts need no upkeep.
            stage.record.user = builder(playerId);
            savedId = addStageLocked(stage);
            if (status == stage::remote::PUBLISHED) {
                leadTheNewest(savedId);
            }
        }
    }
    changed();
    return objectText([&](Writer& writer) { writeString(writer, "stage_id", savedId); });
}

WebService::Answer StageServiceStore::remove(const Parameters& parameters)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (!isPlainId(parameters, "stage_id")) {
        return BAD_ID;
    }
    const std::string playerId = parameter(parameters, PLAYER_KEY);
    if (playerId.empty()) {
        return NO_PLAYER;
    }
    const std::string stageId = parameter(parameters, "stage_id");
    const Stage* stage = find(stageId);
    if (stage != nullptr && stage->record.user.userId != playerId) {
        return NOT_OWNER;
    }
    if (stage != nullptr) {
        // The distance from the start of the storage turns the pointer into an iterator.
        // Afterwards the pointer no longer stands for the removed stage, so the code below only
        // tests it for null.
        _stages.erase(_stages.begin() + (stage - _stages.data()));
        changed();
    }
    return objectText([&](Writer& writer) {
        writer.Key("result");
        // Deleting a stage that does not exist answers false rather than an error.
        writer.Bool(stage != nullptr);
    });
}

WebService::Answer StageServiceStore::like(const Parameters& parameters)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (!isPlainId(parameters, "stage_id")) {
        return BAD_ID;
    }
    const std::string playerId = parameter(parameters, PLAYER_KEY);
    if (playerId.empty()) {
        return NO_PLAYER;
    }
    Stage* stage = find(parameter(parameters, "stage_id"));
    // The answer's status is 0 for a new like, 1 when the player had already liked the stage and 2
    // when there is no such stage.
    int status = 2;
    if (stage != nullptr) {
        // A like is counted once.
        status = _likes[playerId].insert(stage->record.stageId).second ? 0 : 1;
        // Only a new entry in the player's set raises the count, which keeps repeated requests
        // from adding to it.
        stage->record.likeCount += status == 0 ? 1 : 0;
        changed();
    }
    return objectText([&](Writer& writer) { writeInt(writer, "status", status); });
}

WebService::Answer StageServiceStore::favoriteAdd(const Parameters& parameters)
{
    // Takes no lock here: changeFavorite() locks, and locking the mutex twice in one thread would
    // not work.
    return changeFavorite(parameters, true);
}

WebService::Answer StageServiceStore::favoriteDelete(const Parameters& parameters)
{
    return changeFavorite(parameters, false);
}

WebService::Answer StageServiceStore::changeFavorite(const Parameters& parameters, bool favorite)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (!isPlainId(parameters, "stage_id")) {
        return BAD_ID;
    }
    const std::string playerId = parameter(parameters, PLAYER_KEY);
    if (playerId.empty()) {
        return NO_PLAYER;
    }
    const std::string stageId = parameter(parameters, "stage_id");
    // Status 2 means there is no such stage. Adding a stage twice or removing one that was not a
    // favorite still answers 0.
    int status = 2;
    if (find(stageId) != nullptr) {
        std::vector<std::string>& favorites = _favorites[playerId];
        // Removing before adding keeps each id once and puts a stage that is added again last.
        favorites.erase(std::remove(favorites.begin(), favorites.end(), stageId), favorites.end());
        if (favorite) {
            favorites.push_back(stageId);
        }
        status = 0;
        changed();
    }
    return objectText([&](Writer& writer) { writeInt(writer, "status", status); });
}

void StageServiceStore::seedSamples()
{
    std::lock_guard<std::mutex> lock(_mutex);
    // A store that already holds stages, such as one just loaded, is left alone.
    if (!_stages.empty()) {
        return;
    }
    // The two balls over a floor.
    const std::string structure = R"([{"type":12,"position":[300,500]},{"type":13,"position":[830,500]},)"
                                  R"({"type":0,"position":[568,200],"size":[700,40],"rotation":0}])";
    const char* builders[] = {"sample-builder-1", "sample-builder-2", "sample-builder-3"};
    std::vector<std::string> ids;
    for (int index = 0; index < 15; ++index) {
        Stage stage;
        // Ages grow by 2/3 of a day, or 57600 seconds, so the trend windows differ: two stages
        // fall within one day, five within three days, eleven within a week and all fifteen within
        // thirty days. Multiplying before dividing keeps the steps exact. The three builders get
        // five stages each.
        stage.record = stage::remote::Information(
            "", stage::remote::PUBLISHED, 15 - index, false, false, index * 2 * DAY_SECONDS / 3, index * 3,
            index * 5 + 1, structure, player::Information(builders[index % 3], builders[index % 3], "JP", 0, 0, 0));
        // Runs through 1 to 5 in turn, so each area of difficultyAreas() has three stages.
        stage.difficulty = index % 5 + 1;
        ids.push_back(addStageLocked(stage));
    }
    // A private stage of the local player gives selfStages() something to show that published()
    // leaves out.
    Stage own;
    own.record = stage::remote::Information("", stage::remote::PRIVATE, 0, false, false, 0, 0, 0, structure,
                                            player::Information("local-player", "local-player", "JP", 0, 0, 0));
    addStageLocked(own);
    _pickups.emplace_back("STAGE_SELECT_FOLDER_NAME_PICKUP", std::vector<std::string>(ids.begin(), ids.begin() + 6));
    _favorites["local-player"] = {ids[1], ids[4]};
    // One call after all the additions, so the file is written once.
    changed();
}

StageServiceStore::Account StageServiceStore::account(const std::string& playerId) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const auto found = _accounts.find(playerId);
    // An unknown player gives an empty account, which ProfileRoutes takes as the sign of a new
    // one.
    return found != _accounts.end() ? found->second : Account();
}

void StageServiceStore::setAccount(const std::string& playerId, const Account& account)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _accounts[playerId] = account;
    // Each stage carries a copy of its builder's name and country, and builders() reads those, so
    // they must follow the account.
    for (Stage& stage : _stages) {
        if (stage.record.user.userId == playerId) {
            stage.record.user.name = account.name;
            stage.record.user.countryCode = account.countryCode;
        }
    }
    changed();
}

// Zero stands for not yet set. The first call stores its time and later calls ignore theirs: 1000
// and then 5000 both return 1000.
long long StageServiceStore::festivalBegin(long long now)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (_festivalBegin == 0) {
        _festivalBegin = now;
        changed();
    }
    return _festivalBegin;
}

void StageServiceStore::load()
{
    // A missing file is a first start and leaves the store empty.
    if (!std::filesystem::exists(_file)) {
        return;
    }
    std::ifstream in(_file, std::ios::binary);
    if (!in) {
        // An unreadable file stops the start instead of counting as empty, since the next change
        // would overwrite it.
        throw std::runtime_error("cannot read the store " + _file);
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rapidjson::Document json;
    // The iterative parser does not recurse, so deeply nested text cannot use up the call stack.
    json.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    const rapidjson::Value& stages = JsonUtils::getArray(json, "stages");
    // The tests run from left to right, so the entries are looked at only once "stages" is known
    // to be an array. A single entry that is no object makes the whole file count as damaged.
    const bool holdsStages = !json.HasParseError() && json.IsObject() && stages.IsArray() &&
        std::all_of(stages.Begin(), stages.End(), [](const rapidjson::Value& entry) { return entry.IsObject(); });
    if (!holdsStages) {
        setAside();
        return;
    }
    // The counter starts at 1 at the lowest, whatever the file says.
    _nextId = std::max(1, JsonUtils::getIntValue(json, "next_id", 1));
    _stageCreationLimit = JsonUtils::getIntValue(json, "stage_creation_limit", _stageCreationLimit);
    // A file from before publication times were kept gives each stage its time once.
    const long long loadedAt = now();
    bool timesWorkedOut = false;
    for (const rapidjson::Value& entry : stages.GetArray()) {
        Stage stage {StageObjectReader::readStage(entry), JsonUtils::getIntValue(entry, "difficulty", 0)};
        const bool timeKept = JsonUtils::isInt64(entry, PUBLISHED_AT_KEY);
        // A kept time wins over the elapsed seconds, which store() also writes. Without one, an
        // age of 300 seconds loaded at time 1000 gives 700.
        stage.publishedAt = timeKept ? JsonUtils::getInt64Value(entry, PUBLISHED_AT_KEY, 0)
                                     : loadedAt - stage.record.publishElapsedSeconds;
        stage.record.publishElapsedSeconds = 0;
        timesWorkedOut = timesWorkedOut || !timeKept;
        _stages.push_back(stage);
    }
    auto readIds = [](const rapidjson::Value& array) {
        std::vector<std::string> ids;
        // Something that is not an array reads as no ids.
        for (rapidjson::SizeType index = 0; array.IsArray() && index < array.Size(); ++index) {
            ids.push_back(JsonUtils::getStringValue(array, index, ""));
        }
        return ids;
    };
    const rapidjson::Value& pickups = JsonUtils::getArray(json, "pickups");
    for (rapidjson::SizeType index = 0; pickups.IsArray() && index < pickups.Size(); ++index) {
        const rapidjson::Value& group = JsonUtils::getObject(pickups, index);
        _pickups.emplace_back(JsonUtils::getStringValue(group, "localize_key", ""),
                              readIds(JsonUtils::getArray(group, "stage_ids")));
    }
    // A member that is missing or no object holds no entries.
    auto forEachMember = [&json](const char* key, const auto& read) {
        const rapidjson::Value& object = JsonUtils::getObject(json, key);
        if (!object.IsObject()) {
            return;
        }
        for (const auto& member : object.GetObject()) {
            read(member.name.GetString(), member.value);
        }
    };
    forEachMember("favorites",
                  [&](const char* player, const rapidjson::Value& ids) { _favorites[player] = readIds(ids); });
    forEachMember("accounts", [&](const char* player, const rapidjson::Value& account) {
        _accounts[player] = {JsonUtils::getStringValue(account, "name", ""),
                             JsonUtils::getStringValue(account, "country_code", "")};
    });
    // A negative time becomes 0, which festivalBegin() takes as not yet set.
    _festivalBegin = std::max<long long>(0, JsonUtils::getInt64Value(json, "festival_begin", 0));
    forEachMember("likes", [&](const char* player, const rapidjson::Value& array) {
        const std::vector<std::string> ids = readIds(array);
        // The set drops ids that are repeated in the file.
        _likes[player] = std::set<std::string>(ids.begin(), ids.end());
    });
    if (timesWorkedOut) {
        // Writes the times just worked out. Otherwise each start would subtract the same age from
        // a later clock and the stages would never grow older.
        store();
    }
}

void StageServiceStore::setAside()
{
    std::string sideName = _file + ".damaged";
    // Earlier damaged files are kept: the names tried are ".damaged", ".damaged-2", ".damaged-3"
    // and so on until one is free.
    for (int number = 2; std::filesystem::exists(sideName); ++number) {
        sideName = _file + ".damaged-" + std::to_string(number);
    }
    std::error_code error;
    std::filesystem::rename(_file, sideName, error);
    if (error) {
        // Going on with the damaged file in place would let the next store() overwrite it, so the
        // start fails instead.
        throw std::runtime_error("the store " + _file + " is damaged and cannot be set aside: " + error.message());
    }
    _notice = "the store " + _file + " was damaged: kept as " + sideName + ", starting from an empty store";
}

// To be called with the mutex held, after the data has been altered. The version rises before the
// file is written, so kept answers go out of date even if the writing throws.
void StageServiceStore::changed()
{
    ++_version;
    // The totals depend on stages and favorites, so they are worked out anew at the next need.
    _builders.reset();
    // More than one a stage only when structures were replaced or removed.
    if (_quotedStructures.size() > _stages.size()) {
        _quotedStructures.clear();
    }
    store();
}

// Writes the whole store each time, so the cost of a change grows with everything held. The member
// names must match those load() reads.
void StageServiceStore::store() const
{
    if (_file.empty()) {
        return;
    }
    auto writeIds = [](Writer& writer, const auto& ids) {
        writer.StartArray();
        for (const std::string& id : ids) {
            writer.String(id.data(), static_cast<rapidjson::SizeType>(id.size()));
        }
        writer.EndArray();
    };
    // Takes both the favorites, which are lists in the player's order, and the likes, which are
    // sets.
    auto writeIdsByPlayer = [&writeIds](Writer& writer, const char* key, const auto& idsByPlayer) {
        writer.Key(key);
        writer.StartObject();
        for (const auto& [player, ids] : idsByPlayer) {
            writer.Key(player.c_str());
            writeIds(writer, ids);
        }
        writer.EndObject();
    };
    const long long storedAt = now();
    const std::string text = objectText([&](Writer& writer) {
        writeInt(writer, "next_id", _nextId);
        writeInt(writer, "stage_creation_limit", _stageCreationLimit);
        writer.Key("stages");
        writer.StartArray();
        for (const Stage& stage : _stages) {
            writer.StartObject();
            // Like and favorite belong to an asking player; addStageLocked() clears them, and the
            // players' choices are written in their own members below.
            writeStageMembers(writer, stage.record, stage.record.like, stage.record.favorite,
                              elapsedSeconds(stage.publishedAt, storedAt));
            writer.Key(PUBLISHED_AT_KEY);
            // This is the time load() uses; the elapsed seconds beside it matter only when it is
            // absent.
            writer.Int64(stage.publishedAt);
            writeString(writer, "structure", stage.record.structure);
            writer.Key("user");
            writeBuilder(writer, stage.record.user);
            writeInt(writer, "difficulty", stage.difficulty);
            writer.EndObject();
        }
        writer.EndArray();
        writer.Key("pickups");
        writer.StartArray();
        for (const auto& [name, ids] : _pickups) {
            writer.StartObject();
            writeString(writer, "localize_key", name);
            writer.Key("stage_ids");
            writeIds(writer, ids);
            writer.EndObject();
        }
        writer.EndArray();
        writeIdsByPlayer(writer, "favorites", _favorites);
        writeIdsByPlayer(writer, "likes", _likes);
        writer.Key("accounts");
        writer.StartObject();
        for (const auto& [player, account] : _accounts) {
            writer.Key(player.c_str());
            writer.StartObject();
            writeString(writer, "name", account.name);
            writeString(writer, "country_code", account.countryCode);
            writer.EndObject();
        }
        writer.EndObject();
        // Left out until a festival has begun, and load() reads a missing value as 0.
        if (_festivalBegin != 0) {
            writer.Key("festival_begin");
            writer.Int64(_festivalBegin);
        }
    });
    if (!platform::FileUtils::getInstance()->writeStringToFile(text, _file)) {
        // The change is already in memory when this throws, so memory and file differ until a
        // later write succeeds.
        throw std::runtime_error("cannot write the store " + _file);
    }
}

} // namespace game_service
