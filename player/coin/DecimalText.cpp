/*
 * Parses decimal text into fixed-width integers, giving nullopt on failure. read does the scanning
 * and gathers sign and magnitude separately, checking the magnitude against a limit from its
 * caller. The public methods lead to that limit and then settle what a minus sign may mean for
 * their type.
 */
#include "player/coin/DecimalText.h"

#include <cctype>
#include <limits>

namespace {

// The sign and the magnitude, up to the first non-digit; nothing without digits or
// when the magnitude passes `limit`.
struct Reading {
    bool negative = false;
    std::uint64_t magnitude = 0;
};

std::optional<Reading> read(const std::string& text, std::uint64_t limit)
{
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    Reading reading;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        reading.negative = text[at] == '-';
        ++at;
    }
    const std::size_t firstDigit = at;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0; ++at) {
        const auto digit = static_cast<std::uint64_t>(text[at] - '0');
        // Tests before multiplying, so the magnitude cannot wrap. With the limit 4294967295 and
        // 429496729 read so far, a 5 gives (4294967295 - 5) / 10 = 429496729 and is taken; a 6
        // gives 429496728 and is refused.
        if (reading.magnitude > (limit - digit) / 10) {
            return std::nullopt;
        }
        reading.magnitude = reading.magnitude * 10 + digit;
    }
    // Catches empty text, a lone sign and a second sign as in "+-5".
    if (at == firstDigit) {
        return std::nullopt;
    }
    return reading;
}

// An unsigned target takes "-0" and nothing else below zero.
template <typename T>
std::optional<T> readUnsigned(const std::string& text)
{
    const auto reading = read(text, std::numeric_limits<T>::max());
    if (!reading || (reading->negative && reading->magnitude != 0)) {
        return std::nullopt;
    }
    return static_cast<T>(reading->magnitude);
}

} // namespace

std::optional<std::int32_t> DecimalText::readInt32(const std::string& text)
{
    // This is 2147483648, one more than the largest int32, because -2147483648 is valid; the test
    // below refuses it without the minus.
    constexpr auto largestMagnitude = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
    const auto reading = read(text, largestMagnitude);
    if (!reading || (!reading->negative && reading->magnitude == largestMagnitude)) {
        return std::nullopt;
    }
    // Widened to 64 bits because 2147483648 does not fit an int32 before it is negated.
    const auto magnitude = static_cast<std::int64_t>(reading->magnitude);
    return static_cast<std::int32_t>(reading->negative ? -magnitude : magnitude);
}

std::optional<std::uint32_t> DecimalText::readUInt32(const std::string& text)
{
    return readUnsigned<std::uint32_t>(text);
}

std::optional<std::uint64_t> DecimalText::readUInt64(const std::string& text)
{
    return readUnsigned<std::uint64_t>(text);
}
