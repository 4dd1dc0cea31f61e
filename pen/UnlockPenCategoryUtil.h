#pragma once

#include "pen/UnlockTriggerType.h"

#include <vector>

// Turns milestones counted elsewhere into special pen categories made available.
class UnlockPenCategoryUtil {
public:
    UnlockPenCategoryUtil() = delete;

    static bool isFillCondition(pen::UnlockTriggerType trigger);
    // When the condition holds: each of the trigger's categories not yet available is
    // made available and announced with a popup; then the player data is saved.
    static void executeCustomEvent(pen::UnlockTriggerType trigger);
    // The same without popups, saving in every case; the last category made
    // available, or -1.
    static int checkSpecialCategoryAvailable(pen::UnlockTriggerType trigger);

private:
    // Makes the trigger's categories that are not yet available available; those, in table order.
    static std::vector<int> newlyAvailable(pen::UnlockTriggerType trigger);
};
