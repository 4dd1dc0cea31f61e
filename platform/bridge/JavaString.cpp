/*
 * Turns native bytes into text that is valid UTF-8. fromNative walks the input once, asking
 * validSequenceLength at each position whether a well-formed sequence starts there. Valid
 * sequences are copied whole, and anything else costs one byte and yields one replacement
 * character.
 */
#include "platform/bridge/JavaString.h"

#include <cstring>

namespace platform {

namespace {

constexpr const char* REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence at `text`, 0 when it is not one.
std::size_t validSequenceLength(const unsigned char* text, std::size_t available)
{
    const unsigned char lead = text[0];
    std::size_t length;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) {
            secondMin = 0xA0; // no overlong forms
        } else if (lead == 0xED) {
            secondMax = 0x9F; // no surrogates
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            // A smaller second byte would encode a value below U+10000, which has a shorter form.
            secondMin = 0x90;
        } else if (lead == 0xF4) {
            secondMax = 0x8F; // nothing above U+10FFFF
        }
    } else {
        return 0;
    }
    // The length test comes first, so a sequence cut off at the end is refused before its second
    // byte is looked at.
    if (available < length || text[1] < secondMin || text[1] > secondMax) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

} // namespace

JavaString JavaString::fromNative(const std::string& bytes)
{
    const std::size_t size = std::strlen(bytes.c_str());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    JavaString result;
    result.text.reserve(size);
    std::size_t position = 0;
    while (position < size) {
        const std::size_t length = validSequenceLength(data + position, size - position);
        if (length == 0) {
            result.text += REPLACEMENT_CHARACTER;
            result.repaired = true;
            // Moves on by one byte only, so a valid character right after a bad byte survives. E0
            // 80 80 gives three replacements: E0 rejects its second byte, then each 80 fails as a
            // lead.
            ++position;
        } else {
            result.text.append(bytes, position, length);
            position += length;
        }
    }
    return result;
}

} // namespace platform
