#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace platform {

// The one source of wall-clock time for the game. Runs on the system clock
// until a test sets it; from then on it stands still and moves only when
// advanced. Local-time conversions use the process time zone (TZ).
class Clock {
public:
    // Seconds since the Unix epoch.
    static std::time_t time();
    // Microseconds since the Unix epoch; agrees with time().
    static std::int64_t microseconds();

    static std::tm localtime(std::time_t seconds);
    // Normalises the fields of local (like mktime) and returns its epoch seconds, -1 when unrepresentable.
    static std::time_t mktime(std::tm& local);
    // strftime into a string of any length; "" when the format produces nothing.
    static std::string strftime(const char* format, const std::tm& time);
    static double difftime(std::time_t end, std::time_t begin);

    // Test control. setTime/setMicroseconds stop the clock at that instant;
    // advance moves a stopped clock (a running one stops at now + seconds).
    static void setTime(std::time_t seconds);
    static void setMicroseconds(std::int64_t microseconds);
    static void advance(double seconds);
    static void useSystemClock();
    static bool isStopped();
    // Sets TZ for the whole process, e.g. "JST-9" or "Asia/Tokyo".
    static void setTimeZone(const std::string& zone);
};

} // namespace platform
