/*
 * Declares a table-based carousel that is its own data source and delegate and leaves the
 * scrolling work to a PenCarousel member. Indices come in two kinds: cell methods take table
 * indices, which count the empty cells at the ends, while showCategories is indexed from zero. The
 * front cell and the focused category describe the same choice and have to change together.
 */
#pragma once

#include "pen/Category.h"
#include "pen/shop/PenCarousel.h"
#include "platform/base/Size.h"
#include "platform/scene/Node.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <string>
#include <vector>

namespace platform {
class LayerColor;
class Menu;
class TableView;
class TableViewCell;
} // namespace platform

class Button;
class ColorBoard;
class PenTrialPopup;
class RoundButton;

// The trial offer's carousel: up to three categories to try, greyed, with the try button
// and, for a category of several pens, the palette under them.
class PenTrialSelector : public platform::Node,
                         public platform::TableViewDataSource,
                         public platform::TableViewDelegate {
public:
    static constexpr int MAX_SHOWN = 3;
    // Out of 255, so the background behind the colour board is 80 percent opaque.
    static constexpr std::uint8_t BOARD_OPACITY = 204;
    // In seconds; used for showing the board, while hiding it takes no time.
    static constexpr float BOARD_FADE = 0.1f;
    // Out of 255, so a thumbnail is shown at about 39 percent.
    static constexpr std::uint8_t GREY_OPACITY = 100;

    // Null when a part cannot be made or there is no category. The popup is not retained.
    static PenTrialSelector* create(PenTrialPopup* popup, const std::vector<Category>& categories);
    ~PenTrialSelector() override;

    // The categories as given when there are at most three, else three of them at random.
    void selectShowCategories(const std::vector<Category>& categories);
    // Shows the buttons that suit the focused category, so it has to run after the focus changes.
    void updateMenu();
    void makeCell(platform::TableViewCell* cell, int index);
    // Takes a table index; false for the empty cells at both ends.
    bool hasImage(int index) const;
    void resetCell(int index);
    void resetFrontCell();
    void scaleCellImage(int index);
    void reloadAndresetView();
    void onTouchTryButton(platform::Ref* sender);
    void onTouchShowColorBoard(platform::Ref* sender);
    // Expects a node whose tag is a colour position within the focused category.
    void onTouchColorSelectButton(platform::Ref* swatch);

    std::ptrdiff_t numberOfCellsInTableView(platform::TableView* table) override;
    platform::Size tableCellSizeForIndex(platform::TableView* table, std::ptrdiff_t idx) override;
    platform::TableViewCell* tableCellAtIndex(platform::TableView* table, std::ptrdiff_t idx) override;
    void tableCellTouched(platform::TableView* table, platform::TableViewCell* cell) override;
    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView* view) override;
    void onEnterTransitionDidFinish() override;

    const std::vector<Category>& getShowCategories() const { return showCategories; }
    int getFocusedCategory() const { return focusedCategory; }
    int getFrontCellIndex() const { return frontCellIndex; }
    platform::TableView* getTableView() const { return tableView; }
    ColorBoard* getColorBoard() const { return colorBoard; }
    RoundButton* getTryButton() const { return tryButton; }
    Button* getPaletteButton() const { return paletteButton; }

private:
    PenTrialSelector();
    bool initWithCategories(PenTrialPopup* trialPopup, const std::vector<Category>& categories);
    void hideColorBoard();
    // Callers check the result for null before they use it.
    platform::Node* thumbnailOf(int index) const { return _carousel.thumbnailOf(tableView, index); }

    const platform::Size cellSize = platform::Size(PenCarousel::CELL_WIDTH, PenCarousel::CELL_HEIGHT);
    // Has to stay declared above _carousel: members are initialised in the order of declaration,
    // and the constructor passes this string to the carousel.
    const std::string thumbnailName = "thumbnail";
    platform::TableView* tableView = nullptr;
    // The index of a category, not its position in showCategories.
    int focusedCategory = 0;
    // A table index; it stays 0 until the entering transition has finished.
    int frontCellIndex = 0;
    platform::LayerColor* boardBackground = nullptr;
    PenTrialPopup* popup = nullptr;
    ColorBoard* colorBoard = nullptr;
    // Filled once during creation and not empty afterwards, which the focus code relies on when it
    // takes an element without a check.
    std::vector<Category> showCategories;
    RoundButton* tryButton = nullptr;
    Button* paletteButton = nullptr;
    platform::Menu* menu = nullptr;

    PenCarousel _carousel;
};
