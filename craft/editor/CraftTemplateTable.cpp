/*
 * Lays the template stages out as pages of cards in a sideways table and settles the table on one
 * page after a drag. Setup fixes the page figures first, then installs the mediator, through which
 * the base table asks for page count, page size and cells. A tap travels the other way: the touch
 * handlers store its location, the mediator passes on the touched cell, and the card under that
 * location goes to the listener. While _snapping is set, new touches, selections and further snaps
 * are refused.
 */
#include "craft/editor/CraftTemplateTable.h"

#include "app/common/SoundManager.h"
#include "craft/editor/CraftTemplateStructures.h"
#include "craft/editor/CraftTutorialManager.h"
#include "game/scene/StageData.h"
#include "platform/scene/Director.h"
#include "platform/scene/Touch.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/ui/TableViewCell.h"
#include "ui/LevelCard.h"

#include <algorithm>
#include <cmath>
#include <new>

using platform::Vec2;

namespace {
constexpr int COLUMNS = 3;
} // namespace

CraftTemplateTable::EventListener* CraftTemplateTable::EventListener::create()
{
    auto* listener = new (std::nothrow) EventListener();
    return platform::autoreleaseIfInitialized(listener, listener != nullptr);
}

CraftTemplateTable::Mediator* CraftTemplateTable::Mediator::create(CraftTemplateTable* table)
{
    auto* mediator = new (std::nothrow) Mediator();
    if (mediator != nullptr) {
        // Not retained: the table retains its mediator, so a reference back would keep both alive
        // for good.
        mediator->_table = table;
    }
    return platform::autoreleaseIfInitialized(mediator, mediator != nullptr);
}

std::ptrdiff_t CraftTemplateTable::Mediator::numberOfCellsInTableView(platform::TableView*)
{
    return _table->getPageCount();
}

platform::Size CraftTemplateTable::Mediator::cellSizeForTable(platform::TableView*)
{
    return _table->getPageSize();
}

platform::TableViewCell* CraftTemplateTable::Mediator::tableCellAtIndex(platform::TableView*, std::ptrdiff_t idx)
{
    return _table->createCell(static_cast<int>(idx));
}

void CraftTemplateTable::Mediator::tableCellTouched(platform::TableView*, platform::TableViewCell* cell)
{
    _table->selectCardAtTouch(cell);
}

CraftTemplateTable* CraftTemplateTable::create(const platform::Size& viewSize, EventListener* listener)
{
    auto* table = new (std::nothrow) CraftTemplateTable();
    return platform::autoreleaseIfInitialized(table, table != nullptr && table->initWithListener(viewSize, listener));
}

CraftTemplateTable::~CraftTemplateTable()
{
    // Detached before the release, because the base class is destroyed after this body and would
    // otherwise still hold pointers to a released mediator.
    setDataSource(nullptr);
    setDelegate(nullptr);
    platform::safeRelease(_listener);
    platform::safeRelease(_mediator);
}

bool CraftTemplateTable::initWithListener(const platform::Size& viewSize, EventListener* listener)
{
    if (!initWithViewSize(viewSize)) {
        return false;
    }
    _pageSize = viewSize;
    _cardsPerPage = platform::Director::getInstance()->getWinSize().height >= TALL_WINDOW ? 12 : 6;
    const int templates = static_cast<int>(craftTemplateStructures().size());
    // Rounds up so that a part-filled page counts: 12 templates at 6 per page give 17 / 6 = 2, at
    // 12 per page 23 / 12 = 1.
    _pageCount = (templates + _cardsPerPage - 1) / _cardsPerPage;
    platform::assignRetained(_listener, listener);
    _mediator = Mediator::create(this);
    if (_mediator == nullptr) {
        return false;
    }
    _mediator->retain();
    setDataSource(_mediator);
    setDelegate(_mediator);
    setDirection(Direction::HORIZONTAL);
    // Comes last, since the mediator answers from the page fields set above and createCell already
    // calls the listener.
    reloadData();
    return true;
}

platform::TableViewCell* CraftTemplateTable::createCell(int page)
{
    platform::TableViewCell* cell = platform::TableViewCell::create();
    if (cell == nullptr) {
        return nullptr;
    }
    const std::vector<std::string>& templates = craftTemplateStructures();
    for (int place = 0; place < _cardsPerPage; ++place) {
        // With 6 cards per page, place 2 on page 1 is template 8.
        const int index = page * _cardsPerPage + place;
        if (index >= static_cast<int>(templates.size())) {
            break;
        }
        stage::remote::Information record;
        record.structure = templates[static_cast<std::size_t>(index)];
        StageData* stage = StageData::create(record, place);
        LevelCard* card = stage != nullptr ? LevelCard::create(stage, LevelCard::SMALL) : nullptr;
        if (card == nullptr) {
            // The slot stays empty. Later cards keep their positions and tags, because both come
            // from place and not from a count of the cards made.
            continue;
        }
        card->setPosition(calcCardPosition(place, card->getContentSize()));
        card->setTag(place);
        // Falling z-orders, 6 down to 1 on a six-card page, draw earlier cards over later ones
        // where they overlap.
        cell->addChild(card, _cardsPerPage - place);
    }
    if (_listener != nullptr && _listener->onCellCreated) {
        _listener->onCellCreated(cell);
    }
    return cell;
}

