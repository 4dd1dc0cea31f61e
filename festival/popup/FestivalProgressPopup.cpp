/*
 * Shows a pack's rewards in a horizontally scrolling table and keeps one of them in the middle.
 * The popup is both data source and delegate: cell indexes run two ahead of reward positions
 * because of the empty edge cells, and getData converts between them. Each scroll event first
 * limits the offset, then rescales the cells and makes the one held in the middle current, which
 * updates the counter. The init opens on the first reward not yet reached.
 */
#include "festival/popup/FestivalProgressPopup.h"

#include "app/common/LocalizedTemplate.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "festival/data/FestivalPackData.h"
#include "festival/data/FestivalPresentData.h"
#include "festival/data/FestivalPresentStageClearCondition.h"
#include "festival/popup/FestivalProgressTableViewCell.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "ui/RoundFrame.h"
#include "ui/table/PKTableView.h"

#include <algorithm>
#include <cmath>
#include <new>

using zf::core::PointUtils;

namespace {
constexpr float TABLE_WIDTH_SHARE = 0.9f;
const platform::Color3B COUNTER_FRAME_COLOR(242, 242, 242);
const platform::Size COUNTER_FRAME_SIZE(270.0f, 60.0f);
constexpr float COUNTER_FRAME_MARGIN = 40.0f;
constexpr float CHECK_MARGIN = 7.0f;
constexpr float COUNTER_FONT_SIZE = 28.0f;
const platform::Color3B COUNTER_COLOR(69, 69, 69);
constexpr const char* CHECK_ICON = "ui_check_icon_m.png";

std::string counterText(int done, int needed)
{
    std::string text;
    LocalizedTemplate::fill("%d / %d", {done, needed}, text);
    return text;
}
} // namespace

FestivalProgressPopup* FestivalProgressPopup::create(FestivalPackData* pack, int clearedCount)
{
    auto* popup = new (std::nothrow) FestivalProgressPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithPack(pack, clearedCount));
}

FestivalProgressPopup::~FestivalProgressPopup()
{
    if (_table != nullptr) {
        // The table is a child of the card and can outlive this destructor body, so it must stop
        // calling back into the popup first.
        _table->setDelegate(nullptr);
    }
    platform::safeRelease(_pack);
}

