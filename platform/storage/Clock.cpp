/*
 * Answers time queries from the system clock or from a stored instant, as one process-wide flag
 * decides. Whole seconds are derived from the microsecond reading, so both follow the same switch.
 * The setters and advance all end in setMicroseconds, which stops the clock.
 */
#include "platform/storage/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

std::atomic<bool> stopped {false};
std::atomic<std::int64_t> stoppedAt {0};

std::int64_t systemMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<std::chrono::microseconds>(system_clock::now().time_since_epoch()).count();
}

// Floor division, so instants before the epoch round down like time() does.
std::time_t wholeSeconds(std::int64_t micros)
{
    // Integer division rounds towards zero, so a negative remainder needs one second less: -1
    // microsecond gives 0 and then -1.
    std::int64_t seconds = micros / 1000000;
    return static_cast<std::time_t>(micros % 1000000 < 0 ? seconds - 1 : seconds);
}

} // namespace

std::time_t Clock::time()
{
    return wholeSeconds(microseconds());
}

std::int64_t Clock::microseconds()
{
    return stopped ? stoppedAt.load() : systemMicroseconds();
}

std::tm Clock::localtime(std::time_t seconds)
{
    std::tm result {};
    // localtime_r fills the caller's own struct, so threads do not overwrite each other's result
    // as they could with a shared one.
    localtime_r(&seconds, &result);
    return result;
}

std::time_t Clock::mktime(std::tm& local)
{
    return ::mktime(&local);
}

std::string Clock::strftime(const char* format, const std::tm& time)
{
    // An empty format would give length 0 at each size and grow the buffer to its bound for
    // nothing.
    if (format == nullptr || *format == '\0') {
        return "";
    }
    std::vector<char> buffer(64);
    for (;;) {
        std::size_t length = std::strftime(buffer.data(), buffer.size(), format, &time);
        // 0 means "did not fit" or an empty result; stop growing at a generous bound.
        if (length > 0 || buffer.size() >= 4096) {
            return std::string(buffer.data(), length);
        }
        // A result of 100 characters fails at 64 bytes and fits at 128.
        buffer.resize(buffer.size() * 2);
    }
}

double Clock::difftime(std::time_t end, std::time_t begin)
{
    return std::difftime(end, begin);
}

void Clock::setTime(std::time_t seconds)
{
    setMicroseconds(static_cast<std::int64_t>(seconds) * 1000000);
}

void Clock::setMicroseconds(std::int64_t micros)
{
    // The instant is stored before the flag, so a thread that sees the clock stopped does not read
    // an instant from before this call.
    stoppedAt = micros;
    stopped = true;
}

void Clock::advance(double seconds)
{
    setMicroseconds(microseconds() + static_cast<std::int64_t>(std::llround(seconds * 1e6)));
}

void Clock::useSystemClock()
{
    stopped = false;
}

bool Clock::isStopped()
{
    return stopped;
}

void Clock::setTimeZone(const std::string& zone)
{
    setenv("TZ", zone.c_str(), 1);
    // localtime_r need not look at TZ again by itself, so tzset makes the new zone take effect.
    tzset();
}

} // namespace platform
