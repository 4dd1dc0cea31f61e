#pragma once

#include <string>

namespace festival {
namespace folder {

// The theme of a festival's folder; a festival's id is also its theme.
enum Type : int {
    CHRISTMAS = 4,
    JAPAN = 5,
    LOVE = 6,
    // No festival; what a folder holds before its theme is set.
    NONE = 7,
};

// "christmas", "japan", "love"; the empty text for any other value.
std::string toString(Type type);

} // namespace folder
} // namespace festival