// Shares the space left over as equal gaps, one more than there are columns or rows. On a page
// 1000 wide with cards 280 wide the gap is (1000 - 840) / 4 = 40, so the column centres are 180,
// 500 and 820.
Vec2 CraftTemplateTable::calcCardPosition(int place, const platform::Size& cardSize) const
{
    const int rows = (_cardsPerPage + COLUMNS - 1) / COLUMNS;
    const float horizontalGap = (_pageSize.width - COLUMNS * cardSize.width) / (COLUMNS + 1);
    const float verticalGap = (_pageSize.height - rows * cardSize.height) / (rows + 1);
    const float x = cardSize.width / 2.0f + horizontalGap + (cardSize.width + horizontalGap) * (place % COLUMNS);
    const float y = cardSize.height / 2.0f + verticalGap + (cardSize.height + verticalGap) * (place / COLUMNS);
    // Rows are counted from the top while y grows upwards, hence the flip.
    return Vec2(x, _pageSize.height - y);
}

float CraftTemplateTable::offsetAtIdx(int page) const
{
    return std::trunc(-_pageSize.width * static_cast<float>(page));
}

// Moves at most one page from _currentPage. On page 0 of width 1000, an offset of -300 gives ratio
// 0.3, so page 1 is reached in 0.7 * 0.3 = 0.21 s. An offset of -150 gives 0.15, within
// SNAP_RATIO, and the page slides back in RETURN_SECONDS.
void CraftTemplateTable::fitToNearlyCell()
{
    stopDeceleration();
    const float ratio = -(getContentOffset().x - offsetAtIdx(_currentPage)) / _pageSize.width;
    int page = _currentPage;
    float seconds = RETURN_SECONDS;
    if (std::fabs(ratio) > SNAP_RATIO) {
        page = std::min(std::max(_currentPage + (ratio < 0.0f ? -1 : 1), 0), std::max(_pageCount - 1, 0));
        SoundManager::getInstance()->playSE(Sound::SE::SLIDE);
        seconds = std::max((1.0f - std::fabs(ratio)) * SNAP_SECONDS, 0.0f);
    }
    _currentPage = page;
    // Set before the offset is animated, so that scroll reports from the animation do not start
    // another snap. The delayed action below clears it after the same number of seconds.
    _snapping = true;
    setContentOffsetInDuration(Vec2(offsetAtIdx(page), 0.0f), seconds);
    runAction(platform::Sequence::create(platform::DelayTime::create(seconds),
                                         platform::CallFunc::create([this] { _snapping = false; })));
}

void CraftTemplateTable::scrollViewDidScroll(platform::ScrollView* view)
{
    TableView::scrollViewDidScroll(view);
    if (_snapping || isDragging() || !isDecelerating()) {
        return;
    }
    const float x = getContentOffset().x;
    // Snaps only while the offset is within the scroll range; beyond the first or last page the
    // base table is left to act.
    if (x >= minContainerOffset().x && x <= maxContainerOffset().x) {
        fitToNearlyCell();
    }
}

bool CraftTemplateTable::onTouchBegan(platform::Touch* touch, platform::Event* event)
{
    if (_snapping) {
        return false;
    }
    _lastTouchLocation = touch->getLocation();
    return TableView::onTouchBegan(touch, event);
}

void CraftTemplateTable::onTouchMoved(platform::Touch* touch, platform::Event* event)
{
    _lastTouchLocation = touch->getLocation();
    // Twelve cards fit on one page, so only the six-card layout scrolls, and not while the
    // tutorial runs. The location above is stored either way, as a tap still needs it.
    if (_cardsPerPage == 6 && !CraftTutorialManager::getInstance()->isTutorialNeeded()) {
        TableView::onTouchMoved(touch, event);
    }
}

void CraftTemplateTable::selectCardAtTouch(platform::TableViewCell* cell)
{
    if (_snapping || cell == nullptr || _listener == nullptr || !_listener->onStageSelected) {
        return;
    }
    // The table reports only the cell, so the card is found by location. Card bounding boxes are
    // in cell coordinates, and the scene point must be converted to match.
    const Vec2 point = cell->convertToNodeSpace(_lastTouchLocation);
    for (platform::Node* child : cell->getChildren()) {
        auto* card = dynamic_cast<LevelCard*>(child);
        if (card != nullptr && card->getBoundingBox().containsPoint(point)) {
            _listener->onStageSelected(card);
            return;
        }
    }
}
