#pragma once

#include "select/StageTable.h"

#include <functional>

class FestivalLevelCard;
class FestivalPackData;
class FestivalTableViewCell;

// The pages of a festival pack's stages, in the pack's order.
class FestivalTable : public StageTable {
public:
    // The stage table's record with the festival card's touch.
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
    // While set, touches are refused.
    void setAnimating(bool animating) { _animating = animating; }
    // Retained; the festival member gets the touched festival cards.
    void setEventListener(FestivalEventListener* listener);
    // The focused cell's card of that pack position.
    FestivalLevelCard* getStageCard(const stage::Index& index) const;

    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;
    platform::TableViewCell* tableCellAtIndex(platform::TableView* table, std::ptrdiff_t idx) override;
    std::ptrdiff_t numberOfCellsInTableView(platform::TableView* table) override;

private:
    FestivalTable() = default;
    bool initWithPack(FestivalPackData* pack, const platform::Size& size);

    FestivalPackData* _pack = nullptr;
    FestivalEventListener* _festivalListener = nullptr;
};
