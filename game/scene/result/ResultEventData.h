#pragma once

#include "platform/base/Ref.h"
#include "select/StageInformation.h"

#include <utility>
#include <vector>

// What one finished story play unlocked, applied to the player's progress when created:
// the next area, and pen categories for clearing a whole area or a whole band of global
// stage numbers. A failed play only carries its retry count.
class ResultEventData : public platform::Ref {
public:
    // A band of global stage numbers, both ends included.
    struct Duration {
        Duration(int firstStage, int lastStage) : first(firstStage), last(lastStage) {}
        int first;
        int last;
    };
    using AreaCategories = std::vector<std::pair<stage::Area, int>>;
    using BandCategories = std::vector<std::pair<Duration, int>>;
    static const AreaCategories AreaAllCrearUnlockCategories;
    static const BandCategories AllFillClearUnlockCategories;

    // Reads the current story stage from the story progress.
    static ResultEventData* create(bool cleared, int retryCount);
    ~ResultEventData() override = default;

    const std::vector<int>& getCategories() const { return _categories; }
    const std::vector<stage::Area>& getUnlockAreas() const { return _unlockAreas; }
    int getRetryCount() const { return _retryCount; }
    void clearArea() { _unlockAreas.clear(); }
    void addCategory(int category) { _categories.push_back(category); }

private:
    ResultEventData() = default;
    bool init(bool cleared, int retryCount);
    void unlockAfterClear();

    std::vector<int> _categories;
    std::vector<stage::Area> _unlockAreas;
    int _retryCount = 0;
};