bool FestivalProgressPopup::initWithPack(FestivalPackData* pack, int clearedCount)
{
    if (pack == nullptr || !ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    platform::assignRetained(_pack, pack);
    _clearedCount = clearedCount;
    _table = PKTableView::create(this, platform::Size(card->getContentSize().width * TABLE_WIDTH_SHARE, CELL_HEIGHT));
    if (_table == nullptr) {
        return false;
    }
    // The delegate and direction are set before reloadData, so that the first layout already uses
    // them.
    _table->setDelegate(this);
    _table->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    _table->setShowsVerticalScrollIndicator(false);
    _table->setPosition(PointUtils::pointToParent(_table, card, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    card->addChild(_table);

    RoundFrame* frame = RoundFrame::create(RoundFrame::FRAMELESS, COUNTER_FRAME_COLOR, COUNTER_FRAME_SIZE, nullptr);
    if (frame == nullptr) {
        return false;
    }
    frame->setPosition(PointUtils::pointToParent(frame, card, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM,
                                                 PointUtils::Margin(0.0f, COUNTER_FRAME_MARGIN)));
    card->addChild(frame);
    if (platform::Sprite* check = platform::Sprite::createWithSpriteFrameName(CHECK_ICON)) {
        check->setPosition(PointUtils::pointToParent(check, frame, PointUtils::HPos::LEFT, PointUtils::VPos::CENTER,
                                                     PointUtils::Margin(CHECK_MARGIN)));
        frame->addChild(check);
    }
    // The zeros are a placeholder; setCurrentIndex writes the real numbers below if there is a
    // reward.
    _counterLabel = zf::core::LabelUtils::createLabel(counterText(0, 0), COUNTER_FONT_SIZE, COUNTER_COLOR);
    if (_counterLabel != nullptr) {
        _counterLabel->setPosition(
            PointUtils::pointToParent(_counterLabel, frame, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
        frame->addChild(_counterLabel);
    }
    _table->reloadData();

    int reached = 0;
    // Counts the reached rewards from the front and stops at the first unreached one, so the
    // pack's order matters.
    while (reached < rewardCount() && isReached(_pack->getPresents().at(static_cast<std::size_t>(reached)))) {
        ++reached;
    }
    // With 5 rewards and 3 reached, this is 3 + 2 = 5, the cell of the fourth reward. With all 5
    // reached it is 4 + 2 = 6, the last one. Without rewards it is -1 + 2 = 1, an edge cell, which
    // both calls below ignore.
    const int opening = std::min(reached, rewardCount() - 1) + EDGE_CELLS;
    scrollToIdx(opening);
    // The scroll is animated, so the index is set directly to have the counter right from the
    // start.
    setCurrentIndex(opening);
    return true;
}

int FestivalProgressPopup::rewardCount() const
{
    return static_cast<int>(_pack->getPresents().size());
}

bool FestivalProgressPopup::isReached(FestivalPresentData* reward) const
{
    return reward->isSatisfied(_clearedCount);
}

bool FestivalProgressPopup::isValidIdx(int index) const
{
    // With 5 rewards the valid cells are 2 to 6; 0, 1, 7 and 8 are the empty edges.
    return index >= EDGE_CELLS && index < rewardCount() + EDGE_CELLS;
}

FestivalPresentData* FestivalProgressPopup::getData(int index) const
{
    return isValidIdx(index) ? _pack->getPresents().at(static_cast<std::size_t>(index - EDGE_CELLS)) : nullptr;
}

void FestivalProgressPopup::setCurrentIndex(int index)
{
    // _currentIndex starts at 0, which is an edge cell, so the first valid index gets through.
    // After that, repeated calls during a scroll leave the label alone.
    if (!isValidIdx(index) || index == _currentIndex) {
        return;
    }
    _currentIndex = index;
    FestivalPresentData* reward = getData(index);
    const int needed = reward->getCondition()->getStages();
    if (_counterLabel != nullptr) {
        // A reached reward shows its own count on both sides instead of the higher total: with 12
        // cleared, a reached reward needing 10 reads "10 / 10", and an unreached one needing 15
        // reads "12 / 15".
        _counterLabel->setString(counterText(isReached(reward) ? needed : _clearedCount, needed));
    }
}

void FestivalProgressPopup::scrollToIdx(int index)
{
    if (!isValidIdx(index)) {
        return;
    }
    // Puts the cell's middle at the view's middle. In a view 828 wide, cell 2 has its middle at
    // 2.5 * 220 = 550, so the offset is -(550 - 414) = -136. Offsets are negative because the
    // content moves left.
    const float x = -((static_cast<float>(index) + 0.5f) * CELL_WIDTH - _table->getViewSize().width / 2);
    _table->setContentOffset(platform::Vec2(x, 0.0f), true);
}

void FestivalProgressPopup::setEdgeCellToCenterIfNeeded(platform::ScrollView* view)
{
    const float x = view->getContentOffset().x;
    const float halfView = view->getViewSize().width / 2;
    // The scroll range runs from the first reward centred to the last one centred. In a view 828
    // wide with 5 rewards that is 136 to 1430 - 414 = 1016, compared with the negated offset.
    const float first = (EDGE_CELLS + 0.5f) * CELL_WIDTH - halfView;
    const float last = (static_cast<float>(rewardCount() + EDGE_CELLS) - 0.5f) * CELL_WIDTH - halfView;
    if (-x < first) {
        // Set without animation, so the content stops at the limit at once. The comparisons are
        // strict, so an offset exactly at a limit is left as it is.
        view->setContentOffset(platform::Vec2(-first, 0.0f));
    } else if (last < -x && rewardCount() > 0) {
        view->setContentOffset(platform::Vec2(-last, 0.0f));
    }
}

float FestivalProgressPopup::scaleAtDistance(float distance)
{
    // Full size holds up to 55 from the middle, then the scale falls evenly over the next 55. At
    // 82.5, beyond is 27.5 and the scale 27.5 * 0.4 / 55 + 0.6 = 0.8; from 110 on it stays at 0.6.
    const float beyond = std::min(std::fabs(distance) - HOLD_DISTANCE, HOLD_DISTANCE);
    if (beyond <= 0.0f) {
        return 1.0f;
    }
    return (HOLD_DISTANCE - beyond) * (1.0f - SMALLEST_SCALE) / HOLD_DISTANCE + SMALLEST_SCALE;
}

void FestivalProgressPopup::setCellFixedAndScale(platform::ScrollView* view)
{
    // The view's middle in the container's coordinates: an offset of -136 in a view 828 wide gives
    // 414 + 136 = 550.
    const float middle = view->getViewSize().width / 2 - view->getContentOffset().x;
    for (platform::Node* child : view->getContainer()->getChildren()) {
        // The edge cells are plain table cells, so the cast skips them and they can never become
        // current.
        auto* cell = dynamic_cast<FestivalProgressTableViewCell*>(child);
        if (cell == nullptr) {
            continue;
        }
        const float distance = middle - (cell->getPositionX() + cell->getContentSize().width * 0.5f);
        // Cell middles lie 220 apart and the zone is 110 wide, so at most one cell is held at a
        // time. Halfway between two rewards none is, and the current index stays as it was.
        if (std::fabs(distance) <= HOLD_DISTANCE) {
            setCurrentIndex(static_cast<int>(cell->getIdx()));
            cell->setScale(1.0f);
            // Passing the distance on lets the reward stay in the middle while its cell scrolls
            // beneath it.
            cell->setOffset(distance);
        } else {
            cell->setScale(scaleAtDistance(distance));
        }
    }
}

std::ptrdiff_t FestivalProgressPopup::numberOfCellsInTableView(platform::TableView*)
{
    return rewardCount() + 2 * EDGE_CELLS;
}

platform::Size FestivalProgressPopup::tableCellSizeForIndex(platform::TableView* table, std::ptrdiff_t)
{
    return cellSizeForTable(table);
}

platform::Size FestivalProgressPopup::cellSizeForTable(platform::TableView*)
{
    return platform::Size(CELL_WIDTH, CELL_HEIGHT);
}

platform::TableViewCell* FestivalProgressPopup::tableCellAtIndex(platform::TableView* table, std::ptrdiff_t index)
{
    const int i = static_cast<int>(index);
    FestivalPresentData* reward = getData(i);
    if (reward == nullptr) {
        platform::TableViewCell* empty = table->dequeueCell();
        // A dequeued cell may be a reward cell, which must not appear at an edge, so a plain one
        // replaces it. A plain cell is emptied and reused.
        if (dynamic_cast<FestivalProgressTableViewCell*>(empty) != nullptr || empty == nullptr) {
            empty = platform::TableViewCell::create();
        } else {
            empty->removeAllChildren();
        }
        return empty;
    }
    FestivalPresentData* before = getData(i - 1);
    FestivalProgressTableViewCell::Type type = FestivalProgressTableViewCell::NEXT;
    if (isReached(reward)) {
        // If only the first of three rewards is reached, the types run REACHED, NEXT, LATER. The
        // first reward has an edge cell before it, so its predecessor is null and it is never
        // LATER.
        type = FestivalProgressTableViewCell::REACHED;
    } else if (before != nullptr && !isReached(before)) {
        type = FestivalProgressTableViewCell::LATER;
    }
    return FestivalProgressTableViewCell::create(table, index, reward->getItemPack(), type);
}

void FestivalProgressPopup::tableCellTouched(platform::TableView*, platform::TableViewCell* cell)
{
    // Tapping an edge cell does nothing, as scrollToIdx rejects its index. For a reward, the
    // counter follows through the scroll events.
    scrollToIdx(static_cast<int>(cell->getIdx()));
}

void FestivalProgressPopup::scrollViewDidScroll(platform::ScrollView* view)
{
    // Scroll events can arrive before _table is assigned. Without rewards there is nothing to
    // centre on, so the offset is left alone.
    if (_table == nullptr || rewardCount() == 0) {
        return;
    }
    // The offset is corrected first, because the distances and scales in the next call are
    // measured from it.
    setEdgeCellToCenterIfNeeded(view);
    setCellFixedAndScale(view);
}
