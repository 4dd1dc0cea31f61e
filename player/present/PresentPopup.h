#pragma once

#include "app/popup/ClosablePopup.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "player/data/UserData.h"

#include <functional>

class CoinDropLayer;
class PKTableView;
class PresentData;
class PresentTableViewCell;
class SlideInCoinBoxLayer;

// The present box: one row per receivable present. Receiving is the opener's callback;
// the box plays the coin animation or opens the pen-category popup around it.
class PresentPopup : public ClosablePopup, public platform::TableViewDataSource, public platform::TableViewDelegate {
public:
    using Presents = UserData::Presents;
    using ReceiveCallback = std::function<void(PresentPopup* popup, PresentData* present)>;

    static PresentPopup* create(const Presents& presents, const ReceiveCallback& onReceive);
    ~PresentPopup() override;

    Type getType() const override { return PRESENT; }
    analytics::screen::Type getScreenType() const override;

    // Takes a copy; the table shows it at its next reload (0.1 s after a receive).
    void setPresents(const Presents& presents) { _presents = presents; }
    void onTouchReceiveButton(PresentTableViewCell* cell, PresentData* present);

    std::ptrdiff_t numberOfCellsInTableView(platform::TableView* table) override;
    platform::Size tableCellSizeForIndex(platform::TableView* table, std::ptrdiff_t index) override;
    platform::TableViewCell* tableCellAtIndex(platform::TableView* table, std::ptrdiff_t index) override;
    void tableCellTouched(platform::TableView* table, platform::TableViewCell* cell) override {}

    PKTableView* getTable() const { return _table; }
    bool isReceivable() const { return _receivable; }

private:
    PresentPopup() = default;
    bool initWithPresents(const Presents& presents, const ReceiveCallback& onReceive);
    void showEmptyText();
    void playCoinAnimation(int amount);

    Presents _presents;
    ReceiveCallback _onReceive;
    bool _receivable = true;
    PKTableView* _table = nullptr;
    SlideInCoinBoxLayer* _coinBoxLayer = nullptr;
    CoinDropLayer* _coinDropLayer = nullptr;
};
