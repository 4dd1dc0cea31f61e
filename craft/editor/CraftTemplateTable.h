/*
 * Declares the paged card table with its two helpers: a listener carrying the owner's callbacks
 * and a mediator that stands between the base table and this class. The table retains both and
 * releases them in its destructor. Page size, cards per page and page count are fixed at creation;
 * afterwards only the current page, the snapping flag and the last touch location change.
 */
#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <functional>

class LevelCard;

// The template cards in pages that scroll sideways and snap to whole pages: 12 cards on
// one page from a window 720 high, else 6 on each of 2 pages.
class CraftTemplateTable : public platform::TableView, private zf::core::Uncopyable {
public:
    class EventListener : public platform::Ref, private zf::core::Uncopyable {
    public:
        static EventListener* create();

        // May be left empty; taps are then ignored. Receives the card whose bounding box holds the
        // tap.
        std::function<void(LevelCard*)> onStageSelected;
        // Runs at the end of createCell, when the page's cards are in place. Set it before the
        // listener goes to create(), since the table loads its cells during setup.
        std::function<void(platform::TableViewCell*)> onCellCreated;

    private:
        EventListener() = default;
    };

    // Answers the table's questions; refers to its table without retaining it.
    class Mediator : public platform::Ref,
                     public platform::TableViewDataSource,
                     public platform::TableViewDelegate,
                     private zf::core::Uncopyable {
    public:
        static Mediator* create(CraftTemplateTable* table);

        std::ptrdiff_t numberOfCellsInTableView(platform::TableView* table) override;
        platform::Size cellSizeForTable(platform::TableView* table) override;
        platform::TableViewCell* tableCellAtIndex(platform::TableView* table, std::ptrdiff_t idx) override;
        void tableCellTouched(platform::TableView* table, platform::TableViewCell* cell) override;

    private:
        Mediator() = default;

        CraftTemplateTable* _table = nullptr;
    };

    static constexpr float TALL_WINDOW = 720.0f;
    // Share of a page width that a drag must exceed to turn the page; exactly 0.2 returns to the
    // old one.
    static constexpr float SNAP_RATIO = 0.2f;
    // Time for a full page width; a snap takes only the share still to be covered.
    static constexpr float SNAP_SECONDS = 0.3f;
    static constexpr float RETURN_SECONDS = 0.15f;

    static CraftTemplateTable* create(const platform::Size& viewSize, EventListener* listener);
    ~CraftTemplateTable() override;

    platform::TableViewCell* createCell(int page);
    platform::Vec2 calcCardPosition(int place, const platform::Size& cardSize) const;
    float offsetAtIdx(int page) const;
    void fitToNearlyCell();

    int getCardsPerPage() const { return _cardsPerPage; }
    int getPageCount() const { return _pageCount; }
    int getCurrentPage() const { return _currentPage; }
    bool isSnapping() const { return _snapping; }
    const platform::Size& getPageSize() const { return _pageSize; }

    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onTouchMoved(platform::Touch* touch, platform::Event* event) override;
    void scrollViewDidScroll(platform::ScrollView* view) override;

private:
    CraftTemplateTable() = default;
    bool initWithListener(const platform::Size& viewSize, EventListener* listener);
    void selectCardAtTouch(platform::TableViewCell* cell);

    int _cardsPerPage = 6;
    int _pageCount = 0;
    platform::Size _pageSize;
    int _currentPage = 0;
    // True from the start of a snap until its timer ends, which also covers a slide back to the
    // same page.
    bool _snapping = false;
    // The touch's last scene location.
    platform::Vec2 _lastTouchLocation;
    EventListener* _listener = nullptr;
    Mediator* _mediator = nullptr;
};
