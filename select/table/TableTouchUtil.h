#pragma once

namespace platform {
class TableView;
class TableViewCell;
class Touch;
} // namespace platform

// What the stage-select tables share of a touch's end.
class TableTouchUtil {
public:
    TableTouchUtil() = delete;

    // The cell the table marked as touched when the touch ends inside the table's box in
    // world space, else null; the mark is dropped either way.
    static platform::TableViewCell* takeTouchedCell(platform::TableView* table, const platform::Touch* touch);
};
