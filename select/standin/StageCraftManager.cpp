/*
 * Keeps two sets of stage lists: the served ones, which play the service's answers, and the cached
 * ones, which the getters read. A request queues its work on the engine scheduler; when that runs,
 * it copies served records into the cache, cut by the folder's offset where paging applies, and
 * then calls back. Callers move the offset themselves between requests. The getters return copies,
 * by page or area, while updateCurrentStageInformation and removeStage edit the cache alone.
 * Nothing here locks, so calls belong on the engine thread, where the queued work runs.
 */
#include "select/standin/StageCraftManager.h"

#include "game/scene/StageData.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "player/UserDataManager.h"

#include <algorithm>
#include <memory>

namespace {

// Holds the one instance in a local static, returned by reference so that destroyInstance can
// empty the same slot that getInstance fills.
std::unique_ptr<StageCraftManager>& instanceSlot()
{
    static std::unique_ptr<StageCraftManager> instance;
    return instance;
}

// Rounds up: 13 records at 12 a page give (13 + 11) / 12 = 2 pages, and no records give 0. perPage
// must be above 0.
int pageCount(std::size_t size, int perPage)
{
    return static_cast<int>((size + static_cast<std::size_t>(perPage) - 1) / static_cast<std::size_t>(perPage));
}

// Records [first, first + count) of the list, clipped to it.
StageCraftManager::StageList range(const StageCraftManager::StageList& stages, long first, long count)
{
    if (first < 0 || count <= 0 || first >= static_cast<long>(stages.size())) {
        return {};
    }
    // From 130 records, a start of 120 and a count of 120 give the end min(240, 130) = 130, so 10
    // records.
    const long last = std::min(first + count, static_cast<long>(stages.size()));
    return StageCraftManager::StageList(stages.begin() + first, stages.begin() + last);
}

} // namespace

StageCraftManager* StageCraftManager::getInstance()
{
    auto& instance = instanceSlot();
    if (!instance) {
        // The constructor is private, so std::make_unique could not call it.
        instance.reset(new StageCraftManager());
    }
    return instance.get();
}

void StageCraftManager::destroyInstance()
{
    // Answers still queued call getInstance when they run, so they reach the new catalogue and not
    // the destroyed one.
    instanceSlot().reset();
}

bool StageCraftManager::appendsAfterFirstPage(Folder::Type folder)
{
    return folder == Folder::BUILDER || folder == Folder::NEW || folder == Folder::MYSTAGE;
}

int StageCraftManager::requestLimit(Folder::Type folder) const
{
    // Own stages are asked for up to the player's creation limit, the other folders up to 120
    // records.
    return folder == Folder::MYSTAGE ? UserDataManager::getInstance()->getStageCreationLimit() : SEARCH_LIMIT;
}

void StageCraftManager::answerLater(const std::function<bool()>& apply, Callback callback) const
{
    // Availability is fixed when the request is made; the served lists and the offset are read
    // only when the answer runs.
    const bool available = _serviceAvailable;
    platform::Director::getInstance()->getScheduler()->performFunctionInEngineThread(
        [available, apply, callback]() {
            // While unavailable, apply is not run at all, which leaves the cache as it was.
            const bool applied = available && apply();
            if (callback) {
                callback(applied ? craft::SUCCESS : craft::FAILURE);
            }
        });
}

bool StageCraftManager::applyFolderAnswer(Folder::Type folder)
{
    const int offset = getRemoteSearchOffset(folder);
    switch (folder) {
    case Folder::PICKUP:
        // Pickup groups are taken whole; the offset plays no part.
        _pickupGroups = _servedPickupGroups;
        return true;
    case Folder::HOT:
    case Folder::LEVEL: {
        std::vector<StageList>& areas = _areaStages[folder];
        areas.clear();
        // The same offset cuts each area: at 120, an area of 130 records gives its last 10 and one
        // of 100 gives an empty list. The empty list is still stored, so the later areas keep
        // their position.
        for (const StageList& served : _servedAreaStages[folder]) {
            areas.push_back(range(served, offset, SEARCH_LIMIT));
        }
        return true;
    }
    default: {
        StageList answer = range(_servedStages[folder], offset, requestLimit(folder));
        StageList& cached = _stages[folder];
        // With 200 served builder stages, offset 0 caches the first 120 and offset 120 appends the
        // other 80. The offset has to move between two such requests, or the same records are
        // appended again.
        if (appendsAfterFirstPage(folder) && offset != 0) {
            cached.insert(cached.end(), answer.begin(), answer.end());
        } else {
            cached = std::move(answer);
        }
        return true;
    }
    }
}

