/*
 * Walks UTF-8 text one character at a time and does printf-style formatting. Counting and slicing
 * both advance by sequenceLength(), so they agree on where characters begin, and because it
 * returns at least 1 their loops end even on malformed bytes. A character here is a code point, so
 * a letter followed by a combining mark counts as two.
 */
#include "platform/base/StringUtils.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace platform {

namespace {
// Byte length of the UTF-8 sequence starting at text[i]; 1 for a malformed lead or tail.
std::size_t sequenceLength(const std::string& text, std::size_t i)
{
    auto lead = static_cast<unsigned char>(text[i]);
    // Stays 1 for ASCII and for 0x80 to 0xC1, which cannot start a valid sequence.
    std::size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF7) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = lead <= 0xEF ? 3 : 1;
    } else if (lead >= 0xC2) {
        length = 2;
    }
    // A sequence cut off by the end of the text, such as a final lone 0xE2, counts as one byte.
    if (i + length > text.size()) {
        return 1;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}
} // namespace

std::size_t StringUtils::getCharacterCountInUTF8String(const std::string& text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += sequenceLength(text, i)) {
        ++count;
    }
    return count;
}

std::string StringUtils::subStrUTF8String(const std::string& text, std::size_t start, std::size_t length)
{
    std::size_t index = 0;
    std::size_t i = 0;
    while (i < text.size() && index < start) {
        i += sequenceLength(text, i);
        ++index;
    }
    // With start past the end, begin equals the text size and the result is empty. For "aéb",
    // start 1 and length 1 give begin 1 and a final i of 3, the two bytes of é.
    std::size_t begin = i;
    std::size_t taken = 0;
    while (i < text.size() && taken < length) {
        i += sequenceLength(text, i);
        ++taken;
    }
    return text.substr(begin, i - begin);
}

std::string StringUtils::format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    // Measuring consumes a va_list, so it runs on a copy and args stays usable for the real print.
    va_list measure;
    va_copy(measure, args);
    int needed = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    std::string result;
    // The count leaves out the terminator, hence the extra byte below; a formatting error makes it
    // negative and the result stays empty.
    if (needed > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
        result.assign(buffer.data(), static_cast<std::size_t>(needed));
    }
    va_end(args);
    return result;
}

} // namespace platform
