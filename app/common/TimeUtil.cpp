/*
 * Works out the seconds to a local hour and writes durations as clock text or as one localised
 * unit. Both formatters walk the same unit table.
 */
#include "app/common/TimeUtil.h"

#include "app/common/LocalizeManager.h"
#include "platform/storage/Clock.h"

#include <array>
#include <cstdio>

namespace {

struct UnitInfo {
    TimeUtil::TimeUnit unit;
    int seconds;
    const char* localizationKey;
};

// The order from largest to smallest matters: one formatter passes the remainder down, the other
// stops at the first unit that fits.
const std::array<UnitInfo, 4> UNITS = {{
    {TimeUtil::DAY, 86400, "TIME_UNIT_DAY"},
    {TimeUtil::HOUR, 3600, "TIME_UNIT_HOUR"},
    {TimeUtil::MINUTE, 60, "TIME_UNIT_MIN"},
    {TimeUtil::SECOND, 1, "TIME_UNIT_SEC"},
}};

std::string formatNumber(const char* format, long long value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

int TimeUtil::getTimeInterval(int days, int hour)
{
    const std::time_t now = platform::Clock::time();
    // With days 0 and an hour already past, the result is negative.
    std::tm local = platform::Clock::localtime(now + static_cast<std::time_t>(days) * 86400);
    local.tm_hour = hour;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime decide whether daylight saving applies at the target time.
    local.tm_isdst = -1;
    return static_cast<int>(platform::Clock::mktime(local) - now);
}

std::string TimeUtil::getTimeString(int milliseconds, int units, bool showZero)
{
    long long remaining = milliseconds;
    std::string text;
    auto addPart = [&text](const std::string& part, const char* separator) {
        if (!text.empty()) {
            text += separator;
        }
        text += part;
    };
    for (const UnitInfo& info : UNITS) {
        // A unit not asked for leaves its time to the smaller ones: 90000 ms gives "90" with
        // SECOND alone and "01:30" with MINUTE too.
        if ((units & info.unit) == 0) {
            continue;
        }
        const long long unitMilliseconds = static_cast<long long>(info.seconds) * 1000;
        const long long count = remaining / unitMilliseconds;
        if (info.unit == SECOND || count >= 1 || showZero) {
            addPart(formatNumber("%02lld", count), ":");
        }
        remaining -= count * unitMilliseconds;
    }
    if ((units & MILLISECOND) != 0) {
        addPart(formatNumber("%03lld", remaining), ".");
    }
    return text;
}

std::string TimeUtil::getTimeString(int seconds)
{
    for (const UnitInfo& info : UNITS) {
        // The division drops the rest, so 7199 seconds count as 1 hour.
        if (info.seconds <= seconds) {
            return std::to_string(seconds / info.seconds) + " " +
                LocalizeManager::getInstance()->localize(info.localizationKey);
        }
    }
    return {};
}
