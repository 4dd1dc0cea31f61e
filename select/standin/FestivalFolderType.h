#pragma once

namespace festival {
namespace folder {

// The theme of a festival's folder button; a festival id is passed as its type.
enum Type : int {
    CHRISTMAS = 4,
    JAPAN = 5,
    LOVE = 6,
};

} // namespace folder
} // namespace festival
