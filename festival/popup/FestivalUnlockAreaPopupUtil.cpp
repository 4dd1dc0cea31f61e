/*
 * Decides whether the unlock notice is due, picks its stages and records that it was shown. The
 * last unlocked stage's id is the key throughout: without a readable one nothing opens and nothing
 * is stored. The stored progress limits what a long list announces, so it is read while the stages
 * are picked and overwritten only after the popup has been opened.
 */
#include "festival/popup/FestivalUnlockAreaPopupUtil.h"

#include "app/common/UserDefaultUtil.h"
#include "app/popup/PopupManager.h"
#include "festival/data/FestivalStageData.h"
#include "festival/data/FestivalStageNumber.h"
#include "festival/data/FestivalUnlockedStagesData.h"

using festival::FestivalStageNumber;

namespace {

// The last unlocked stage's id; empty when the list is empty or the id is no stage number,
// so that no settings key is made from it.
std::string lastStageId(FestivalUnlockedStagesData* data)
{
    if (data == nullptr || data->getStages().empty()) {
        return "";
    }
    const std::string& id = data->getStages().back()->getStageId();
    return FestivalStageNumber::read(id) ? id : "";
}

} // namespace

platform::Vector<FestivalStageData*> FestivalUnlockAreaPopupUtil::stagesToAnnounce(FestivalUnlockedStagesData* data)
{
    const platform::Vector<FestivalStageData*>& unlocked = data->getStages();
    // A list that fits on the card is announced whole, whatever progress is stored.
    if (unlocked.size() <= FestivalUnlockAreaPopup::MAX_CARDS) {
        return unlocked;
    }
    const std::optional<int> progress =
        FestivalStageNumber::read(UserDefaultUtil::getFestivalProgressStageId(data->getFestivalId()));
    // With no readable progress, each positive stage number in the window counts as new.
    const int shownUpTo = progress ? *progress : 0;
    platform::Vector<FestivalStageData*> announced;
    // Looks at the last six stages only. With stages 1 to 9 unlocked and progress 5, the window is
    // 4 to 9 and 6, 7, 8 and 9 are announced; with progress 2 all of 4 to 9 are, and 3 is left
    // out.
    for (std::size_t i = unlocked.size() - FestivalUnlockAreaPopup::MAX_CARDS; i < unlocked.size(); ++i) {
        const std::optional<int> number = FestivalStageNumber::read(unlocked.at(i)->getStageId());
        if (number && *number > shownUpTo) {
            announced.pushBack(unlocked.at(i));
        }
    }
    return announced;
}

bool FestivalUnlockAreaPopupUtil::showFestivalUnlockAreaIfNeeded(FestivalUnlockedStagesData* data,
                                                                 const Callback& callback, platform::Scene* scene)
{
    const std::string last = lastStageId(data);
    // The order matters: last is empty for null data, which ends the test before data is
    // dereferenced.
    if (last.empty() || !canShowFestivalUnlockArea(data->getFestivalId(), last) || stagesToAnnounce(data).empty()) {
        return false;
    }
    return showFestivalUnlockArea(data, callback, scene);
}

// Doesn't ask whether the notice was shown before; that test is in showFestivalUnlockAreaIfNeeded.
bool FestivalUnlockAreaPopupUtil::showFestivalUnlockArea(FestivalUnlockedStagesData* data, const Callback& callback,
                                                         platform::Scene* scene)
{
    const std::string last = lastStageId(data);
    if (last.empty()) {
        return false;
    }
    // Must come before the progress is stored below, or a long list would find no stage beyond it.
    // A failed popup leaves both records untouched, so the notice can be tried again.
    FestivalUnlockAreaPopup* popup = FestivalUnlockAreaPopup::create(stagesToAnnounce(data), callback);
    if (popup == nullptr) {
        return false;
    }
    PopupManager::getInstance()->open(popup, scene);
    setFestivalUnlockAreaShown(data->getFestivalId(), last);
    UserDefaultUtil::setFestivalProgressStageId(data->getFestivalId(), last);
    return true;
}

bool FestivalUnlockAreaPopupUtil::canShowFestivalUnlockArea(int festivalId, const std::string& stageId)
{
    return !UserDefaultUtil::isFestivalUnlockAreaShown(festivalId, stageId);
}

void FestivalUnlockAreaPopupUtil::setFestivalUnlockAreaShown(int festivalId, const std::string& stageId)
{
    UserDefaultUtil::setFestivalUnlockAreaShown(festivalId, stageId);
}
