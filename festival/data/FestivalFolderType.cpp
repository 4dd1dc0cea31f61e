/*
 * Maps theme values to names through a table built at the first call.
 */
#include "festival/data/FestivalFolderType.h"

#include <map>

namespace festival {
namespace folder {

std::string toString(Type type)
{
    static const std::map<Type, std::string> names {{CHRISTMAS, "christmas"}, {JAPAN, "japan"}, {LOVE, "love"}};
    // NONE has no entry, so it takes the empty-text path.
    const auto found = names.find(type);
    return found != names.end() ? found->second : std::string();
}

} // namespace folder
} // namespace festival
