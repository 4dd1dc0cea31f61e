#pragma once

#include <string>

// Time intervals and clock texts for countdowns and reminders.
class TimeUtil {
public:
    // Single bits; getTimeString also takes the bit 1 for milliseconds.
    enum TimeUnit : int { DAY = 16, HOUR = 8, MINUTE = 4, SECOND = 2 };
    static constexpr int MILLISECOND = 1;

    TimeUtil() = delete;

    // Seconds from now until hour:00:00 local time, days days from today.
    static int getTimeInterval(int days, int hour);
    // Parts "%02d" joined by ":" (milliseconds "%03d" after a "."). Days, hours and
    // minutes show only when not 0 or when showZero; seconds and milliseconds always.
    static std::string getTimeString(int milliseconds, int units, bool showZero);
    // "<count> <unit>" in the largest unit that fits; empty for 0 or less.
    static std::string getTimeString(int seconds);
};
