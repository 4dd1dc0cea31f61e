/*
 * Keeps the user-made stages fetched from the web service, in three stores: flat lists by folder,
 * lists by area for the area folders, and named groups for PICKUP. A request takes the folder's
 * search offset and area as they stand when it is sent; its answer fills the store first and then
 * calls back, so the callback can read the new stages. Fetching does not move the offset: the
 * caller does so with setNextRemoteSearchOffset before asking for the next page. The record
 * lookups return pointers into the stored vectors, which hold until that list is next added to,
 * shortened or cleared.
 */
#include "craft/service/StageCraftManager.h"

#include "core/web/ServiceFailureResponse.h"
#include "craft/service/CraftChallengeType.h"
#include "craft/service/CraftHotAreaType.h"
#include "craft/service/CraftService.h"
#include "craft/service/CraftTermType.h"
#include "craft/service/api/ServiceCraftDifficultyAreasRequest.h"
#include "craft/service/api/ServiceCraftDifficultyAreasResponse.h"
#include "craft/service/api/ServiceCraftStageDifficultyStagesRequest.h"
#include "craft/service/api/ServiceCraftStageDifficultyStagesResponse.h"
#include "craft/service/api/ServiceCraftStagePickupsRequest.h"
#include "craft/service/api/ServiceCraftStagePickupsResponse.h"
#include "craft/service/api/ServiceCraftStageSaveRequest.h"
#include "craft/service/api/ServiceCraftStageSaveResponse.h"
#include "craft/service/api/ServiceCraftStageSelfFavoritesRequest.h"
#include "craft/service/api/ServiceCraftStageSelfFavoritesResponse.h"
#include "craft/service/api/ServiceCraftStageSelfStagesRequest.h"
#include "craft/service/api/ServiceCraftStageSelfStagesResponse.h"
#include "craft/service/api/ServiceCraftStageStagesRequest.h"
#include "craft/service/api/ServiceCraftStageStagesResponse.h"
#include "craft/service/api/ServiceCraftStageUserStagesRequest.h"
#include "craft/service/api/ServiceCraftStageUserStagesResponse.h"
#include "craft/service/api/ServiceCraftTrendAreasRequest.h"
#include "craft/service/api/ServiceCraftTrendAreasResponse.h"
#include "craft/service/api/ServiceCraftUserPopularLikeRequest.h"
#include "craft/service/api/ServiceCraftUserPopularLikeResponse.h"
#include "game/scene/StageData.h"
#include "player/data/UserDataManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int HOT_AREA_SORT = 1;
constexpr int OWN_STAGES_SORT = 3;
constexpr int LEVEL_AREA_SORT = 4;
// Stages per pickup page, which is also one cell. getPickupStages and idxToPickupAreaAndPage have
// to be called with the same wide flag, or the page of one does not fit the other.
constexpr int PICKUP_WIDE_PAGE = 12;
constexpr int PICKUP_PAGE = 6;

// The area of each key of the trend-areas and difficulty-areas answers.
const std::map<std::string, int> HOTAREA_TYPE_BY_KEY = {{"one_day_trend_stage", craft::hotarea::ONE_DAY},
                                                        {"three_days_trend_stage", craft::hotarea::THREE_DAYS},
                                                        {"one_week_trend_stage", craft::hotarea::ONE_WEEK},
                                                        {"one_month_trend_stage", craft::hotarea::ONE_MONTH}};
const std::map<std::string, int> CHALLENGE_TYPE_BY_KEY = {{"maniac_stage", craft::challenge::MANIAC},
                                                          {"very_hard_stage", craft::challenge::VERY_HARD},
                                                          {"hard_stage", craft::challenge::HARD},
                                                          {"normal_stage", craft::challenge::NORMAL},
                                                          {"easy_stages", craft::challenge::EASY}};
