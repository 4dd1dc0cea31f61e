#pragma once

#include <rapidjson/document.h>

#include <map>
#include <string>

namespace zf {
namespace core {

// The string-file line form and the JSON form of the localisation caches.
class LocalizeManagerPrivate {
public:
    LocalizeManagerPrivate() = delete;

    // One compact JSON object, members in ascending key order, every value a string.
    static std::string jsonStringFromMap(const std::map<std::string, std::string>& map);
    // Name to text of each string member of a root object; members of other types are
    // skipped. Empty for a parse error or a root that is not an object.
    static std::map<std::string, std::string> mapFromJson(const rapidjson::Document& document);

    // A line of exactly one "=" gives its key and its text piece; any other line gives false.
    static bool splitEntry(const std::string& line, std::string& key, std::string& text);
    // The text without its enclosing first and last character; empty for fewer than two.
    static std::string unquote(const std::string& text);
};

} // namespace core
} // namespace zf
