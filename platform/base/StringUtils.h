#pragma once

#include <cstddef>
#include <string>

namespace platform {

// UTF-8 helpers. Malformed bytes count as one character each, so nothing is lost.
class StringUtils {
public:
    static std::size_t getCharacterCountInUTF8String(const std::string& text);
    // Characters [start, start + length) of a UTF-8 string; clamped to its end.
    static std::string subStrUTF8String(const std::string& text, std::size_t start, std::size_t length);
    // printf-style formatting with no length limit.
    static std::string format(const char* fmt, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 1, 2)))
#endif
        ;
};

} // namespace platform
