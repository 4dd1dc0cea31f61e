#pragma once

#include <string>

// Festival folder names, until the festival events are built.
namespace festival {
namespace folder {

// 4 "christmas", 5 "japan", 6 "love"; any other number gives the empty string.
std::string toString(int type);

} // namespace folder
} // namespace festival
