/*
 * Turns a table's scroll offset into a front cell and the scales and positions of the thumbnails
 * around it, and lays out the parts that pen selectors share. On a scroll, follow finds the front
 * cell, asks _categoryAt for its category, scales the images and, when the category has changed,
 * updates the caller's front and focus. The carousel keeps no scroll state itself: the caller owns
 * those two variables and passes them by reference. The owner needs its content size before build,
 * which places the table from the owner's height.
 */
#include "pen/shop/PenCarousel.h"

#include "pen/PenFactory.h"
#include "pen/shop/ColorBoard.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float CELL_CENTRE = PenCarousel::CELL_WIDTH / 2.0f;
constexpr float CENTRE_HOLD = 40.0f;
// The growth from rest to the edge scale over half a cell.
constexpr float GROWTH = (PenCarousel::FRONT_SCALE - PenCarousel::EDGE_SCALE) * 2.0f / CELL_CENTRE;
constexpr float THUMBNAIL_CENTRE_Y = 145.0f;
constexpr float SIDE_GAP = 20.0f;
constexpr float NEIGHBOUR_START = PenCarousel::CELL_WIDTH - CENTRE_HOLD;
// A resting cell shrinks back only when it grew past the edge scale, compared in double.
constexpr double EDGE_SCALE_LIMIT = 0.7;

} // namespace

// Walks the cells' right edges from the left until one reaches the view's centre at 400. At offset
// 0 the edges are 160, 320 and 480, so cell 2 is in front at distance 80, exactly centred; at
// offset -160 it is cell 3. An edge exactly on 400 still counts for its own cell, at distance 0.
PenCarousel::Front PenCarousel::frontCell(float contentOffsetX, int cellCount)
{
    float x = contentOffsetX;
    for (int i = 0; i < cellCount; ++i) {
        x += CELL_WIDTH;
        if (x >= VIEW_WIDTH / 2.0f) {
            return Front {i, x - VIEW_WIDTH / 2.0f};
        }
    }
    return Front {};
}

// Full size within 40 points of the cell's middle, then a loss of 0.0075 a point: distance 130 is
// 50 from the middle and gives 0.925, distance 0 or 160 gives 0.7.
float PenCarousel::frontScale(float distance)
{
    const float fromCentre = std::fabs(distance - CELL_CENTRE);
    return fromCentre <= CENTRE_HOLD ? FRONT_SCALE : FRONT_SCALE - (fromCentre - CENTRE_HOLD) * GROWTH;
}

// Within the hold, x cancels the scroll: the cell's left edge stands 160 - distance to the left of
// the view's centre, so the thumbnail stays on that centre while its cell moves.
float PenCarousel::frontX(float distance)
{
    return std::fabs(distance - CELL_CENTRE) <= CENTRE_HOLD ? CELL_WIDTH - distance : CELL_CENTRE;
}

// Runs from 0.4 at distance 120 to 0.7 at 160, the value frontScale has at a cell's edge, so the
// size does not jump when this cell becomes the front. nextScale mirrors it from 40 down to 0.
float PenCarousel::previousScale(float distance)
{
    return (distance - NEIGHBOUR_START) * GROWTH + REST_SCALE;
}

float PenCarousel::nextScale(float distance)
{
    return (CENTRE_HOLD - distance) * GROWTH + REST_SCALE;
}

bool PenCarousel::build(platform::Node* owner, platform::TableViewDataSource* source,
                        platform::TableViewDelegate* delegate, const std::function<void(platform::Ref*)>& onSwatch,
                        Parts& parts)
{
    const platform::Size viewSize(VIEW_WIDTH, CELL_HEIGHT);
    parts.table = platform::TableView::create(source, viewSize);
    parts.boardBackground =
        platform::LayerColor::create(platform::Color4B(255, 255, 255, 255), viewSize.width, viewSize.height);
    parts.colorBoard = ColorBoard::create(onSwatch, SWATCH_COUNT);
    // Checked before anything is attached, so a failure leaves the owner without new children.
    if (parts.table == nullptr || parts.boardBackground == nullptr || parts.colorBoard == nullptr) {
        return false;
    }
    parts.table->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    parts.table->setDelegate(delegate);
    parts.table->setSwallowTouches(true);
    parts.table->setPosition(platform::Vec2(0.0f, owner->getContentSize().height - CELL_HEIGHT));
    owner->addChild(parts.table);
    parts.table->reloadData();

    parts.boardBackground->setPosition(parts.table->getPosition());
    parts.boardBackground->setOpacity(0);
    owner->addChild(parts.boardBackground);
    parts.colorBoard->setPosition(platform::Vec2(viewSize.width / 2.0f, viewSize.height / 2.0f));
    parts.boardBackground->addChild(parts.colorBoard);
    return true;
}

