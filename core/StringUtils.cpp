/*
 * Splits, compares and recases text byte by byte, and counts or cuts UTF-8 text by characters. The
 * functions keep no state and return new values, leaving their arguments untouched.
 */
#include "core/StringUtils.h"

#include "platform/base/StringUtils.h"

#include <cctype>

namespace zf {
namespace core {

std::vector<std::string> StringUtils::split(const std::string& str, const std::string& delimiter)
{
    if (delimiter.empty()) {
        return {str};
    }
    std::vector<std::string> parts;
    std::size_t position = 0;
    // Splitting "a,,b" at "," gives "a", "" and "b". The rest after the last match is added below
    // the loop, so a text ending in the delimiter ends with an empty element, and an empty text
    // gives one empty element.
    for (std::size_t found = str.find(delimiter); found != std::string::npos; found = str.find(delimiter, position)) {
        parts.push_back(str.substr(position, found - position));
        position = found + delimiter.size();
    }
    parts.push_back(str.substr(position));
    return parts;
}

bool StringUtils::hasPrefix(const std::string& str, const std::string& prefix)
{
    // An empty prefix matches nothing, not even an empty text; hasSuffix keeps the same rule.
    return !str.empty() && !prefix.empty() && str.size() >= prefix.size() && str.compare(0, prefix.size(), prefix) == 0;
}

bool StringUtils::hasSuffix(const std::string& str, const std::string& suffix)
{
    return !str.empty() && !suffix.empty() && str.size() >= suffix.size() &&
        str.compare(str.size() - suffix.size(), suffix.size(), suffix) == 0;
}

namespace {
template <typename Convert>
std::string mapBytes(const std::string& str, Convert convert)
{
    std::string result(str);
    for (char& c : result) {
        // The C functions accept the values of an unsigned char or EOF, so a byte above 0x7F must
        // not reach them as a negative char.
        c = static_cast<char>(convert(static_cast<unsigned char>(c)));
    }
    return result;
}
} // namespace

std::string StringUtils::tolower(const std::string& str)
{
    // The leading :: selects the C function; inside this class the plain name would find the
    // member.
    return mapBytes(str, ::tolower);
}

std::string StringUtils::toupper(const std::string& str)
{
    return mapBytes(str, ::toupper);
}

int StringUtils::lengthOfUTF8String(const std::string& str)
{
    int count = 0;
    std::size_t i = 0;
    // The first byte gives the step: 0xC3 masked with 0xE0 is 0xC0, so two bytes are skipped and
    // one character is counted. Following bytes are not examined, and a character cut off at the
    // end still counts, because the step past the end stops the loop.
    while (i < str.size()) {
        auto b = static_cast<unsigned char>(str[i]);
        if (b < 0x80) {
            i += 1;
        } else if ((b & 0xE0) == 0xC0) {
            i += 2;
        } else if ((b & 0xF0) == 0xE0) {
            i += 3;
        } else if ((b & 0xF8) == 0xF0) {
            i += 4;
        } else {
            return 0;
        }
        ++count;
    }
    return count;
}

std::string StringUtils::subStrUTF8String(const std::string& str, int start, int length)
{
    // Negative numbers must be caught before the casts, which would turn -1 into the largest size.
    if (start < 0 || length <= 0) {
        return "";
    }
    return platform::StringUtils::subStrUTF8String(str, static_cast<std::size_t>(start),
                                                   static_cast<std::size_t>(length));
}

} // namespace core
} // namespace zf