void StageCraftManager::getRemoteStages(Folder::Type folder, Callback callback)
{
    // NONE is turned away here too. The callback is dropped, so a caller must not wait for it on
    // these folders.
    if (folder == Folder::BASIC || folder == Folder::ONE_BUILDER || folder == Folder::NONE) {
        return;
    }
    answerLater([folder]() { return getInstance()->applyFolderAnswer(folder); }, std::move(callback));
}

void StageCraftManager::saveRemoteData(const std::string& structure, stage::remote::Status status,
                                       const std::string& stageId, SaveCallback callback)
{
    // This does not go through answerLater because the callback also carries the stage id.
    const bool available = _serviceAvailable;
    platform::Director::getInstance()->getScheduler()->performFunctionInEngineThread(
        [available, structure, status, stageId, callback]() {
            StageCraftManager* manager = getInstance();
            if (!available) {
                if (callback) {
                    callback(craft::FAILURE, std::string());
                }
                return;
            }
            // Recorded before the id is decided, so a refused new stage also shows up in
            // getReceivedSaves, with its empty id.
            manager->_receivedSaves.push_back(SaveRequest{structure, status, stageId});
            // A save does not use up the served id: a second new stage updates the same record
            // unless serveNewStageId is called in between.
            const std::string id = stageId.empty() ? manager->_servedNewStageId : stageId;
            if (!id.empty()) {
                StageList& own = manager->_servedStages[Folder::MYSTAGE];
                auto stored = std::find_if(own.begin(), own.end(),
                                           [&id](const stage::remote::Information& record) { return record.stageId == id; });
                // insert returns the position of the new record, which stays right even if the
                // vector had to move its storage.
                if (stored == own.end()) {
                    stored = own.insert(own.end(), stage::remote::Information());
                }
                stored->stageId = id;
                stored->structure = structure;
                stored->status = status;
            }
            // A refused new stage also gets SUCCESS; only the empty id tells it apart. The cached
            // own stages change with the next getRemoteStages.
            if (callback) {
                callback(craft::SUCCESS, id);
            }
        });
}

void StageCraftManager::getRemoteStagesAtArea(Folder::Type folder, Callback callback)
{
    if (!isAreaFolder(folder)) {
        return;
    }
    answerLater(
        [folder]() {
            StageCraftManager* manager = getInstance();
            // Read when the answer runs, so the area set at that moment is the one fetched.
            const int area = manager->getCurrentAreaIdx(folder);
            const std::vector<StageList>& served = manager->_servedAreaStages[folder];
            std::vector<StageList>& areas = manager->_areaStages[folder];
            // Areas count from 1. An area that is not served makes the request fail before the
            // cache is touched.
            if (area < 1 || area > static_cast<int>(served.size())) {
                return false;
            }
            // Makes room for each served area, so that area - 1 is a valid index even if the whole
            // folder was never fetched. It does not shrink the list, and the other areas keep
            // their records.
            areas.resize(std::max(areas.size(), served.size()));
            areas[static_cast<std::size_t>(area - 1)] =
                range(served[static_cast<std::size_t>(area - 1)], manager->getRemoteSearchOffset(folder), SEARCH_LIMIT);
            return true;
        },
        std::move(callback));
}

void StageCraftManager::getRemoteUserStages(const std::string& userId, Callback callback)
{
    answerLater(
        [userId]() {
            StageCraftManager* manager = getInstance();
            // An unknown user id yields an empty list, so the request succeeds and empties the
            // one-builder folder.
            manager->_stages[Folder::ONE_BUILDER] = manager->_servedUserStages[userId];
            return true;
        },
        std::move(callback));
}

void StageCraftManager::resetRemoteSerarchOffset(Folder::Type folder)
{
    _offsets[folder] = 0;
}

void StageCraftManager::setNextRemoteSearchOffset(Folder::Type folder)
{
    // Successive calls from 0 give 120, 240 and so on; nothing is fetched until the next request.
    _offsets[folder] = getRemoteSearchOffset(folder) + SEARCH_LIMIT;
}

void StageCraftManager::decrementOffset(Folder::Type folder)
{
    _offsets[folder] = std::max(0, getRemoteSearchOffset(folder) - 1);
}

int StageCraftManager::getRemoteSearchOffset(Folder::Type folder) const
{
    // A folder whose offset was never set reads as 0, without adding an entry.
    const auto found = _offsets.find(folder);
    return found != _offsets.end() ? found->second : 0;
}

