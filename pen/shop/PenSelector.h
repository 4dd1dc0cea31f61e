#pragma once

#include "pen/Category.h"
#include "pen/Pen.h"
#include "pen/shop/PenCarousel.h"
#include "platform/base/Color.h"
#include "platform/base/Size.h"
#include "platform/scene/Node.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {
class LayerColor;
class Menu;
class TableView;
class TableViewCell;
} // namespace platform

class Button;
class CoinButton;
class CoinDropLayer;
class ColorBoard;
class PenSelectPopup;
class RoundButton;
class SlideInCoinBoxLayer;

// The pen shop's carousel: the showcase categories in a horizontal table with two empty
// cells at each end, the buttons of the category in front under it, and the colour
// board over it. A thumbnail's tag is the colour it shows, a position in its category.
class PenSelector : public platform::Node, public platform::TableViewDataSource, public platform::TableViewDelegate {
public:
    static constexpr float WIDTH = 800.0f;
    static constexpr float HEIGHT = 400.0f;
    static constexpr std::uint8_t BOARD_OPACITY = 204;
    static constexpr std::uint8_t GREY_OPACITY = 100;
    static constexpr float LOCK_SCALE = 0.8f;
    static constexpr int TUTORIAL_CATEGORY = 4;
    static constexpr int VIDEO_REWARD_COINS = 10;
    static constexpr const char* PALETTE_FRAME = "palette.png";
    static constexpr const char* LOCK_FRAME = "rock_pen.png";

    // Null when a part cannot be made. The popup is not retained.
    static PenSelector* create(PenSelectPopup* popup);
    ~PenSelector() override;

    virtual void onTouchUseButton(platform::Ref* sender);
    void onTouchCoinBuyButton(platform::Ref* sender);
    void onTouchHintButton(platform::Ref* sender);
    void onTouchShowColorBoard(platform::Ref* sender);
    void onTouchColorSelectButton(platform::Ref* swatch);

    virtual void makeCell(platform::TableViewCell* cell, int index);
    virtual void updateMenu();

    bool hasImage(int index) const;
    void resetCell(int index);
    void resetFrontCell();
    void scaleCellImage(int index);
    void showColorBoard(const std::vector<Pen>& pens);
    void hideColorBoard();
    // Reloads the cells for the new owned and available states, keeping the carousel where it was.
    void reloadAndresetView();

    std::ptrdiff_t numberOfCellsInTableView(platform::TableView* table) override;
    platform::Size tableCellSizeForIndex(platform::TableView* table, std::ptrdiff_t idx) override;
    platform::TableViewCell* tableCellAtIndex(platform::TableView* table, std::ptrdiff_t idx) override;
    void tableCellTouched(platform::TableView* table, platform::TableViewCell* cell) override;
    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView* view) override;

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    platform::TableView* getTableView() const { return tableView; }
    int getFocusedCategory() const { return focusedCategory; }
    int getFrontCellIndex() const { return frontCellIndex; }
    const std::vector<Category>& getCategories() const { return categories; }
    ColorBoard* getColorBoard() const { return colorBoard; }
    platform::LayerColor* getBoardBackground() const { return boardBackground; }
    RoundButton* getUseButton() const { return useButton; }
    Button* getPaletteButton() const { return paletteButton; }
    CoinButton* getCoinButton() const { return coinButton; }
    RoundButton* getHintButton() const { return hintButton; }

protected:
    PenSelector();
    bool initWithPopup(PenSelectPopup* selectPopup);
    // The parts every selector shares: the menu, the table, the board over it.
    bool initCarousel();
    // The category at a cell, or null for an empty end cell.
    const Category* categoryAt(int index) const;
    platform::Node* thumbnailOf(int index) const;
    // Brings the category to the centre showing the pen's colour; false when it is not listed.
    bool focusOn(int category, int penIndex);
    // The pen the front thumbnail shows.
    Pen frontPen() const;
    // A category's thumbnails are loaded when its cell is first made, and kept until exit.
    void loadThumbnailSheet(int category);

    const platform::Size cellSize = platform::Size(PenCarousel::CELL_WIDTH, PenCarousel::CELL_HEIGHT);
    const std::string thumbnailName = "thumbnail";
    const std::string lockName = "thumbnail_rock";
    const platform::Color3B frameColor = platform::Color3B(55, 163, 233);
    platform::TableView* tableView = nullptr;
    int focusedCategory = 0;
    int frontCellIndex = 0;
    platform::LayerColor* boardBackground = nullptr;
    PenSelectPopup* popup = nullptr;
    ColorBoard* colorBoard = nullptr;
    std::vector<Category> categories;
    RoundButton* useButton = nullptr;
    Button* paletteButton = nullptr;
    CoinButton* coinButton = nullptr;
    RoundButton* hintButton = nullptr;
    platform::Menu* menu = nullptr;
    SlideInCoinBoxLayer* coinGetLayer = nullptr;
    CoinDropLayer* coinDropLayer = nullptr;

private:
    void onVideoOffer(platform::Ref* sender);
    // The reward of a watched video; the selector may have gone meanwhile.
    static void onVideoReward(const std::weak_ptr<PenSelector*>& selector, bool watched);
    void showCoinReward(int before, int after);

    PenCarousel _carousel;
    // Expires with the selector, so a late video answer can tell whether it is still there.
    std::shared_ptr<PenSelector*> _self;
    std::set<int> _loadedSheets;
};
