#pragma once

#include "core/Uncopyable.h"
#include "craft/service/CraftReviewType.h"
#include "craft/service/CraftValidationResult.h"
#include "craft/service/RemoteStageInformation.h"
#include "select/table/Folder.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class StageData;
class ServiceCraftStageSaveResponse;

// The in-memory catalogue of user-made stages: a list per folder, a list per area of the
// hot and level folders and per pickup group, each folder's current area and request
// offset. The fetches refill it from the user-stage web service.
class StageCraftManager : private zf::core::Uncopyable {
public:
    using StageList = std::vector<stage::remote::Information>;
    using Callback = std::function<void(craft::ValidationResult)>;
    using SaveCallback = std::function<void(craft::ValidationResult, ServiceCraftStageSaveResponse*)>;
    // For each changed toggle, its new state.
    using ChangeSet = std::map<craft::review::Type, bool>;

    static constexpr int SEARCH_LIMIT = 120;
    static constexpr int DEFAULT_STAGE_PER_PAGE = 6;
    // Stages in one area cell of a flat folder, and the stride of a card's stage index.
    static constexpr int AREA_STAGE_COUNT = 12;

    static StageCraftManager* getInstance();
    // Drops the catalogue; the next getInstance starts afresh.
    static void destroyInstance();

    static bool isRequestSuccess(craft::ValidationResult result) { return result != craft::FAILURE; }
    // The hot and level folders keep their stages per area.
    static bool isAreaFolder(Folder::Type folder) { return folder == Folder::HOT || folder == Folder::LEVEL; }

    // Fetches a folder (pickup to own stages); the callback gets SUCCESS once the lists hold
    // the answer, FAILURE with the lists unchanged. Other folders send nothing and never call back.
    void getRemoteStages(Folder::Type folder, Callback callback);
    // Fetches the current area of the hot or level folder; other folders send nothing.
    void getRemoteStagesAtArea(Folder::Type folder, Callback callback);
    // Fetches one builder's stages into the one-builder folder, which offset 0 empties at once.
    void getRemoteUserStages(const std::string& userId, Callback callback, int offset);
    // Saves (PRIVATE) or publishes a stage; the lists do not change.
    void saveRemoteData(const std::string& structure, stage::remote::Status status, const std::string& stageId,
                        SaveCallback callback);

    StageList getStages(Folder::Type folder) const;
    // One page, counting from 1, of the current page size.
    StageList getStages(int page, Folder::Type folder) const;
    int getStageNum(Folder::Type folder) const;
    int getAreaCellNum(Folder::Type folder) const;
    void setStagePerPage(int stagePerPage) { _stagePerPage = stagePerPage; }

    void setCurrentAreaIdx(Folder::Type folder, int area) { _currentAreaIdx[folder] = area; }
    // 1 for a folder never set.
    int getCurrentAreaIdx(Folder::Type folder) const;
    // A copy of the area's list; one default record for an empty area; nothing outside the hot and level folders.
    StageList getStagesFromAreaIndex(Folder::Type folder, int area) const;

    // Appends the name; an empty one is ignored, a repeat appended again.
    void addPickupGroup(const std::string& name);
    void addPickup(const std::string& name, const StageList& stages);
    int getPickupAreaNum() const { return static_cast<int>(_pickupAreaNames.size()); }
    // The first position of the name; the number of names when it is missing.
    int getPickupAreaNo(const std::string& name) const;
    // Empty outside the list.
    std::string getPickupAreaName(int position) const;
    // The group's list; an empty one for a name without a list.
    const StageList& getPickupStages(const std::string& name) const;
    // One page, counting from 0, of 12 stages when wide, else 6.
    StageList getPickupStages(const std::string& name, int page, bool wide) const;
    // The group that shows a stage-table cell when the cells of all groups follow one
    // another, and the cell's page in it; (empty name, 0) past the last cell.
    std::pair<std::string, int> idxToPickupAreaAndPage(int cell, bool wide) const;

    void resetRemoteSerarchOffset(Folder::Type folder) { _remoteSearchOffset[folder] = 0; }
    void setNextRemoteSearchOffset(Folder::Type folder);
    // Never below 0.
    void decrementOffset(Folder::Type folder);
    // 0 for a folder never set.
    int getRemoteSearchOffset(Folder::Type folder) const;
    // Whether the folder's offset does not pass its list; false for a folder without a list.
    bool isAdditionalReading(Folder::Type folder) const;

    void addStage(const stage::remote::Information& stage, Folder::Type folder);
    // Hot and level folders only.
    void addStageWithAreaIndex(const stage::remote::Information& stage, Folder::Type folder, int area);
    // Empties the folder: the pickup groups, the hot or level areas' lists (the areas stay), or the list.
    void clear(Folder::Type folder);
    // Empties one area of a hot or level folder that holds any.
    void clearWithAreaId(Folder::Type folder, int area);
    // Removes the first record with the stage's id; its former position, or -1.
    int removeStage(const stage::remote::Information& stage, Folder::Type folder);

    // The cached record of the stage a card shows: the one at the card's position when it
    // has the stage's id, else the first with that id; null when the folder holds none.
    // Valid until that list changes.
    stage::remote::Information* getStageInformation(Folder::Type folder, const StageData* data);
    // Every cached copy of the stage in the hot or level folder, at most one per area.
    std::vector<stage::remote::Information*> getStageInformations(Folder::Type folder, const StageData* data);
    // New stage data from a copy of the cached record (the given one when there is none) and the card's index.
    StageData* getStageData(Folder::Type folder, StageData* data);
    // Applies the changes to every cached copy of the stage.
    void updateCurrentStageInformation(Folder::Type folder, StageData* data, ChangeSet changes);
    // A like counts once: it raises the count only when the record was not liked.
    static void overWriteStageInformation(stage::remote::Information& record, ChangeSet changes);

private:
    StageCraftManager();

    StageList& folderList(Folder::Type folder) { return _folderStages[folder]; }
    const StageList* findFolderList(Folder::Type folder) const;
    const std::map<int, StageList>* findAreas(Folder::Type folder) const;
    // The first record with the id in the folder's lists (pickup groups by name, areas in order).
    stage::remote::Information* findFirst(Folder::Type folder, const std::string& stageId);
    std::vector<StageList*> areaListsOf(Folder::Type folder);
    static stage::remote::Information* firstWithId(StageList& stages, const std::string& stageId);

    void fetchList(Folder::Type folder, Callback callback);
    void fetchPickups(Callback callback);
    void fetchTrendAreas(Callback callback);
    void fetchDifficultyAreas(Callback callback);
    // Fills a folder from a list answer: empties it first when asked.
    void fillFolder(Folder::Type folder, bool empties, const StageList& stages);
    void fillArea(Folder::Type folder, int area, bool empties, const StageList& stages);

    std::map<Folder::Type, StageList> _folderStages;
    std::map<Folder::Type, std::map<int, StageList>> _areaStages;
    std::vector<std::string> _pickupAreaNames;
    std::map<std::string, StageList> _pickupStages;
    std::map<Folder::Type, int> _currentAreaIdx;
    std::map<Folder::Type, int> _remoteSearchOffset;
    int _stagePerPage = DEFAULT_STAGE_PER_PAGE;
};
