#pragma once

// The palette genres of the editor; only 0 to 3 have a tab.
namespace craft {
namespace genre {

enum Type : int {
    SHAPES = 0,
    DYNAMIC_SHAPES = 1,
    GIMMICKS = 2,
    WALLS = 3,
    NONE = 4,
    CHRISTMAS = 5,
    JAPAN = 6,
    LOVE = 7,
};

} // namespace genre
} // namespace craft