// The term type that a hot area's stage request sends.
const std::map<int, craft::term::Type> TERM_BY_HOTAREA = {{craft::hotarea::ONE_DAY, craft::term::ONE_DAY},
                                                          {craft::hotarea::THREE_DAYS, craft::term::THREE_DAYS},
                                                          {craft::hotarea::ONE_WEEK, craft::term::ONE_WEEK},
                                                          {craft::hotarea::ONE_MONTH, craft::term::ONE_MONTH}};

// The slot is a local static, so it is built on first use and does not depend on the order in
// which other statics are set up.
std::unique_ptr<StageCraftManager>& instanceSlot()
{
    static std::unique_ptr<StageCraftManager> instance;
    return instance;
}

void report(const StageCraftManager::Callback& callback, craft::ValidationResult result)
{
    if (callback) {
        callback(result);
    }
}

// Sends one request through its service call: the answer fills the catalogue, then the
// callback hears SUCCESS; a failure leaves the catalogue and reports FAILURE.
template <typename Request, typename Response>
void fetch(void (*call)(Request*, CraftService::Callback<Response>, CraftService::FailureCallback), Request* request,
           std::function<void(StageCraftManager&, const Response&)> fill, StageCraftManager::Callback callback)
{
    call(
        request,
        [fill, callback](Response* response) {
            // The instance is looked up when the answer arrives, not captured at sending. If
            // destroyInstance ran in between, the answer fills a new catalogue instead of reaching
            // through a dangling pointer.
            fill(*StageCraftManager::getInstance(), *response);
            report(callback, craft::SUCCESS);
        },
        [callback](zf::core::ServiceFailureResponse*) { report(callback, craft::FAILURE); });
}

// The hot or level folder from its areas answer: emptied, then one stage per area.
template <typename Request, typename Response>
void fetchAreas(void (*call)(Request*, CraftService::Callback<Response>, CraftService::FailureCallback),
                Request* request, Folder::Type folder, const std::map<std::string, int>& areaByKey,
                AreaStagesResponse::AreaMap (Response::*areasOf)() const, StageCraftManager::Callback callback)
{
    // The key map is captured by reference and read when the answer comes, long after this call
    // has returned. It therefore has to outlive the request, as the two constant maps above do; a
    // local map would not.
    fetch<Request, Response>(
        call, request,
        [folder, &areaByKey, areasOf](StageCraftManager& catalogue, const Response& response) {
            catalogue.clear(folder);
            for (const auto& [key, stage] : (response.*areasOf)()) {
                const auto area = areaByKey.find(key);
                // A key that the map does not list is skipped, and its stage is not stored.
                if (area != areaByKey.end()) {
                    catalogue.addStageWithAreaIndex(stage, folder, area->second);
                }
            }
        },
        std::move(callback));
}

// The number of cells that hold `count` stages, `perCell` to a cell.
int cellCount(std::size_t count, int perCell)
{
    // Rounds up, so a partly filled cell counts as one: 13 stages at 6 per cell give 3, 12 give 2,
    // and none give 0.
    return static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perCell)));
}

StageCraftManager::StageList slice(const StageCraftManager::StageList& stages, long first, long count)
{
    // Past this check first lies inside the list, so the iterators below stay in range and only
    // the end needs cutting. With 15 stages, first 12 and count 6, last is min(18, 15) = 15 and
    // three stages are returned.
    if (first < 0 || count <= 0 || first >= static_cast<long>(stages.size())) {
        return {};
    }
    const long last = std::min(first + count, static_cast<long>(stages.size()));
    return StageCraftManager::StageList(stages.begin() + first, stages.begin() + last);
}

// Looks a key up without inserting it, which operator[] would do, so const getters can use it.
template <typename Map>
int valueOr(const Map& map, typename Map::key_type key, int fallback)
{
    const auto found = map.find(key);
    return found != map.end() ? found->second : fallback;
}

} // namespace

StageCraftManager* StageCraftManager::getInstance()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance.reset(new StageCraftManager());
    }
    return instance.get();
}

