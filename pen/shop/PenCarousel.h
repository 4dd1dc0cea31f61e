#pragma once

#include <functional>
#include <string>

namespace platform {
class LayerColor;
class Menu;
class MenuItem;
class Node;
class Ref;
class TableView;
class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;
} // namespace platform
class ColorBoard;

// The geometry of the pen selectors' carousels: cells of 160 points in a view of 800,
// two empty cells at each end, and thumbnails that grow from 0.4 at rest to 0.7 at a
// cell's edge and to 1 within 40 points of the view's centre.
class PenCarousel {
public:
    static constexpr float CELL_WIDTH = 160.0f;
    static constexpr float CELL_HEIGHT = 290.0f;
    static constexpr float VIEW_WIDTH = 800.0f;
    static constexpr float SELECTOR_HEIGHT = 400.0f;
    static constexpr int EMPTY_CELLS_AT_EACH_END = 2;
    static constexpr float REST_SCALE = 0.4f;
    static constexpr float EDGE_SCALE = 0.7f;
    static constexpr float FRONT_SCALE = 1.0f;
    static constexpr int FRONT_Z_ORDER = 100;
    static constexpr int REST_Z_ORDER = 99;

    // The cell covering the view's centre and the distance from the centre to that
    // cell's right edge (0 <= distance < 160); cell 0 at distance 0 when none does.
    struct Front {
        int cell = 0;
        float distance = 0.0f;
    };
    static Front frontCell(float contentOffsetX, int cellCount);

    // The front thumbnail's scale and x in its cell at that distance.
    static float frontScale(float distance);
    static float frontX(float distance);
    // The left neighbour's scale, when distance >= 120, and the right one's, when <= 40.
    static float previousScale(float distance);
    static float nextScale(float distance);

    static constexpr int SWATCH_COUNT = 10;

    // What every selector lays out: the table across the top of the owner, a white layer of
    // the table's size over it and, centred on that, the colour board.
    struct Parts {
        platform::TableView* table = nullptr;
        platform::LayerColor* boardBackground = nullptr;
        ColorBoard* colorBoard = nullptr;
    };
    // False when a part cannot be made.
    static bool build(platform::Node* owner, platform::TableViewDataSource* source,
                      platform::TableViewDelegate* delegate, const std::function<void(platform::Ref*)>& onSwatch,
                      Parts& parts);

    // The position of the pen among its category's pens, 0 when it is not one of them.
    static int colorPosition(int category, int penIndex);
    // Fills a category cell: an empty node of the cell's size, then the thumbnail of the
    // category's pen at the position, at rest scale in the cell's centre, named and
    // tagged with the position. The thumbnail, or null when its frame is missing.
    static platform::Node* addThumbnail(platform::TableViewCell* cell, const std::string& name, int category,
                                        int position);
    // Gives a selector its size of 800 x 400 centred on its position and its menu at
    // (0, 0); the menu, or null when it cannot be made.
    static platform::Menu* frameSelector(platform::Node* selector);
    // The main button shown centred under the table and, for a category of several pens,
    // the palette on its left; the palette hidden otherwise.
    static void showButtons(platform::MenuItem* main, platform::MenuItem* palette, int category);
    // Puts `left` beside `main`, a gap of 20 to its left.
    static void placeLeftOf(platform::Node* left, const platform::Node* main);

    // The content offset that puts showcase position p in the centre.
    static float offsetForPosition(int position) { return -CELL_WIDTH * static_cast<float>(position); }

    // `categoryAt` gives the category index a cell shows, or 0 for an empty cell.
    PenCarousel(std::function<int(int)> categoryAt, std::string thumbnailName);

    bool hasImage(int cell) const { return _categoryAt(cell) > 0; }
    // Follows a scroll: when a category stands in front, hides the board and scales the
    // front cell and its neighbours; when that category is new, it becomes the focus, the
    // menu is rebuilt and the neighbours go back to rest.
    void follow(platform::TableView* table, int& frontCellIndex, int& focusedCategory,
                const std::function<void()>& hideBoard, const std::function<void()>& updateMenu) const;
    // The cell recycled for the index and emptied, or a new one.
    static platform::TableViewCell* emptyCell(platform::TableView* table);
    // Scrolls a touched category cell to the centre; the empty ends do nothing.
    void centreTouchedCell(platform::TableView* table, const platform::TableViewCell* cell) const;
    // Reloads the cells where the carousel stands, keeping the front and the focus.
    void reloadInPlace(platform::TableView* table, int& frontCellIndex, int& focusedCategory) const;

    // The thumbnail of a live category cell, or null.
    platform::Node* thumbnailOf(platform::TableView* table, int cell) const;
    // Scales the front cell and its neighbours for the front; false when the front cell
    // holds no category or is not live.
    bool scaleAround(platform::TableView* table, const Front& front) const;
    void resetCell(platform::TableView* table, int cell) const;
    // Cell 2, the front at offset 0, back to rest once another cell is in front.
    void resetFrontCell(platform::TableView* table, int frontCellIndex) const;
    void scaleCellImage(platform::TableView* table, int cell) const;

private:
    std::function<int(int)> _categoryAt;
    std::string _thumbnailName;
};
