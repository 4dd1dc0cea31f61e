/*
 * Converts string maps to JSON and back for the caches, and takes apart the key="text" lines of
 * string files. The functions hold no state, so the manager and the response classes share them.
 * Input that does not fit yields an empty result or false rather than an exception.
 */
#include "core/localize/LocalizeManagerPrivate.h"

#include "core/StringUtils.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace zf {
namespace core {

std::string LocalizeManagerPrivate::jsonStringFromMap(const std::map<std::string, std::string>& map)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, text] : map) {
        // The explicit lengths keep a null character inside a key or text from cutting it short.
        writer.String(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::map<std::string, std::string> LocalizeManagerPrivate::mapFromJson(const rapidjson::Document& document)
{
    std::map<std::string, std::string> map;
    // Tested first because GetObject requires an object. For a repeated member name the last
    // string value wins.
    if (document.HasParseError() || !document.IsObject()) {
        return map;
    }
    for (const auto& member : document.GetObject()) {
        if (member.value.IsString()) {
            map[std::string(member.name.GetString(), member.name.GetStringLength())] =
                std::string(member.value.GetString(), member.value.GetStringLength());
        }
    }
    return map;
}

bool LocalizeManagerPrivate::splitEntry(const std::string& line, std::string& key, std::string& text)
{
    auto pieces = StringUtils::split(line, "=");
    // The pieces are moved out only after this test, so a rejected line leaves key and text
    // untouched.
    if (pieces.size() != 2) {
        return false;
    }
    key = std::move(pieces[0]);
    text = std::move(pieces[1]);
    return true;
}

std::string LocalizeManagerPrivate::unquote(const std::string& text)
{
    // The size test comes first because size() - 2 would wrap around for shorter texts. The six
    // characters "Cat" with their quotes would be five: substr(1, 3) leaves Cat.
    return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

} // namespace core
} // namespace zf