// Drops all stages, offsets and areas, along with every pointer handed out. The next getInstance
// call starts again with an empty catalogue.
void StageCraftManager::destroyInstance()
{
    instanceSlot().reset();
}

StageCraftManager::StageCraftManager()
{
    // Counts through the enum values, so the folders from BASIC to MYSTAGE have to stay
    // consecutive. A folder outside that range reads the same defaults, because the getters fall
    // back to area 1 and offset 0.
    for (int folder = Folder::BASIC; folder <= Folder::MYSTAGE; ++folder) {
        _currentAreaIdx[static_cast<Folder::Type>(folder)] = 1;
        _remoteSearchOffset[static_cast<Folder::Type>(folder)] = 0;
    }
}

void StageCraftManager::getRemoteStages(Folder::Type folder, Callback callback)
{
    switch (folder) {
    case Folder::PICKUP:
        fetchPickups(std::move(callback));
        return;
    case Folder::HOT:
        fetchTrendAreas(std::move(callback));
        return;
    case Folder::LEVEL:
        fetchDifficultyAreas(std::move(callback));
        return;
    case Folder::BUILDER:
    case Folder::NEW:
    case Folder::FAVORITE:
    case Folder::MYSTAGE:
        fetchList(folder, std::move(callback));
        return;
    default:
        // Other folders have no request here: nothing is sent and the callback is not called.
        return;
    }
}

void StageCraftManager::fetchPickups(Callback callback)
{
    fetch<ServiceCraftStagePickupsRequest, ServiceCraftStagePickupsResponse>(
        &CraftService::findStagePickups, ServiceCraftStagePickupsRequest::create(),
        [](StageCraftManager& catalogue, const ServiceCraftStagePickupsResponse& response) {
            catalogue.clear(Folder::PICKUP);
            // The names are stored apart from the stages because their order decides the order of
            // the cells and of the joined list in getStages.
            for (const std::string& name : response.getPickupGroups()) {
                catalogue.addPickupGroup(name);
            }
            for (const auto& [name, stages] : response.getPickups()) {
                catalogue.addPickup(name, stages);
            }
        },
        std::move(callback));
}

// The answer holds one stage for each area, enough for an overview of the folder. The longer list
// of a single area comes from getRemoteStagesAtArea, which at offset 0 replaces that one stage.
void StageCraftManager::fetchTrendAreas(Callback callback)
{
    fetchAreas<ServiceCraftTrendAreasRequest, ServiceCraftTrendAreasResponse>(
        &CraftService::findTrendAreas, ServiceCraftTrendAreasRequest::create(), Folder::HOT, HOTAREA_TYPE_BY_KEY,
        &ServiceCraftTrendAreasResponse::getStagesInformation, std::move(callback));
}

void StageCraftManager::fetchDifficultyAreas(Callback callback)
{
    fetchAreas<ServiceCraftDifficultyAreasRequest, ServiceCraftDifficultyAreasResponse>(
        &CraftService::findDifficultyAreas, ServiceCraftDifficultyAreasRequest::create(), Folder::LEVEL,
        CHALLENGE_TYPE_BY_KEY, &ServiceCraftDifficultyAreasResponse::getRemoteInformations, std::move(callback));
}

