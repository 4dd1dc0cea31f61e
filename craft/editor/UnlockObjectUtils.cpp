/*
 * Decides which object kinds may be placed by combining a fixed table of area conditions with the
 * player's progress and stored unlock list. A kind absent from the table is open from the start.
 * unlockObject() extends the stored list, which getAvailableObjects() reads afresh on each call.
 */
#include "craft/editor/UnlockObjectUtils.h"

#include "player/data/UserDataManager.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace {

const std::map<object::Type, int> UNLOCK_AREAS {
    {object::CANT_TOUCH_AREA, 3}, {object::LASER, 5},           {object::SWITCH, 5},
    {object::ROTATE_FLOOR, 7},    {object::FADE_OUT_OBJECT, 9},
};

bool isListed(const UserDataManager::Words& list, object::Type type)
{
    return std::find(list.begin(), list.end(), static_cast<std::uint32_t>(type)) != list.end();
}

} // namespace

std::vector<object::Type> UnlockObjectUtils::getAvailableObjects()
{
    const UserDataManager* player = UserDataManager::getInstance();
    const int latestArea = player->getLatestArea();
    const UserDataManager::Words unlocked = player->getUnlockedObjects();
    std::vector<object::Type> available;
    for (int kind = 0; kind <= LAST_KIND; ++kind) {
        const auto type = static_cast<object::Type>(kind);
        const auto condition = UNLOCK_AREAS.find(type);
        // The area has to be passed, not just reached: a laser waits for area 5, so it stays
        // closed while the latest area is 5 and opens at 6, unless it is listed.
        if (condition == UNLOCK_AREAS.end() || condition->second < latestArea || isListed(unlocked, type)) {
            available.push_back(type);
        }
    }
    return available;
}

int UnlockObjectUtils::getAreaCondition(object::Type type)
{
    const auto condition = UNLOCK_AREAS.find(type);
    return condition == UNLOCK_AREAS.end() ? NO_CONDITION : condition->second;
}

void UnlockObjectUtils::unlockObject(object::Type type)
{
    UserDataManager* player = UserDataManager::getInstance();
    UserDataManager::Words unlocked = player->getUnlockedObjects();
    if (isListed(unlocked, type)) {
        return;
    }
    // The list is a local copy, so it must be set back on the player before saving.
    unlocked.push_back(static_cast<std::uint32_t>(type));
    player->setUnlockedObjects(unlocked);
    player->saveUserData();
}
