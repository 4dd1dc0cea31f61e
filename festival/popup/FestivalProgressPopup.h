#pragma once

#include "app/popup/ClosablePopup.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

class FestivalPackData;
class FestivalPresentData;
class PKTableView;
namespace platform {
class Label;
}

// A pack's rewards as a horizontal carousel: the reward in the middle at full size, the
// others shrunk, and a counter of cleared stages against the middle reward's clear count.
// Two empty cells stand before and two after the rewards.
class FestivalProgressPopup : public ClosablePopup,
                              public platform::TableViewDataSource,
                              public platform::TableViewDelegate {
public:
    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;
    static constexpr float CELL_WIDTH = 220.0f;
    static constexpr float CELL_HEIGHT = 280.0f;
    static constexpr int EDGE_CELLS = 2;
    // Within this distance of the middle a reward stands still at full size.
    static constexpr float HOLD_DISTANCE = 55.0f;
    static constexpr float SMALLEST_SCALE = 0.6f;

    static FestivalProgressPopup* create(FestivalPackData* pack, int clearedCount);
    ~FestivalProgressPopup() override;

    Popup::Type getType() const override { return Popup::FESTIVAL_PROGRESS; }

    bool isValidIdx(int index) const;
    // The reward of a valid cell, else null.
    FestivalPresentData* getData(int index) const;
    void setCurrentIndex(int index);
    int getCurrentIndex() const { return _currentIndex; }
    void scrollToIdx(int index);
    void setEdgeCellToCenterIfNeeded(platform::ScrollView* view);
    void setCellFixedAndScale(platform::ScrollView* view);
    // The content scale of a cell whose middle lies this far from the view's middle.
    static float scaleAtDistance(float distance);

    PKTableView* getTable() const { return _table; }
    platform::Label* getCounterLabel() const { return _counterLabel; }

    std::ptrdiff_t numberOfCellsInTableView(platform::TableView* table) override;
    platform::Size tableCellSizeForIndex(platform::TableView* table, std::ptrdiff_t index) override;
    platform::Size cellSizeForTable(platform::TableView* table) override;
    platform::TableViewCell* tableCellAtIndex(platform::TableView* table, std::ptrdiff_t index) override;
    void tableCellTouched(platform::TableView* table, platform::TableViewCell* cell) override;
    void scrollViewDidScroll(platform::ScrollView* view) override;

private:
    FestivalProgressPopup() = default;
    bool initWithPack(FestivalPackData* pack, int clearedCount);
    int rewardCount() const;
    bool isReached(FestivalPresentData* reward) const;

    FestivalPackData* _pack = nullptr;
    int _clearedCount = 0;
    PKTableView* _table = nullptr;
    platform::Label* _counterLabel = nullptr;
    int _currentIndex = 0;
};