void StageCraftManager::fetchList(Folder::Type folder, Callback callback)
{
    // Read once at sending: moving the offset while the request is under way does not change
    // whether its answer replaces the list or is appended.
    const int offset = getRemoteSearchOffset(folder);
    // The favourites are replaced whatever the offset; the other lists only from offset 0.
    const bool empties = offset == 0 || folder == Folder::FAVORITE;
    // Takes the common base type, so one lambda serves the four requests below; their response
    // classes have to derive from StageListResponse.
    auto fillFrom = [folder, empties](StageCraftManager& catalogue, const StageListResponse& response) {
        catalogue.fillFolder(folder, empties, response.getRemoteInformations());
    };
    switch (folder) {
    // This request carries no offset, yet the offset still decides whether its answer replaces the
    // list.
    case Folder::BUILDER:
        fetch<ServiceCraftUserPopularLikeRequest, ServiceCraftUserPopularLikeResponse>(
            &CraftService::findPopularUsers, ServiceCraftUserPopularLikeRequest::create(), fillFrom,
            std::move(callback));
        return;
    case Folder::NEW:
        fetch<ServiceCraftStageStagesRequest, ServiceCraftStageStagesResponse>(
            &CraftService::findStages,
            ServiceCraftStageStagesRequest::create(craft::term::ALL, 0, offset, SEARCH_LIMIT), fillFrom,
            std::move(callback));
        return;
    case Folder::FAVORITE:
        fetch<ServiceCraftStageSelfFavoritesRequest, ServiceCraftStageSelfFavoritesResponse>(
            &CraftService::findSelfFavorites,
            ServiceCraftStageSelfFavoritesRequest::create(craft::term::ALL, 0, offset, SEARCH_LIMIT), fillFrom,
            std::move(callback));
        return;
    // Reached for MYSTAGE, the one remaining folder that getRemoteStages passes on. Its page is as
    // long as the player's stage creation limit instead of SEARCH_LIMIT.
    default:
        fetch<ServiceCraftStageSelfStagesRequest, ServiceCraftStageSelfStagesResponse>(
            &CraftService::findSelfStages,
            ServiceCraftStageSelfStagesRequest::create(craft::term::ALL, OWN_STAGES_SORT, offset,
                                                       UserDataManager::getInstance()->getStageCreationLimit()),
            fillFrom, std::move(callback));
        return;
    }
}

// Fetches a page of the folder's current area. The area is captured at sending, so an answer that
// arrives after the player has moved on still lands in the area it was asked for. The offset is
// one per folder and shared by its areas: if it is above 0 after a change of area, the answer is
// appended and not put in place of the old list. Folders other than HOT and LEVEL send nothing and
// get no callback.
void StageCraftManager::getRemoteStagesAtArea(Folder::Type folder, Callback callback)
{
    const int area = getCurrentAreaIdx(folder);
    const int offset = getRemoteSearchOffset(folder);
    auto fillFrom = [folder, area, offset](StageCraftManager& catalogue, const StageListResponse& response) {
        catalogue.fillArea(folder, area, offset == 0, response.getRemoteInformations());
    };
    if (folder == Folder::HOT) {
        // An area without a time window of its own asks for all terms.
        const int term = valueOr(TERM_BY_HOTAREA, area, craft::term::ALL);
        fetch<ServiceCraftStageStagesRequest, ServiceCraftStageStagesResponse>(
            &CraftService::findStages,
            ServiceCraftStageStagesRequest::create(term, HOT_AREA_SORT, offset, SEARCH_LIMIT), fillFrom,
            std::move(callback));
    } else if (folder == Folder::LEVEL) {
        fetch<ServiceCraftStageDifficultyStagesRequest, ServiceCraftStageDifficultyStagesResponse>(
            &CraftService::findDifficultyStages,
            ServiceCraftStageDifficultyStagesRequest::create(area, craft::term::ALL, LEVEL_AREA_SORT, offset,
                                                             SEARCH_LIMIT),
            fillFrom, std::move(callback));
    }
}

// The offset comes from the caller here, not from the offsets kept by folder.
void StageCraftManager::getRemoteUserStages(const std::string& userId, Callback callback, int offset)
{
    if (offset == 0) {
        // Emptied before sending, not on the answer as in the other fetches, so the previous
        // builder's stages are gone while the request runs. A failed first page therefore leaves
        // the folder empty.
        clear(Folder::ONE_BUILDER);
    }
    fetch<ServiceCraftStageUserStagesRequest, ServiceCraftStageUserStagesResponse>(
        &CraftService::findUserStages,
        ServiceCraftStageUserStagesRequest::create(userId, craft::term::ALL, 0, offset, SEARCH_LIMIT),
        [](StageCraftManager& catalogue, const ServiceCraftStageUserStagesResponse& response) {
            // Appends at any offset, since the first page was already cleared for above.
            catalogue.fillFolder(Folder::ONE_BUILDER, false, response.getRemoteInformations());
        },
        std::move(callback));
}