bool StageCraftManager::isAdditionalReading(Folder::Type folder) const
{
    // After moving to offset 120, 120 cached stages give true, as more may follow; 50 cached
    // stages give false, as the previous answer was not full.
    return getRemoteSearchOffset(folder) <= getStageNum(folder);
}

StageCraftManager::StageList StageCraftManager::getStages(Folder::Type folder) const
{
    if (folder == Folder::PICKUP) {
        StageList all;
        for (const PickupGroup& group : _pickupGroups) {
            all.insert(all.end(), group.stages.begin(), group.stages.end());
        }
        return all;
    }
    const auto found = _stages.find(folder);
    return found != _stages.end() && !isAreaFolder(folder) ? found->second : StageList();
}

StageCraftManager::StageList StageCraftManager::getStages(int page, Folder::Type folder) const
{
    // At 6 a page, page 2 starts at record 6. Page 0 would start at -6, which range answers with
    // an empty list.
    return range(getStages(folder), static_cast<long>(page - 1) * _stagePerPage, _stagePerPage);
}

void StageCraftManager::setStagePerPage(int stagePerPage)
{
    // A size of 0 or less is ignored and the old one stays; range would give only empty pages for
    // it.
    if (stagePerPage > 0) {
        _stagePerPage = stagePerPage;
    }
}

int StageCraftManager::getStageNum(Folder::Type folder) const
{
    return static_cast<int>(getStages(folder).size());
}

StageCraftManager::StageList StageCraftManager::getStagesFromAreaIndex(Folder::Type folder, int areaCellIndex) const
{
    if (!isAreaFolder(folder)) {
        return {};
    }
    const auto found = _areaStages.find(folder);
    if (found != _areaStages.end() && areaCellIndex >= 1 && areaCellIndex <= static_cast<int>(found->second.size())) {
        const StageList& stages = found->second[static_cast<std::size_t>(areaCellIndex - 1)];
        if (!stages.empty()) {
            return stages;
        }
    }
    // An empty area, an index out of range and a folder not yet fetched all end here, so callers
    // of an area folder can count on at least one record.
    return StageList(1);
}

// Pickup counts groups, and hot and level count cached areas, empty ones included. Other folders
// count blocks of 12 records, whatever the current page size: 25 stages give 3 cells.
int StageCraftManager::getAreaCellNum(Folder::Type folder) const
{
    if (folder == Folder::PICKUP) {
        return static_cast<int>(_pickupGroups.size());
    }
    if (isAreaFolder(folder)) {
        const auto found = _areaStages.find(folder);
        return found != _areaStages.end() ? static_cast<int>(found->second.size()) : 0;
    }
    return pageCount(getStages(folder).size(), AREA_STAGE_COUNT);
}

int StageCraftManager::getCurrentAreaIdx(Folder::Type folder) const
{
    const auto found = _currentAreas.find(folder);
    return found != _currentAreas.end() ? found->second : 1;
}

void StageCraftManager::setCurrentAreaIdx(Folder::Type folder, int areaCellIndex)
{
    // Stored unchecked; getStagesFromAreaIndex and getRemoteStagesAtArea test the range when they
    // use it.
    _currentAreas[folder] = areaCellIndex;
}

std::string StageCraftManager::getPickupAreaName(int groupNumber) const
{
    if (groupNumber < 0 || groupNumber >= static_cast<int>(_pickupGroups.size())) {
        return std::string();
    }
    return _pickupGroups[static_cast<std::size_t>(groupNumber)].name;
}

int StageCraftManager::getPickupAreaNo(const std::string& name) const
{
    const auto found = std::find_if(_pickupGroups.begin(), _pickupGroups.end(),
                                    [&name](const PickupGroup& group) { return group.name == name; });
    // Without a match, found is the end, so the difference equals the group count. If two groups
    // share a name, the first wins.
    return static_cast<int>(found - _pickupGroups.begin());
}

// Points into the cached groups, so the result holds only until they are replaced; the public
// getters return copies for that reason.
const StageCraftManager::StageList* StageCraftManager::findPickupGroup(const std::string& name) const
{
    const int number = getPickupAreaNo(name);
    return number < static_cast<int>(_pickupGroups.size()) ? &_pickupGroups[static_cast<std::size_t>(number)].stages
                                                            : nullptr;
}

StageCraftManager::StageList StageCraftManager::getPickupStages(const std::string& name) const
{
    const StageList* stages = findPickupGroup(name);
    return stages != nullptr ? *stages : StageList();
}

