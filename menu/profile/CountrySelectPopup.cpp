/*
 * Shows the countries as boards in a scrolling grid and reports the code of the one tapped. The
 * grid is filled in the order of the country list, and the view starts at the current country's
 * row. A touch has to pass two steps to count as a choice: its start picks a board, and its end
 * must confirm the same board without much movement, so that scrolling does not choose a country.
 * The popup closes before the callback runs.
 */
#include "menu/profile/CountrySelectPopup.h"

#include "app/popup/PopupManager.h"
#include "core/PointUtils.h"
#include "core/localize/Country.h"
#include "menu/TouchForwarding.h"
#include "platform/render/LayerColor.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Touch.h"
#include "ui/CountryBoard.h"
#include "ui/table/PKScrollView.h"

#include <new>

using zf::core::PointUtils;

namespace {
const platform::Size CARD_SIZE(920, 500);
const platform::Size VIEW_SIZE(910, 360);
constexpr float VIEW_BOTTOM = 30.0f;
constexpr int VISIBLE_ROWS = 4;
} // namespace

CountrySelectPopup* CountrySelectPopup::create(const std::string& currentCode, const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) CountrySelectPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCode(currentCode, callback));
}

bool CountrySelectPopup::initWithCode(const std::string& currentCode, const ChoiceCallback& callback)
{
    if (!ClosablePopup::init(nullptr, CARD_SIZE)) {
        return false;
    }
    _choiceCallback = callback;
    const auto& countries = zf::core::Country::getCountries();
    const int count = static_cast<int>(countries.size());
    platform::Layer* grid = platform::Layer::create();
    if (grid == nullptr) {
        return false;
    }
    const float height = BOARD_HEIGHT * static_cast<float>(count / COLUMNS);
    grid->setContentSize(platform::Size(BOARD_WIDTH * COLUMNS, height));
    _scrollView = PKScrollView::create(VIEW_SIZE, grid);
    if (_scrollView == nullptr) {
        return false;
    }
    _scrollView->setBounceable(true);
    _scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    _scrollView->setPosition(PointUtils::pointToParent(_scrollView, card, PointUtils::HPos::CENTER,
                                                       PointUtils::VPos::BOTTOM, PointUtils::Margin(VIEW_BOTTOM)));
    card->addChild(_scrollView);

    TouchForwarding::attach(grid, this);

    // A code that is not in the list leaves this at 0, and the view starts at the first row. The
    // offset set after the loop works in board heights: with 10 rows and selected row 2 it is 2 +
    // 4 - 10 = -4, which lines up the top of row 2 with the top of a view four rows high.
    int selected = 0;
    int index = 0;
    _boards.reserve(countries.size());
    for (const auto& country : countries) {
        if (country.first == currentCode) {
            selected = index;
        }
        CountryBoard* board = CountryBoard::create(country.first);
        if (board == nullptr) {
            return false;
        }
        const int column = index % COLUMNS;
        const int row = index / COLUMNS;
        // Rows are counted from the top while y grows upwards, hence the subtraction from height.
        // If COLUMNS is 2, index 5 is column 1, row 2, and its centre lies 1.5 board widths from
        // the left and 2.5 board heights below the top.
        board->setPosition(platform::Vec2(BOARD_WIDTH * static_cast<float>(column) + BOARD_WIDTH / 2.0f,
                                          height - (BOARD_HEIGHT * static_cast<float>(row) + BOARD_HEIGHT / 2.0f)));
        grid->addChild(board);
        _boards.push_back(board);
        ++index;
    }
    // The current country's row on top, also past the grid's end for the last rows.
    _scrollView->setContentOffset(
        platform::Vec2(0.0f, BOARD_HEIGHT * static_cast<float>(selected / COLUMNS + VISIBLE_ROWS) - height));
    return true;
}

bool CountrySelectPopup::onTouchBegan(platform::Touch* touch, platform::Event*)
{
    const platform::Vec2 inCard = card->convertToNodeSpace(touch->getLocation());
    // Boards scrolled out of view keep their boxes in the grid, so without this test a touch
    // beside the view could pick one.
    if (!_scrollView->getBoundingBox().containsPoint(inCard)) {
        return false;
    }
    const platform::Vec2 start = _scrollView->getContainer()->convertToNodeSpace(touch->getStartLocation());
    _touchedBoard = nullptr;
    for (CountryBoard* board : _boards) {
        if (board->getBoundingBox().containsPoint(start)) {
            _touchedBoard = board;
        }
    }
    // Accepted even when no board was hit; onTouchEnded then finds null and does nothing.
    return true;
}

void CountrySelectPopup::onTouchEnded(platform::Touch* touch, platform::Event*)
{
    platform::Node* grid = _scrollView->getContainer();
    // Both points are converted with the grid's present position, so their distance is the
    // finger's travel, whether or not the grid scrolled meanwhile.
    const platform::Vec2 start = grid->convertToNodeSpace(touch->getStartLocation());
    const platform::Vec2 end = grid->convertToNodeSpace(touch->getLocation());
    CountryBoard* board = _touchedBoard;
    _touchedBoard = nullptr;
    if (board == nullptr || start.distance(end) > TAP_TOLERANCE || !board->getBoundingBox().containsPoint(end)) {
        return;
    }
    // The code and the callback are copied to locals before closing, so the call further down
    // depends on neither the board nor the popup's members.
    const std::string code = board->getCountryCode();
    ChoiceCallback callback = _choiceCallback;
    // Alive through the callback, which may open the next popup.
    retain();
    PopupManager::getInstance()->close(this);
    if (callback) {
        callback(code);
    }
    // Balances the retain above and has to stay last, as it may destroy this popup.
    release();
}

void CountrySelectPopup::onTouchCancelled(platform::Touch*, platform::Event*)
{
    _touchedBoard = nullptr;
}