// Leaves the catalogue as it is; the callback decides what to do with the saved stage. SUCCESS
// means that an answer came, and its content is for the callback to read. On FAILURE the response
// pointer is null.
void StageCraftManager::saveRemoteData(const std::string& structure, stage::remote::Status status,
                                       const std::string& stageId, SaveCallback callback)
{
    CraftService::postStageSave(
        ServiceCraftStageSaveRequest::create(structure, status, stageId),
        [callback](ServiceCraftStageSaveResponse* response) {
            if (callback) {
                callback(craft::SUCCESS, response);
            }
        },
        [callback](zf::core::ServiceFailureResponse*) {
            if (callback) {
                callback(craft::FAILURE, nullptr);
            }
        });
}

void StageCraftManager::fillFolder(Folder::Type folder, bool empties, const StageList& stages)
{
    if (empties) {
        clear(folder);
    }
    // Nothing looks for duplicates: the same page appended twice is stored twice.
    for (const stage::remote::Information& stage : stages) {
        addStage(stage, folder);
    }
}

void StageCraftManager::fillArea(Folder::Type folder, int area, bool empties, const StageList& stages)
{
    if (empties) {
        clearWithAreaId(folder, area);
    }
    for (const stage::remote::Information& stage : stages) {
        addStageWithAreaIndex(stage, folder, area);
    }
}

// Null means that the folder has no list at all, which differs from an empty list:
// isAdditionalReading answers false for the first but can answer true for the second at offset 0.
const StageCraftManager::StageList* StageCraftManager::findFolderList(Folder::Type folder) const
{
    const auto found = _folderStages.find(folder);
    return found != _folderStages.end() ? &found->second : nullptr;
}

const std::map<int, StageCraftManager::StageList>* StageCraftManager::findAreas(Folder::Type folder) const
{
    const auto found = _areaStages.find(folder);
    return found != _areaStages.end() ? &found->second : nullptr;
}

// Returns a copy, so changes to it do not reach the catalogue. PICKUP has no flat list and is
// joined from its groups in name-list order; stages held by area are not gathered here.
StageCraftManager::StageList StageCraftManager::getStages(Folder::Type folder) const
{
    if (folder == Folder::PICKUP) {
        StageList all;
        for (const std::string& name : _pickupAreaNames) {
            const StageList& stages = getPickupStages(name);
            all.insert(all.end(), stages.begin(), stages.end());
        }
        return all;
    }
    const StageList* stages = findFolderList(folder);
    return stages != nullptr ? *stages : StageList();
}

// Pages count from 1 here, unlike the pickup pages, which count from 0. With ten stages a page,
// page 2 starts at position 10. A page past the end is empty.
StageCraftManager::StageList StageCraftManager::getStages(int page, Folder::Type folder) const
{
    const StageList* stages = findFolderList(folder);
    if (stages == nullptr || page <= 0) {
        return {};
    }
    return slice(*stages, static_cast<long>(page - 1) * _stagePerPage, _stagePerPage);
}

// Counts the flat list, so stages held in pickup groups or by area are not included.
int StageCraftManager::getStageNum(Folder::Type folder) const
{
    const StageList* stages = findFolderList(folder);
    return stages != nullptr ? static_cast<int>(stages->size()) : 0;
}

// What a cell is depends on the folder: a pickup group, an area, or a block of up to
// AREA_STAGE_COUNT stages. Areas that clear has emptied still count, because their keys stay in
// the map.
int StageCraftManager::getAreaCellNum(Folder::Type folder) const
{
    if (folder == Folder::PICKUP) {
        return getPickupAreaNum();
    }
    if (isAreaFolder(folder)) {
        const auto* areas = findAreas(folder);
        return areas != nullptr ? static_cast<int>(areas->size()) : 0;
    }
    return cellCount(getStages(folder).size(), AREA_STAGE_COUNT);
}