// The category's first pen also gives 0, so the result alone does not tell an unknown index from
// that pen.
int PenCarousel::colorPosition(int category, int penIndex)
{
    const std::vector<Pen> pens = PenFactory::getPendata(category);
    const auto found =
        std::find_if(pens.begin(), pens.end(), [penIndex](const Pen& pen) { return pen.getIndex() == penIndex; });
    return found == pens.end() ? 0 : static_cast<int>(found - pens.begin());
}

platform::Node* PenCarousel::addThumbnail(platform::TableViewCell* cell, const std::string& name, int category,
                                          int position)
{
    platform::Node* area = platform::Node::create();
    area->setContentSize(platform::Size(CELL_WIDTH, CELL_HEIGHT));
    cell->addChild(area);
    platform::Sprite* thumbnail =
        platform::Sprite::createWithSpriteFrameName(PenFactory::getThumbnailName(category, position));
    if (thumbnail == nullptr) {
        return nullptr;
    }
    thumbnail->setScale(REST_SCALE);
    thumbnail->setPosition(platform::Vec2(CELL_CENTRE, THUMBNAIL_CENTRE_Y));
    // thumbnailOf finds the image by this name, so it must equal the _thumbnailName of the
    // carousel that scrolls the cell.
    thumbnail->setName(name);
    thumbnail->setTag(position);
    cell->addChild(thumbnail);
    return thumbnail;
}

platform::Menu* PenCarousel::frameSelector(platform::Node* selector)
{
    selector->setContentSize(platform::Size(VIEW_WIDTH, SELECTOR_HEIGHT));
    selector->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    platform::Menu* menu = platform::Menu::create();
    if (menu != nullptr) {
        menu->setPosition(platform::Vec2::ZERO);
        selector->addChild(menu);
    }
    return menu;
}

void PenCarousel::showButtons(platform::MenuItem* main, platform::MenuItem* palette, int category)
{
    palette->setOpacity(0);
    palette->setEnabled(false);
    main->setOpacity(255);
    main->setEnabled(true);
    main->setPosition(platform::Vec2(VIEW_WIDTH / 2.0f, main->getContentSize().height));
    // Hidden too, the palette keeps its place beside the main button, on the card.
    placeLeftOf(palette, main);
    if (PenFactory::getPendata(category).size() > 1) {
        palette->setOpacity(255);
        palette->setEnabled(true);
    }
}

void PenCarousel::placeLeftOf(platform::Node* left, const platform::Node* main)
{
    // Half of each width plus the gap, which takes both nodes to be anchored at their middles:
    // widths of 200 and 100 give 100 + 50 + 20 = 170.
    const float shift = main->getContentSize().width / 2.0f + left->getContentSize().width / 2.0f + SIDE_GAP;
    left->setPosition(main->getPosition() - platform::Vec2(shift, 0.0f));
}

PenCarousel::PenCarousel(std::function<int(int)> categoryAt, std::string thumbnailName)
    : _categoryAt(std::move(categoryAt)), _thumbnailName(std::move(thumbnailName))
{
}

void PenCarousel::follow(platform::TableView* table, int& frontCellIndex, int& focusedCategory,
                         const std::function<void()>& hideBoard, const std::function<void()>& updateMenu) const
{
    if (table == nullptr || table->getDataSource() == nullptr) {
        return;
    }
    const Front front = frontCell(table->getContentOffset().x,
                                  static_cast<int>(table->getDataSource()->numberOfCellsInTableView(table)));
    const int category = _categoryAt(front.cell);
    if (category <= 0) {
        return;
    }
    hideBoard();
    // Scaling comes before the focus test because scroll steps within one category still have to
    // resize the images.
    if (!scaleAround(table, front) || category == focusedCategory) {
        return;
    }
    // Both are written before updateMenu runs, so a callback that reads the caller's variables
    // sees the new front.
    frontCellIndex = front.cell;
    focusedCategory = category;
    updateMenu();
    resetCell(table, front.cell - 1);
    resetCell(table, front.cell + 1);
}

