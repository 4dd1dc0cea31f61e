/*
 * Matches unlocked stage ids against the current pack, leaves out those already announced and
 * opens one popup for the rest. The announced marks are kept by festival id and stage id together,
 * so they hold for one festival only.
 */
#include "select/standin/FestivalUnlockAreaPopupUtil.h"

#include "app/PopupManager.h"
#include "app/UserDefaultUtil.h"
#include "select/standin/FestivalManager.h"
#include "select/standin/FestivalPackData.h"
#include "select/standin/FestivalStageData.h"
#include "select/standin/FestivalUnlockedStagesData.h"

bool FestivalUnlockAreaPopupUtil::showFestivalUnlockAreaIfNeeded(FestivalUnlockedStagesData* unlocked,
                                                                 const Callback& callback, platform::Scene* scene)
{
    FestivalPackData* pack = FestivalManager::getInstance()->getCurrentPackData();
    if (unlocked == nullptr || pack == nullptr) {
        return false;
    }
    platform::Vector<FestivalStageData*> stages;
    const int festivalId = pack->getFestivalId();
    for (const std::string& id : unlocked->getUnlockedStageIds()) {
        if (UserDefaultUtil::isFestivalUnlockAreaShown(festivalId, id)) {
            continue;
        }
        // An id without a stage in the pack adds nothing and is not marked. The result follows the
        // order of the unlocked ids, not that of the pack.
        for (FestivalStageData* stage : pack->getStages()) {
            if (stage->getRemoteInformation().stageId == id) {
                stages.pushBack(stage);
            }
        }
    }
    if (stages.empty()) {
        return false;
    }
    // The callback and the stages are captured by copy, because the choice is made after this
    // function has returned.
    FestivalUnlockAreaPopup* popup = FestivalUnlockAreaPopup::create(
        stages, [callback, stages](FestivalUnlockAreaPopup* shown, FestivalUnlockAreaPopup::Choice choice) {
            if (callback) {
                callback(shown, stages, choice);
            }
        });
    if (popup == nullptr) {
        return false;
    }
    // Marked only once the popup exists, so after a failed creation the next call can announce the
    // same stages.
    for (FestivalStageData* stage : stages) {
        UserDefaultUtil::setFestivalUnlockAreaShown(festivalId, stage->getRemoteInformation().stageId);
    }
    PopupManager::getInstance()->open(popup, scene);
    return true;
}
