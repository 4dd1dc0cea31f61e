#pragma once

#include <string>
#include <vector>

namespace zf {
namespace core {

class StringUtils {
public:
    // Every delimiter yields one more element; an empty delimiter gives the whole text.
    static std::vector<std::string> split(const std::string& str, const std::string& delimiter);
    static bool hasPrefix(const std::string& str, const std::string& prefix);
    static bool hasSuffix(const std::string& str, const std::string& suffix);
    // Byte-wise through the C library: ASCII letters change case, other bytes stay.
    static std::string tolower(const std::string& str);
    static std::string toupper(const std::string& str);
    // Characters judged by their first byte; 0 when a character starts with an invalid byte.
    static int lengthOfUTF8String(const std::string& str);
    static std::string subStrUTF8String(const std::string& str, int start, int length);
};

} // namespace core
} // namespace zf