int StageCraftManager::getCurrentAreaIdx(Folder::Type folder) const
{
    return valueOr(_currentAreaIdx, folder, 1);
}

// A folder without areas gives an empty list, but a missing or empty area gives one default
// record. Its empty stage id tells it from a real stage, so the size of the result is not a count
// of stages.
StageCraftManager::StageList StageCraftManager::getStagesFromAreaIndex(Folder::Type folder, int area) const
{
    if (!isAreaFolder(folder)) {
        return {};
    }
    const auto* areas = findAreas(folder);
    if (areas != nullptr) {
        const auto found = areas->find(area);
        if (found != areas->end() && !found->second.empty()) {
            return found->second;
        }
    }
    // An empty area still shows one card.
    return StageList(1);
}

void StageCraftManager::addPickupGroup(const std::string& name)
{
    // An empty name is refused because idxToPickupAreaAndPage and getPickupAreaName return one to
    // say that there is no such group.
    if (!name.empty()) {
        _pickupAreaNames.push_back(name);
    }
}

void StageCraftManager::addPickup(const std::string& name, const StageList& stages)
{
    if (!name.empty()) {
        _pickupStages[name] = stages;
    }
}

// An unknown name gives the position one past the last group, not -1. getPickupAreaName answers
// that position with an empty name.
int StageCraftManager::getPickupAreaNo(const std::string& name) const
{
    const auto found = std::find(_pickupAreaNames.begin(), _pickupAreaNames.end(), name);
    return static_cast<int>(found - _pickupAreaNames.begin());
}

std::string StageCraftManager::getPickupAreaName(int position) const
{
    if (position < 0 || position >= getPickupAreaNum()) {
        return std::string();
    }
    return _pickupAreaNames[static_cast<std::size_t>(position)];
}

// Returns a reference into the catalogue, or to a shared empty list for an unknown name. Copy it
// if it has to survive a clear of PICKUP or a new addPickup for the same name.
const StageCraftManager::StageList& StageCraftManager::getPickupStages(const std::string& name) const
{
    static const StageList none;
    const auto found = _pickupStages.find(name);
    return found != _pickupStages.end() ? found->second : none;
}

// Pages count from 0, as idxToPickupAreaAndPage returns them: page 1 starts at stage 12 when wide
// and at stage 6 otherwise.
StageCraftManager::StageList StageCraftManager::getPickupStages(const std::string& name, int page, bool wide) const
{
    const int perPage = wide ? PICKUP_WIDE_PAGE : PICKUP_PAGE;
    return slice(getPickupStages(name), static_cast<long>(page) * perPage, perPage);
}

// Finds the group and page behind a cell by walking the groups and adding up their cells. Take
// groups of 13 and 5 stages, not wide: the first fills cells 0 to 2, the second cell 3. Cell 2 is
// then page 2 of the first group, and cell 3 is page 0 of the second. A group without stages takes
// up no cell and is passed over. A cell outside all groups gives an empty name and page 0.
std::pair<std::string, int> StageCraftManager::idxToPickupAreaAndPage(int cell, bool wide) const
{
    const int perCell = wide ? PICKUP_WIDE_PAGE : PICKUP_PAGE;
    int cellsBefore = 0;
    for (const std::string& name : _pickupAreaNames) {
        const int cells = cellCount(getPickupStages(name).size(), perCell);
        if (cell >= cellsBefore && cell < cellsBefore + cells) {
            return {name, cell - cellsBefore};
        }
        cellsBefore += cells;
    }
    return {std::string(), 0};
}

// Moves on by a whole page even if the last answer was shorter; isAdditionalReading relies on that
// to notice the end.
void StageCraftManager::setNextRemoteSearchOffset(Folder::Type folder)
{
    _remoteSearchOffset[folder] = getRemoteSearchOffset(folder) + SEARCH_LIMIT;
}

