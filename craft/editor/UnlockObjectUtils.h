#pragma once

#include "game/system/object/ObjectType.h"

#include <vector>

// Which object kinds the editor offers: a kind waiting for a story area is open once a
// later area is playable, or when the player's data lists it.
class UnlockObjectUtils {
public:
    // Stands for "no area unlocks it".
    static constexpr int NO_CONDITION = 44;
    // Kinds 0 to LAST_KIND are considered.
    static constexpr int LAST_KIND = 30;

    UnlockObjectUtils() = delete;

    // Ascending.
    static std::vector<object::Type> getAvailableObjects();
    // The area index the kind waits for, or NO_CONDITION.
    static int getAreaCondition(object::Type type);
    // Adds the kind to the player's list and saves; nothing when it is listed already.
    static void unlockObject(object::Type type);
};
