/*
 * Replaces the stored tags and drops one leading '#' from each: "#game" becomes "game", "##a"
 * becomes "#a".
 */
#include "select/standin/ShareContent.h"

namespace zf {
namespace core {

void ShareContent::setTags(const std::vector<std::string>& tags)
{
    _tags.clear();
    for (const std::string& tag : tags) {
        _tags.push_back(!tag.empty() && tag.front() == '#' ? tag.substr(1) : tag);
    }
}

} // namespace core
} // namespace zf
