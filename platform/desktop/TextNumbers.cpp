/*
 * Parses numbers by converting the entire text and then checking the range. Results go through a
 * local first, so a refused number leaves its output untouched.
 */
#include "platform/desktop/TextNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Leading spaces and a plus sign are refused. In "12a" the conversion stops before the end, and a
// number too large for T reports an error; both give false.
template <typename T>
bool parseWhole(const std::string& text, T* value)
{
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    auto [last, result] = std::from_chars(text.data(), end, *value);
    return result == std::errc() && last == end;
}

} // namespace

bool TextNumbers::parseInt(const std::string& text, int minimum, int maximum, int* value)
{
    int parsed = 0;
    if (!parseWhole(text, &parsed) || parsed < minimum || parsed > maximum) {
        return false;
    }
    *value = parsed;
    return true;
}

bool TextNumbers::parseEpochSeconds(const std::string& text, long long* seconds)
{
    long long parsed = 0;
    if (!parseWhole(text, &parsed) || parsed < 0) {
        return false;
    }
    *seconds = parsed;
    return true;
}

// "1136x640" splits at the first x; a second x fails in the height. The width is already stored
// when the height is refused.
bool TextNumbers::parseSize(const std::string& text, int maximumSide, int* width, int* height)
{
    std::size_t cross = text.find('x');
    if (cross == std::string::npos) {
        return false;
    }
    return parseInt(text.substr(0, cross), 1, maximumSide, width) &&
        parseInt(text.substr(cross + 1), 1, maximumSide, height);
}

bool TextNumbers::parseFrame(const std::string& text, unsigned int* frame)
{
    int parsed = 0;
    // The int limit makes the cast to unsigned lossless.
    if (!parseInt(text, 1, std::numeric_limits<int>::max(), &parsed)) {
        return false;
    }
    *frame = static_cast<unsigned int>(parsed);
    return true;
}

bool TextNumbers::parseFloat(const std::string& text, float* value)
{
    float parsed = 0.0f;
    // The conversion also accepts "inf" and "nan", so finiteness needs its own test.
    if (!parseWhole(text, &parsed) || !std::isfinite(parsed)) {
        return false;
    }
    *value = parsed;
    return true;
}

} // namespace platform