// For when one stage has left the list and those behind it move up: with the offset at 20, the
// next stage now stands at 19 and would be skipped. The offset stops at 0, the first page.
void StageCraftManager::decrementOffset(Folder::Type folder)
{
    _remoteSearchOffset[folder] = std::max(0, getRemoteSearchOffset(folder) - 1);
}

int StageCraftManager::getRemoteSearchOffset(Folder::Type folder) const
{
    return valueOr(_remoteSearchOffset, folder, 0);
}

// Meant to be asked after setNextRemoteSearchOffset. With pages of 20, the offset is 20 after the
// first: 20 stored stages mean there may be more, 19 mean the list has ended. A last page that is
// exactly full leads to one more request. The sign is checked before the cast, as a negative
// offset would turn into a huge unsigned number.
bool StageCraftManager::isAdditionalReading(Folder::Type folder) const
{
    const StageList* stages = findFolderList(folder);
    const int offset = getRemoteSearchOffset(folder);
    return stages != nullptr && offset >= 0 && static_cast<std::size_t>(offset) <= stages->size();
}

void StageCraftManager::addStage(const stage::remote::Information& stage, Folder::Type folder)
{
    folderList(folder).push_back(stage);
}

void StageCraftManager::addStageWithAreaIndex(const stage::remote::Information& stage, Folder::Type folder, int area)
{
    if (isAreaFolder(folder)) {
        // Creates the folder and the area on first use. For a folder without areas the stage is
        // dropped.
        _areaStages[folder][area].push_back(stage);
    }
}

void StageCraftManager::clear(Folder::Type folder)
{
    if (folder == Folder::PICKUP) {
        _pickupAreaNames = {};
        _pickupStages = {};
    } else if (isAreaFolder(folder)) {
        // Empties the lists but keeps the area keys, so the folder shows as many areas as before.
        for (auto& area : _areaStages[folder]) {
            area.second = {};
        }
    } else {
        folderList(folder) = {};
    }
}

void StageCraftManager::clearWithAreaId(Folder::Type folder, int area)
{
    const auto areas = _areaStages.find(folder);
    // A folder that has no areas yet stays that way. Once it has some, clearing an unknown area
    // adds it as an empty one.
    if (isAreaFolder(folder) && areas != _areaStages.end() && !areas->second.empty()) {
        areas->second[area] = {};
    }
}

// Removes the first record with this id from the folder's flat list and returns the position it
// had, or -1 if there was none. The search offset is left alone; decrementOffset is a separate
// call.
int StageCraftManager::removeStage(const stage::remote::Information& stage, Folder::Type folder)
{
    StageList& stages = folderList(folder);
    const stage::remote::Information* record = firstWithId(stages, stage.stageId);
    if (record == nullptr) {
        return -1;
    }
    // Worked out before the erase, while the pointer is still good.
    const auto position = record - stages.data();
    stages.erase(stages.begin() + position);
    return static_cast<int>(position);
}

// Returns the first match alone. A stage can stand in several areas at once, so a change to an
// area folder goes through getStageInformations instead.
stage::remote::Information* StageCraftManager::findFirst(Folder::Type folder, const std::string& stageId)
{
    std::vector<StageList*> lists;
    if (folder == Folder::PICKUP) {
        for (auto& group : _pickupStages) {
            lists.push_back(&group.second);
        }
    } else if (isAreaFolder(folder)) {
        lists = areaListsOf(folder);
    } else if (_folderStages.count(folder) != 0) {
        lists.push_back(&_folderStages.at(folder));
    }
    for (StageList* list : lists) {
        if (stage::remote::Information* record = firstWithId(*list, stageId)) {
            return record;
        }
    }
    return nullptr;
}

