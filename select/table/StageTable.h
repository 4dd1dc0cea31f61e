#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "select/StageIndex.h"
#include "select/table/Folder.h"

#include <functional>

class LevelCard;
class StageData;
class StageTableCell;

// The horizontally paged strip of a folder's stages, one StageTableCell per page. A
// finger that lifts after dragging snaps the strip at most one page on; a tap on a card
// selects it; a pinch-in or a mostly vertical swipe asks to leave.
class StageTable : public platform::TableView, public platform::TableViewDataSource, private zf::core::Uncopyable {
public:
    // What the table tells its owner; a member that is not set is not called.
    class EventListener : public platform::Ref, private zf::core::Uncopyable {
    public:
        static EventListener* create();

        // The table settled on a cell, given that cell's stage data.
        std::function<void(StageData*)> stageTableDidScroll;
        std::function<void(StageTableCell*, LevelCard*)> onStageSelected;
        std::function<void()> onStageSelectCancelled;

    protected:
        EventListener() = default;
        virtual bool init() { return true; }
    };

    // The least content height, in design units, for 12 cards a cell.
    static constexpr float ENOUGH_SPACE_HEIGHT = 720.0f;
    static constexpr float ANIMATION_DURATION = 0.5f;
    // Below this share of the fingers' starting distance two fingers pinch in.
    static constexpr float PINCH_IN_RATIO = 0.65f;
    // A snap from further than this share of a cell goes to the neighbour.
    static constexpr float SNAP_THRESHOLD = 0.2f;
    static constexpr float SNAP_DURATION = 0.3f;
    static constexpr float SETTLE_DURATION = 0.15f;
    // A swipe cancels when mostly vertical, shorter than this sideways and taller than
    // a fifth of the table.
    static constexpr float CANCEL_MAX_SIDEWAYS = 200.0f;
    static constexpr float CANCEL_HEIGHT_SHARE = 0.2f;

    static StageTable* create(const platform::Size& size);
    ~StageTable() override;

    // Rebuilds the cells for a folder at cell 0; the caller focuses the cell it wants.
    void reloadData(Folder::Type folder);
    void show();
    void hide();
    void showWithAnimation();
    void hideWithAnimation();
    void hideWithAnimationForFestival();
    void hideWithAnimationForUserStage();
    // Centres a cell at once, without a notification.
    void focus(int idx);
    void fitToNearlyCell();
    float offsetAtIdx(int idx) const;

    int getFocusIdx() const { return _focusIdx; }
    bool isAnimating() const { return _animating; }
    bool isAffordEnoughSpace() const { return _affordEnoughSpace; }
    int getStagePerCell() const;
    Folder::Type getFolderType() const { return _folderType; }
    void setScrollEnabled(bool enabled) { _scrollEnabled = enabled; }
    // Retains the listener.
    void setEventListener(EventListener* listener);
    StageTableCell* getFocusedCell() const;
    LevelCard* getStageCard(const stage::Index& index) const;
    void showLastCard();
    void hideLastCard();
    void focusLastCell();

    void onExit() override;
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onTouchMoved(platform::Touch* touch, platform::Event* event) override;
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;
    void scrollViewDidScroll(platform::ScrollView* view) override;
    platform::Size cellSizeForTable(platform::TableView* table) override;
    platform::TableViewCell* tableCellAtIndex(platform::TableView* table, std::ptrdiff_t idx) override;
    std::ptrdiff_t numberOfCellsInTableView(platform::TableView* table) override;

protected:
    StageTable() = default;
    bool initWithSize(const platform::Size& size);
    // The table's own show, wait and hide while a focused cell's hide runs.
    void runHideOfFocusedCell(const std::function<void(StageTableCell*)>& hideCell);
    // Finger travel that asks to leave the stage view.
    bool isCancellingSwipe(const platform::Vec2& travel) const;
    StageTableCell* cellAt(int idx) const;
    // The stage reported when the table settles on a cell.
    virtual StageData* getStageDataForCell(int idx) const;
    // A tap on a card of a cell.
    virtual void reportSelected(EventListener* listener, StageTableCell* cell, LevelCard* card);

    int _cellCount = 0;
    platform::Size _cellSize;
    bool _affordEnoughSpace = false;
    int _focusIdx = 0;
    bool _scrollEnabled = true;
    bool _animating = false;
    EventListener* _listener = nullptr;
    bool _pinchedIn = false;
    Folder::Type _folderType = Folder::NONE;
};
