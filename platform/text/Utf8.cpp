/*
 * Decodes UTF-8 sequence by sequence: the lead byte gives the length and the smallest value that
 * length may encode, each continuation byte adds six bits, and a final range check chooses between
 * the code point and U+FFFD.
 */
#include "platform/text/Utf8.h"

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::u32string decodeUtf8(const std::string& text)
{
    std::u32string result;
    // A code point takes at least one byte, so this is enough room for the whole result.
    result.reserve(text.size());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t codepoint = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            result.push_back(lead);
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codepoint = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codepoint = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codepoint = lead & 0x07;
            minimum = 0x10000;
        }
        std::size_t consumed = 1;
        bool valid = length != 0 && i + length <= size;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if (!isContinuation(byte)) {
                valid = false;
                break;
            }
            codepoint = (codepoint << 6) | (byte & 0x3F);
            // A byte that breaks the sequence is not consumed, as it may start a character: E2 82
            // 41 gives one U+FFFD, then 'A'.
            consumed = k + 1;
        }
        // The minimum rejects overlong forms, such as C0 80 for zero; surrogate values are
        // rejected too.
        valid = valid && codepoint >= minimum && codepoint <= 0x10FFFF && (codepoint < 0xD800 || codepoint > 0xDFFF);
        if (valid) {
            result.push_back(codepoint);
            i += length;
        } else {
            result.push_back(kReplacement);
            i += consumed;
        }
    }
    return result;
}

} // namespace platform
