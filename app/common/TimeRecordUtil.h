#pragma once

// The play-day record; it keeps nothing.
class TimeRecordUtil {
public:
    TimeRecordUtil() = delete;

    static bool isPlayedAWeekInARow() { return false; }
    static void registerPlayDay() {}
};