// Points at the lists inside the map, whose nodes do not move when other areas are added.
std::vector<StageCraftManager::StageList*> StageCraftManager::areaListsOf(Folder::Type folder)
{
    std::vector<StageList*> lists;
    const auto areas = _areaStages.find(folder);
    if (areas != _areaStages.end()) {
        for (auto& area : areas->second) {
            lists.push_back(&area.second);
        }
    }
    return lists;
}

// The pointer leads into the vector, so an append that reallocates makes it invalid.
stage::remote::Information* StageCraftManager::firstWithId(StageList& stages, const std::string& stageId)
{
    const auto found = std::find_if(stages.begin(), stages.end(), [&stageId](const stage::remote::Information& record) {
        return record.stageId == stageId;
    });
    return found != stages.end() ? &*found : nullptr;
}

// Tries the place that the data's index names before searching. With six stages an area, area 2
// and stage 3 give position 15. The id is compared as well, because a removal shifts later stages
// and the index may then name another one. If the place does not match, or the folder has no flat
// list, findFirst searches by id. Null means no data or no such stage.
stage::remote::Information* StageCraftManager::getStageInformation(Folder::Type folder, const StageData* data)
{
    if (data == nullptr) {
        return nullptr;
    }
    const std::string& stageId = data->getRemoteInformation().stageId;
    const auto list = _folderStages.find(folder);
    if (list != _folderStages.end()) {
        const long position = static_cast<long>(data->getIndex().area) * AREA_STAGE_COUNT + data->getIndex().stage;
        if (position >= 0 && position < static_cast<long>(list->second.size()) &&
            list->second[static_cast<std::size_t>(position)].stageId == stageId) {
            return &list->second[static_cast<std::size_t>(position)];
        }
    }
    return findFirst(folder, stageId);
}

// Collects at most one record per area, the first with the data's stage id. Other folders give an
// empty result.
std::vector<stage::remote::Information*> StageCraftManager::getStageInformations(Folder::Type folder,
                                                                                 const StageData* data)
{
    std::vector<stage::remote::Information*> copies;
    if (data == nullptr || !isAreaFolder(folder)) {
        return copies;
    }
    for (StageList* stages : areaListsOf(folder)) {
        if (stage::remote::Information* record = firstWithId(*stages, data->getRemoteInformation().stageId)) {
            copies.push_back(record);
        }
    }
    return copies;
}

// Builds new data from the catalogue's record, which holds the likes and favourites changed since
// the given data was made. If the folder no longer has the stage, the data's own record is used;
// the index is kept either way.
StageData* StageCraftManager::getStageData(Folder::Type folder, StageData* data)
{
    if (data == nullptr) {
        return nullptr;
    }
    const stage::remote::Information* record = getStageInformation(folder, data);
    return StageData::create(record != nullptr ? *record : data->getRemoteInformation(), data->getIndex());
}

void StageCraftManager::updateCurrentStageInformation(Folder::Type folder, StageData* data, ChangeSet changes)
{
    if (data == nullptr) {
        return;
    }
    if (isAreaFolder(folder)) {
        // Each area holds its own copy of the stage, so all are changed; otherwise the same stage
        // would show different likes from one area to the next.
        for (stage::remote::Information* record : getStageInformations(folder, data)) {
            overWriteStageInformation(*record, changes);
        }
        return;
    }
    // Folders without areas, PICKUP among them, have one record changed. The data passed in keeps
    // its old values.
    if (stage::remote::Information* record = getStageInformation(folder, data)) {
        overWriteStageInformation(*record, changes);
    }
}

void StageCraftManager::overWriteStageInformation(stage::remote::Information& record, ChangeSet changes)
{
    for (const auto& [type, state] : changes) {
        // A like counts once: a record with 7 likes goes to 8, and a repeated change leaves it at
        // 8. A LIKE change with a false state is ignored, as likes are not taken back.
        if (type == craft::review::LIKE && state && !record.like) {
            record.like = true;
            ++record.likeCount;
        } else if (type == craft::review::FAVORITE) {
            // Set in both directions, since a favourite can be removed.
            record.favorite = state;
        }
    }
}
