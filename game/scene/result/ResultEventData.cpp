/*
 * Works out what a finished story play unlocks and writes it to the player's progress while the
 * object is being created. A cleared play can open the next area and earn pen categories from two
 * fixed tables, one by area and one by band of stage numbers. What was newly unlocked stays in the
 * object for its owner to read. A failed play changes no progress.
 */
#include "game/scene/result/ResultEventData.h"

#include "game/area/LevelManager.h"
#include "pen/PenType.h"
#include "player/data/UserDataManager.h"

#include <new>

namespace {

ResultEventData::AreaCategories areaCategories()
{
    ResultEventData::AreaCategories table;
    for (stage::Area area = 0; area <= 9; ++area) {
        // Area indices start at 0 and these pen types at 1: area 0 gives pen type 1, area 9 gives
        // pen type 10.
        table.emplace_back(area, penTypeToCategoryIndex(area + 1));
    }
    return table;
}

ResultEventData::BandCategories bandCategories()
{
    const std::pair<ResultEventData::Duration, pen::Type> bands[] = {
        {{1, 100}, 11}, {{101, 200}, 12}, {{201, 300}, 13}, {{301, 400}, 15}, {{401, 500}, 49},
    };
    ResultEventData::BandCategories table;
    for (const auto& [band, penType] : bands) {
        table.emplace_back(band, penTypeToCategoryIndex(penType));
    }
    return table;
}

} // namespace

// Both tables are filled during static initialisation, so penTypeToCategoryIndex must work before
// main has started.
const ResultEventData::AreaCategories ResultEventData::AreaAllCrearUnlockCategories = areaCategories();
const ResultEventData::BandCategories ResultEventData::AllFillClearUnlockCategories = bandCategories();

ResultEventData* ResultEventData::create(bool cleared, int retryCount)
{
    auto* data = new (std::nothrow) ResultEventData();
    return platform::autoreleaseIfInitialized(data, data != nullptr && data->init(cleared, retryCount));
}

bool ResultEventData::init(bool cleared, int retryCount)
{
    if (cleared) {
        unlockAfterClear();
    } else {
        // Stored for a failed play only; after a clear the count stays 0.
        _retryCount = retryCount;
    }
    return true;
}

void ResultEventData::unlockAfterClear()
{
    LevelManager* progress = LevelManager::getInstance();
    UserDataManager* data = UserDataManager::getInstance();
    const stage::Information current = progress->getCurrentStageInformation();

    const stage::Area next = current.area + 1;
    // An area that is already playable is skipped, so clearing a stage again does not report the
    // same unlock twice.
    if (!progress->isPlayable(next) && progress->canUnlock(current.area)) {
        progress->setPlayable(next);
        _unlockAreas.push_back(next);
    }
    for (const auto& [area, category] : AreaAllCrearUnlockCategories) {
        if (area == current.area && progress->isAreaAllCleared(area) && !data->isAvailable(category)) {
            _categories.push_back(category);
        }
    }
    const int number = LevelManager::getStageNumber(current);
    for (const auto& [band, category] : AllFillClearUnlockCategories) {
        // Only the band holding the current stage can match: stage 150 falls in 101 to 200, and
        // every stage of that band must be cleared.
        if (band.first <= number && number <= band.last && progress->isAllCleared(band.first, band.last) &&
            !data->isAvailable(category)) {
            _categories.push_back(category);
        }
    }
    // Applied after both loops, so their availability checks see the state from before this play.
    for (int category : _categories) {
        data->setAvailable(category);
    }
    data->saveUserData();
}
