#pragma once

#include "select/table/StageTable.h"

#include <functional>

class FestivalLevelCard;
class FestivalPackData;
class FestivalTableViewCell;

// A festival pack's stages as horizontally paged cards, 12 a page on a tall table and 6
// otherwise: a released drag snaps to the nearest page, a tapped card is reported, a
// vertical swipe or a pinch-in asks to leave.
class FestivalTable : public StageTable {
public:
    // The stage table's callbacks and the festival card's tap; the table never calls
    // onStageSelected.
    class FestivalEventListener : public StageTable::EventListener {
    public:
        static FestivalEventListener* create();

        std::function<void(FestivalTableViewCell*, FestivalLevelCard*)> onFestivalStageSelected;

    private:
        FestivalEventListener() = default;
    };

    static FestivalTable* create(FestivalPackData* pack, const platform::Size& size);
    ~FestivalTable() override;

    FestivalPackData* getPackData() const { return _pack; }
    // Pages of the stages, the last one possibly partial; at least one.
    int getPageCount() const { return _cellCount; }
    void setAnimating(bool animating) { _animating = animating; }
    // Page 0, then every page anew.
    void reloadData();

    platform::TableViewCell* tableCellAtIndex(platform::TableView* table, std::ptrdiff_t idx) override;

protected:
    StageData* getStageDataForCell(int idx) const override;
    void reportSelected(EventListener* listener, StageTableCell* cell, LevelCard* card) override;

private:
    FestivalTable() = default;
    bool initWithPack(FestivalPackData* pack, const platform::Size& size);

    FestivalPackData* _pack = nullptr;
};