StageCraftManager::StageList StageCraftManager::getPickupStages(const std::string& name, int page, bool tall) const
{
    const StageList* stages = findPickupGroup(name);
    const int perPage = tall ? 12 : 6;
    // Pages count from 0 here, unlike in getStages: tall page 1 starts at record 12.
    return stages != nullptr ? range(*stages, static_cast<long>(page) * perPage, perPage) : StageList();
}

std::pair<std::string, int> StageCraftManager::idxToPickupAreaAndPage(int runningPage, bool tall) const
{
    const int perPage = tall ? 12 : 6;
    int remaining = runningPage;
    // Takes each group's pages off the index until it falls inside one. With groups of 8 and 3
    // records at 6 a page, there are 2 and 1 pages, so running page 2 becomes page 0 of the second
    // group. An empty group has no pages and is passed over, and a negative index matches none.
    for (const PickupGroup& group : _pickupGroups) {
        const int pages = pageCount(group.stages.size(), perPage);
        if (remaining >= 0 && remaining < pages) {
            return {group.name, remaining};
        }
        remaining -= pages;
    }
    return {std::string(), 0};
}

// Gives pointers to the cached lists for editing in place; they must not be kept past a change of
// the vectors or maps that hold them.
std::vector<StageCraftManager::StageList*> StageCraftManager::listsOf(Folder::Type folder)
{
    std::vector<StageList*> lists;
    if (folder == Folder::PICKUP) {
        for (PickupGroup& group : _pickupGroups) {
            lists.push_back(&group.stages);
        }
    } else if (isAreaFolder(folder)) {
        for (StageList& area : _areaStages[folder]) {
            lists.push_back(&area);
        }
    } else {
        lists.push_back(&_stages[folder]);
    }
    return lists;
}

StageData* StageCraftManager::getStageData(Folder::Type folder, StageData* data) const
{
    if (data == nullptr) {
        return nullptr;
    }
    const std::string& stageId = data->getRemoteInformation().stageId;
    // For hot and level only the current area is searched, so a stage cached in another area falls
    // back to the given record.
    const StageList list =
        isAreaFolder(folder) ? getStagesFromAreaIndex(folder, getCurrentAreaIdx(folder)) : getStages(folder);
    const auto found = std::find_if(list.begin(), list.end(), [&stageId](const stage::remote::Information& record) {
        return record.stageId == stageId;
    });
    return StageData::create(found != list.end() ? *found : data->getRemoteInformation(), data->getIndex());
}

// The folder is ignored because one stage can be cached in several folders, and all its copies
// must agree.
void StageCraftManager::updateCurrentStageInformation(Folder::Type /*folder*/, StageData* data,
                                                      const std::map<craft::review::Type, bool>& states)
{
    if (data == nullptr) {
        return;
    }
    const std::string& stageId = data->getRemoteInformation().stageId;
    auto update = [&stageId, &states](StageList& list) {
        for (stage::remote::Information& record : list) {
            if (record.stageId != stageId) {
                continue;
            }
            // Types absent from the map keep their old state. The search goes on after a match, so
            // duplicates within a list are updated too.
            for (const auto& [type, state] : states) {
                (type == craft::review::LIKE ? record.liked : record.favourite) = state;
            }
        }
    };
    for (auto& entry : _stages) {
        update(entry.second);
    }
    for (PickupGroup& group : _pickupGroups) {
        update(group.stages);
    }
    for (auto& entry : _areaStages) {
        for (StageList& area : entry.second) {
            update(area);
        }
    }
}

// Erases each record with this id from the given folder's cached lists. The served lists keep
// theirs, so a later request can bring the stage back.
void StageCraftManager::removeStage(const stage::remote::Information& information, Folder::Type folder)
{
    for (StageList* list : listsOf(folder)) {
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [&information](const stage::remote::Information& record) {
                                       return record.stageId == information.stageId;
                                   }),
                    list->end());
    }
}

// Replaces what later answers read; the getters show the change only after a request has run.
void StageCraftManager::serveStages(Folder::Type folder, const StageList& stages)
{
    _servedStages[folder] = stages;
}

void StageCraftManager::servePickupGroups(const std::vector<PickupGroup>& groups)
{
    _servedPickupGroups = groups;
}

void StageCraftManager::serveAreaStages(Folder::Type folder, const std::vector<StageList>& areas)
{
    // Position 0 is area 1, so an area without stages needs an empty list to keep the later ones
    // in place.
    _servedAreaStages[folder] = areas;
}

void StageCraftManager::serveUserStages(const std::string& userId, const StageList& stages)
{
    _servedUserStages[userId] = stages;
}
