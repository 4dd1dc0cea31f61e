/*
 * Tests a milestone against the player's counters and owned pens and, once it is met, marks the
 * special categories tied to that trigger as available. Both entry points ask isFillCondition
 * first and then newlyAvailable, which reports only categories that were not available before, so
 * repeating a trigger announces nothing twice. One path opens popups, the other returns a category
 * number for its caller to use.
 */
#include "pen/UnlockPenCategoryUtil.h"

#include "app/common/UserDefaultUtil.h"
#include "app/popup/PopupManager.h"
#include "game/area/LevelManager.h"
#include "pen/PenFactory.h"
#include "pen/PenType.h"
#include "pen/shop/PenCategoryPopup.h"
#include "player/data/UserDataManager.h"

#include <algorithm>
#include <map>

using user_default::CustomEvent;

namespace {

constexpr int NO_CATEGORY = -1;
constexpr int MANY_PLAYS_OF_ONE_STAGE = 99;

// Trigger to the kinds of the special categories it makes available.
const std::multimap<pen::UnlockTriggerType, pen::Type>& unlockKinds()
{
    // The values are pen kinds, not category numbers, so newlyAvailable converts them: kind 18
    // becomes category 19. A trigger may have several entries.
    static const std::multimap<pen::UnlockTriggerType, pen::Type> kinds = {
        {pen::OWN_MORE_THAN_6, 18},
        {pen::SHARE_10, 16},
        {pen::WATCH_VIDEO_10, 17},
        {pen::PLAY_ONE_STAGE_100, 19},
        {pen::CLEAR_IN_THE_AIR_5, 20},
        {pen::OWN_TRIO, 21},
        {pen::OWN_MORE_THAN_14, 22},
        {pen::WATCH_VIDEO_AFTER_200, 23},
        {pen::CLEAR_3_IN_A_ROW_AFTER_200, 24},
        {pen::SHARE_5_IN_A_DAY_AFTER_200, 25},
    };
    return kinds;
}

bool ownsTrio()
{
    // Kinds 6, 16 and 17 are categories 7, 17 and 18. All three must be owned; being available is
    // not enough.
    static const std::vector<int> trio = {penTypeToCategoryIndex(6), penTypeToCategoryIndex(16),
                                          penTypeToCategoryIndex(17)};
    return std::all_of(trio.begin(), trio.end(),
                       [](int category) { return UserDataManager::getInstance()->isCategoryOwned(category); });
}

bool counterReaches(CustomEvent event, int count)
{
    return UserDefaultUtil::getCount(event) >= count;
}

} // namespace

bool UnlockPenCategoryUtil::isFillCondition(pen::UnlockTriggerType trigger)
{
    switch (trigger) {
    case pen::OWN_MORE_THAN_6:
        // Strictly more: six owned categories fail and the seventh passes, matching the 7 in the
        // hint for kind 18.
        return PenFactory::getOwnAllCategorySize() > 6;
    case pen::SHARE_10:
        return counterReaches(CustomEvent::SHARE_COUNT, 10);
    case pen::WATCH_VIDEO_10:
        return counterReaches(CustomEvent::WATCH_VIDEO_COUNT, 10);
    case pen::PLAY_ONE_STAGE_100:
        // Looks only at the stage that is current during the call; 99 plays fail and 100 pass.
        return UserDefaultUtil::getPlayCount(LevelManager::getInstance()->getCurrentStageInformation()) >
            MANY_PLAYS_OF_ONE_STAGE;
    case pen::CLEAR_IN_THE_AIR_5:
        return counterReaches(CustomEvent::CLEARE_IN_THE_AIR, 5);
    case pen::OWN_TRIO:
        return ownsTrio();
    case pen::OWN_MORE_THAN_14:
        return PenFactory::getOwnAllCategorySize() > 14;
    case pen::WATCH_VIDEO_AFTER_200:
        // The trigger's name gives no count; this 20 must agree with the hint for kind 23.
        return counterReaches(CustomEvent::WATCH_VIDEO_AFTER200, 20);
    case pen::CLEAR_3_IN_A_ROW_AFTER_200:
        return counterReaches(CustomEvent::CLEAR3INAROW_AFTER200, 3);
    case pen::SHARE_5_IN_A_DAY_AFTER_200:
        return counterReaches(CustomEvent::SHARE_5_IN_A_DAY_AFTER200, 5);
    case pen::NEVER:
        break;
    }
    return false;
}

std::vector<int> UnlockPenCategoryUtil::newlyAvailable(pen::UnlockTriggerType trigger)
{
    std::vector<int> categories;
    const auto [first, last] = unlockKinds().equal_range(trigger);
    for (auto it = first; it != last; ++it) {
        const int category = penTypeToCategoryIndex(it->second);
        // Categories already available stay out of the result. Saving is left to the callers.
        if (!UserDataManager::getInstance()->isAvailable(category)) {
            UserDataManager::getInstance()->setAvailable(category);
            categories.push_back(category);
        }
    }
    return categories;
}

void UnlockPenCategoryUtil::executeCustomEvent(pen::UnlockTriggerType trigger)
{
    if (!isFillCondition(trigger)) {
        return;
    }
    // The list is built once, so every category is marked before the first popup opens.
    for (const int category : newlyAvailable(trigger)) {
        PopupManager::getInstance()->open(
            PenCategoryPopup::create(PenCategoryPopup::ActionType::ACQUIRE, category, nullptr), nullptr);
    }
    UserDataManager::getInstance()->saveUserData();
}

int UnlockPenCategoryUtil::checkSpecialCategoryAvailable(pen::UnlockTriggerType trigger)
{
    // newlyAvailable changes the player data without testing the condition, so the test has to
    // come first.
    const std::vector<int> categories = isFillCondition(trigger) ? newlyAvailable(trigger) : std::vector<int>();
    UserDataManager::getInstance()->saveUserData();
    return categories.empty() ? NO_CATEGORY : categories.back();
}
