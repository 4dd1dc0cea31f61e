#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "select/table/Folder.h"

#include <functional>

class AreaTableCell;
class StageData;

// The horizontal strip of a folder's areas between two empty end cells. The centred
// cell is the focused area: a tap on a side cell centres it, a tap on the centred cell
// opens it. After a flick the strip coasts to rest without snapping.
class AreaTable : public platform::TableView, public platform::TableViewDataSource, private zf::core::Uncopyable {
public:
    // What the table tells its owner; a member that is not set is not called.
    class EventListener : public platform::Ref, private zf::core::Uncopyable {
    public:
        static EventListener* create();

        // A new cell became the focused one, given its area's stage data.
        std::function<void(StageData*)> areaTableDidScroll;
        // The centred cell was tapped.
        std::function<void(AreaTableCell*)> onAreaSelected;

    protected:
        EventListener() = default;
        virtual bool init() { return true; }
    };

    static constexpr float CELL_WIDTH = 758.0f;
    static constexpr float ANIMATION_DURATION = 0.5f;
    // How far the neighbours of the focused cell travel in the show and hide.
    static constexpr float NEIGHBOUR_SHIFT = 200.0f;
    static constexpr float MIN_CENTRING_DURATION = 0.1f;
    static constexpr float MAX_CENTRING_DURATION = 0.3f;
    // Closer than this share of a cell to the centre, a tapped cell counts as centred.
    static constexpr float CENTRED_SHARE = 0.3f;

    static AreaTable* create(const platform::Size& size);
    ~AreaTable() override;

    // Rebuilds the cells for a folder; the caller focuses the cell it wants.
    void reloadData(Folder::Type folder);
    // Centres a cell at once.
    void focus(int idx);
    void show();
    void hide();
    void showWithAnimation();
    void hideWithAnimation();
    // Centres the cell over a duration it returns; 0 and no move while scrolling is off.
    float fitToCell(AreaTableCell* cell);
    bool isDammyCellIndex(int idx) const;

    bool isAnimating() const { return _animating; }
    Folder::Type getFolderType() const { return _folderType; }
    int getFocusIdx() const { return _focusIdx; }
    void setScrollEnabled(bool enabled) { _scrollEnabled = enabled; }
    // Retains the listener.
    void setEventListener(EventListener* listener);
    AreaTableCell* getFocusedCell() const;

    void onExit() override;
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onTouchMoved(platform::Touch* touch, platform::Event* event) override;
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;
    void scrollViewDidScroll(platform::ScrollView* view) override;
    platform::Size tableCellSizeForIndex(platform::TableView* table, std::ptrdiff_t idx) override;
    platform::TableViewCell* tableCellAtIndex(platform::TableView* table, std::ptrdiff_t idx) override;
    std::ptrdiff_t numberOfCellsInTableView(platform::TableView* table) override;

protected:
    AreaTable() = default;
    bool initWithSize(const platform::Size& size);

private:
    float centredOffsetOf(int idx) const;
    AreaTableCell* cellAt(int idx) const;
    void notifyFocus();

    int _cellCount = 0;
    platform::Size _cellSize;
    platform::Size _dummyCellSize;
    int _focusIdx = 0;
    bool _scrollEnabled = true;
    bool _animating = false;
    EventListener* _listener = nullptr;
    Folder::Type _folderType = Folder::BASIC;
};