platform::TableViewCell* PenCarousel::emptyCell(platform::TableView* table)
{
    platform::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = platform::TableViewCell::create();
    }
    // A recycled cell may still have the children of its former index; left in, thumbnailOf could
    // find the old image under the same name.
    cell->removeAllChildren();
    return cell;
}

void PenCarousel::centreTouchedCell(platform::TableView* table, const platform::TableViewCell* cell) const
{
    const int index = static_cast<int>(cell->getIdx());
    if (hasImage(index)) {
        // Cell 2 is position 0 and goes to offset 0; cell 5 is position 3 and goes to -480.
        table->setContentOffset(platform::Vec2(offsetForPosition(index - EMPTY_CELLS_AT_EACH_END), 0.0f), true);
    }
}

void PenCarousel::reloadInPlace(platform::TableView* table, int& frontCellIndex, int& focusedCategory) const
{
    const platform::Vec2 offset = table->getContentOffset();
    // Copied because a scroll callback during the reload may run follow and write to these same
    // variables; the copies are put back at the end.
    const int front = frontCellIndex;
    const int focused = focusedCategory;
    table->reloadData();
    table->setContentOffset(offset, false);
    resetFrontCell(table, front);
    // A cell refilled by addThumbnail starts at rest scale, so the front one has to be enlarged
    // again.
    scaleCellImage(table, front);
    focusedCategory = focused;
    frontCellIndex = front;
}

platform::Node* PenCarousel::thumbnailOf(platform::TableView* table, int cell) const
{
    if (table == nullptr || !hasImage(cell)) {
        return nullptr;
    }
    platform::TableViewCell* live = table->cellAtIndex(cell);
    return live == nullptr ? nullptr : live->getChildByName(_thumbnailName);
}

bool PenCarousel::scaleAround(platform::TableView* table, const Front& front) const
{
    if (table == nullptr || !hasImage(front.cell)) {
        return false;
    }
    platform::TableViewCell* live = table->cellAtIndex(front.cell);
    if (live == nullptr) {
        return false;
    }
    live->setLocalZOrder(FRONT_Z_ORDER);
    if (platform::Node* thumbnail = live->getChildByName(_thumbnailName)) {
        thumbnail->setPositionX(frontX(front.distance));
        thumbnail->setScale(frontScale(front.distance));
    }
    // The two bands, from 120 up and from 40 down, cannot overlap, so at most one neighbour is
    // scaled in a call.
    if (front.distance >= NEIGHBOUR_START) {
        if (platform::Node* previous = thumbnailOf(table, front.cell - 1)) {
            previous->setScale(previousScale(front.distance));
        }
    }
    if (front.distance <= CENTRE_HOLD) {
        if (platform::Node* next = thumbnailOf(table, front.cell + 1)) {
            next->setScale(nextScale(front.distance));
        }
    }
    return true;
}

void PenCarousel::resetCell(platform::TableView* table, int cell) const
{
    platform::Node* thumbnail = thumbnailOf(table, cell);
    if (thumbnail == nullptr) {
        return;
    }
    // Widened to double, 0.7f is slightly below 0.7, so a neighbour at exactly the edge scale
    // keeps it, while a larger one, such as a former front at 1, returns to 0.4.
    if (static_cast<double>(thumbnail->getScale()) > EDGE_SCALE_LIMIT) {
        thumbnail->setScale(REST_SCALE);
    }
    thumbnail->setPositionX(CELL_CENTRE);
    table->cellAtIndex(cell)->setLocalZOrder(REST_Z_ORDER);
}

void PenCarousel::resetFrontCell(platform::TableView* table, int frontCellIndex) const
{
    if (frontCellIndex <= EMPTY_CELLS_AT_EACH_END) {
        return;
    }
    if (platform::Node* thumbnail = thumbnailOf(table, EMPTY_CELLS_AT_EACH_END)) {
        thumbnail->setScale(REST_SCALE);
    }
}

void PenCarousel::scaleCellImage(platform::TableView* table, int cell) const
{
    if (platform::Node* thumbnail = thumbnailOf(table, cell)) {
        thumbnail->setScale(FRONT_SCALE);
    }
}
