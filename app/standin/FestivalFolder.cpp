/*
 * Maps festival numbers to folder names through a fixed table; a number not found gives an empty
 * string.
 */
#include "app/standin/FestivalFolder.h"

#include <map>

namespace festival {
namespace folder {

std::string toString(int type)
{
    static const std::map<int, std::string> names = {{4, "christmas"}, {5, "japan"}, {6, "love"}};
    const auto found = names.find(type);
    return found != names.end() ? found->second : std::string();
}

} // namespace folder
} // namespace festival
