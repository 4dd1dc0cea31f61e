/*
 * Formats rates as percentage texts, replacing values out of range with a fixed text or zero.
 */
#include "app/common/PercentUtil.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int NOT_AVAILABLE = -1;

// The format covers the number alone; the percent sign is appended afterwards and needs no
// escaping.
std::string withPercent(const char* format, float value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return std::string(text) + "%";
}

} // namespace

bool PercentUtil::isValidValue(float value)
{
    // Written so that NaN is invalid too.
    if (!(value >= 0.0f && value <= 100.0f)) {
        return false;
    }
    return static_cast<int>(value) != NOT_AVAILABLE;
}

std::string PercentUtil::getPercentString(float value)
{
    return isValidValue(value) ? withPercent("%.1f", value) : std::string(" - %");
}

std::string PercentUtil::calculatePercentage(int part, int whole)
{
    float rate = 0.0f;
    if (part >= 0 && whole > 0) {
        rate = static_cast<float>(part) / static_cast<float>(whole) * 100.0f;
        // A part larger than the whole counts as not computable: 3 of 2 gives 150 and becomes 0.
        if (rate < 0.0f || rate > 100.0f) {
            rate = 0.0f;
        }
    }
    // The fraction decides the decimals: 1 of 2 is 50 with no fraction, giving "50%", while 1 of 3
    // gives "33.33%".
    const float fraction = std::fmod(rate, 1.0f);
    const char* format = "%.2f";
    if (static_cast<int>(fraction * 100.0f) == 0) {
        format = "%.0f";
    } else if (static_cast<int>(fraction * 10.0f) == 0) {
        format = "%.1f";
    }
    return withPercent(format, rate);
}
