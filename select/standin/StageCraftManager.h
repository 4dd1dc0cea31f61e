#pragma once

#include "core/Uncopyable.h"
#include "select/Folder.h"
#include "select/standin/CraftReviewType.h"
#include "select/standin/CraftValidationResult.h"
#include "select/standin/RemoteStageInformation.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class StageData;

// The client-side catalogue of user-made stages, by folder and, for the pickup, hot and
// level folders, by area. It stands in for the web service's catalogue: a request asks a
// local served catalogue (empty and unavailable until filled) and answers on a later
// engine frame, so callers run their loading and failure paths.
class StageCraftManager : private zf::core::Uncopyable {
public:
    using StageList = std::vector<stage::remote::Information>;
    using Callback = std::function<void(craft::ValidationResult)>;
    // The result and the stage id the service gave; an empty id stores nothing.
    using SaveCallback = std::function<void(craft::ValidationResult, const std::string& stageId)>;

    // One received save.
    struct SaveRequest {
        std::string structure;
        stage::remote::Status status = stage::remote::PRIVATE;
        std::string stageId;
    };

    // One pickup group: its name (a localisation key) and its stages.
    struct PickupGroup {
        std::string name;
        StageList stages;
    };

    static constexpr int SEARCH_LIMIT = 120;
    static constexpr int DEFAULT_STAGE_PER_PAGE = 6;
    static constexpr int AREA_STAGE_COUNT = 12;

    static StageCraftManager* getInstance();
    // Drops the catalogue; the next getInstance starts empty.
    static void destroyInstance();

    // Asks for a folder's lists from its current request offset. Success replaces the
    // cached lists (builder, new and own stages append when the offset is not 0) and
    // calls back with SUCCESS; failure keeps them and calls back with FAILURE. The basic
    // and one-builder folders send nothing and never call back.
    void getRemoteStages(Folder::Type folder, Callback callback);
    // The hot or level folder's current area only; other folders send nothing.
    void getRemoteStagesAtArea(Folder::Type folder, Callback callback);
    // One builder's stages into the one-builder folder.
    void getRemoteUserStages(const std::string& userId, Callback callback);
    // Saves or publishes a stage; a new stage (empty id) gets the served id. A stored
    // stage joins the served own stages.
    void saveRemoteData(const std::string& structure, stage::remote::Status status, const std::string& stageId,
                        SaveCallback callback);
    static bool isRequestSuccess(craft::ValidationResult result) { return result != craft::FAILURE; }
    // The hot and level folders keep their stages per area.
    static bool isAreaFolder(Folder::Type folder) { return folder == Folder::HOT || folder == Folder::LEVEL; }

    void resetRemoteSerarchOffset(Folder::Type folder);
    void setNextRemoteSearchOffset(Folder::Type folder);
    // Never below 0.
    void decrementOffset(Folder::Type folder);
    int getRemoteSearchOffset(Folder::Type folder) const;
    bool isAdditionalReading(Folder::Type folder) const;

    // A copy of the folder's list: the pickup folder's groups one after another; empty
    // for the hot and level folders, whose stages are kept per area.
    StageList getStages(Folder::Type folder) const;
    // One 1-based page of the current page size; empty past the end.
    StageList getStages(int page, Folder::Type folder) const;
    void setStagePerPage(int stagePerPage);
    int getStageNum(Folder::Type folder) const;

    // The hot or level folder's list of the area-cell index (the first area is 1); an
    // area without stages gives one default record. Other folders give an empty list.
    StageList getStagesFromAreaIndex(Folder::Type folder, int areaCellIndex) const;
    int getAreaCellNum(Folder::Type folder) const;
    int getCurrentAreaIdx(Folder::Type folder) const;
    void setCurrentAreaIdx(Folder::Type folder, int areaCellIndex);

    // Empty when the 0-based number names no group.
    std::string getPickupAreaName(int groupNumber) const;
    // The group count when no group has the name.
    int getPickupAreaNo(const std::string& name) const;
    StageList getPickupStages(const std::string& name) const;
    // One 0-based page of 12 (tall) or 6 records; the last page may be short.
    StageList getPickupStages(const std::string& name, int page, bool tall) const;
    // A running page index over all groups in order to the group's name and the page in
    // it; an empty name past the last page.
    std::pair<std::string, int> idxToPickupAreaAndPage(int runningPage, bool tall) const;

    // New stage data from the cached record of the stage, with the same index; the
    // given record when the catalogue holds none of that id.
    StageData* getStageData(Folder::Type folder, StageData* data) const;
    // Writes like and favourite states into every cached copy of the stage.
    void updateCurrentStageInformation(Folder::Type folder, StageData* data,
                                       const std::map<craft::review::Type, bool>& states);
    void removeStage(const stage::remote::Information& information, Folder::Type folder);

    // The served catalogue that requests read; a request answers FAILURE while the
    // service is unavailable.
    void setServiceAvailable(bool available) { _serviceAvailable = available; }
    bool isServiceAvailable() const { return _serviceAvailable; }
    void serveStages(Folder::Type folder, const StageList& stages);
    void servePickupGroups(const std::vector<PickupGroup>& groups);
    // The hot or level folder's areas in area-cell order from 1.
    void serveAreaStages(Folder::Type folder, const std::vector<StageList>& areas);
    void serveUserStages(const std::string& userId, const StageList& stages);
    // The id a save of a new stage gets; empty refuses it as past the creation limit.
    void serveNewStageId(const std::string& stageId) { _servedNewStageId = stageId; }
    const std::vector<SaveRequest>& getReceivedSaves() const { return _receivedSaves; }

private:
    StageCraftManager() = default;

    static bool appendsAfterFirstPage(Folder::Type folder);
    int requestLimit(Folder::Type folder) const;
    // Runs the answer on a later engine frame.
    void answerLater(const std::function<bool()>& apply, Callback callback) const;
    bool applyFolderAnswer(Folder::Type folder);
    const StageList* findPickupGroup(const std::string& name) const;
    std::vector<StageList*> listsOf(Folder::Type folder);

    std::map<Folder::Type, StageList> _stages;
    std::vector<PickupGroup> _pickupGroups;
    std::map<Folder::Type, std::vector<StageList>> _areaStages;
    std::map<Folder::Type, int> _offsets;
    std::map<Folder::Type, int> _currentAreas;
    int _stagePerPage = DEFAULT_STAGE_PER_PAGE;

    bool _serviceAvailable = false;
    std::map<Folder::Type, StageList> _servedStages;
    std::vector<PickupGroup> _servedPickupGroups;
    std::map<Folder::Type, std::vector<StageList>> _servedAreaStages;
    std::map<std::string, StageList> _servedUserStages;
    std::string _servedNewStageId;
    std::vector<SaveRequest> _receivedSaves;
};
