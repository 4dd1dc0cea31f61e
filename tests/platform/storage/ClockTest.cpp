/*
 * Checks a clock that can follow the system, be set to a fixed instant or be moved forward,
 * together with its calendar functions. Clock is used through static calls, so its state outlives
 * a single test: the fixture sets a known time zone before each test and returns to the system
 * clock afterwards.
 */
#include "platform/storage/Clock.h"

#include <gtest/gtest.h>

#include <chrono>

using platform::Clock;

namespace {

class ClockTest : public ::testing::Test {
protected:
    // In this notation the sign is the offset to add to reach UTC, so -9 means nine hours ahead of
    // it.
    void SetUp() override { Clock::setTimeZone("JST-9"); }
    void TearDown() override { Clock::useSystemClock(); }
};

TEST_F(ClockTest, RunsOnTheSystemClockUntilSet)
{
    Clock::useSystemClock();
    // Reading the system time before and after brackets the clock's answer, so the test holds even
    // if a second passes in between.
    std::time_t before = std::time(nullptr);
    std::time_t now = Clock::time();
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::time(nullptr));
    EXPECT_FALSE(Clock::isStopped());
}

TEST_F(ClockTest, StandsStillWhenSetAndMovesOnlyWhenAdvanced)
{
    Clock::setTime(1'800'000'000);
    EXPECT_TRUE(Clock::isStopped());
    EXPECT_EQ(Clock::time(), 1'800'000'000);
    EXPECT_EQ(Clock::microseconds(), 1'800'000'000'000'000);

    Clock::advance(86'400.5);
    EXPECT_EQ(Clock::time(), 1'800'086'400);
    EXPECT_EQ(Clock::microseconds(), 1'800'086'400'500'000);
    // The half second left from the first advance must have been kept: 0.5 + 0.5 completes a
    // second, and time() moves from ...400 to ...401.
    Clock::advance(0.5);
    EXPECT_EQ(Clock::time(), 1'800'086'401);
    EXPECT_EQ(Clock::difftime(Clock::time(), 1'800'000'000), 86'401.0);

    Clock::setMicroseconds(-1);
    // Plain integer division would cut -1 microsecond to 0 seconds.
    EXPECT_EQ(Clock::time(), -1) << "whole seconds round down before the epoch";
}

TEST_F(ClockTest, AdvancingARunningClockStopsItAhead)
{
    Clock::useSystemClock();
    std::int64_t before = Clock::microseconds();
    Clock::advance(600);
    EXPECT_TRUE(Clock::isStopped());
    // Only a lower bound can be checked, because real time may pass between reading before and the
    // call to advance().
    EXPECT_GE(Clock::microseconds(), before + 600'000'000);
}

TEST_F(ClockTest, LocalTimeFollowsTheFixedZone)
{
    // 2026-12-25 09:00:00 UTC is 18:00 in Tokyo (UTC+9, no daylight saving).
    const std::time_t instant = 1'798'189'200;
    std::tm local = Clock::localtime(instant);
    EXPECT_EQ(local.tm_hour, 18);
    EXPECT_EQ(Clock::strftime("%Y%m%d", local), "20261225");
    EXPECT_EQ(Clock::mktime(local), instant);

    // mktime normalises: 3 days back from 2027-01-02 crosses the year.
    std::tm date {};
    date.tm_year = 127;
    date.tm_mon = 0;
    // Day 0 of January is 31 December, so day -1 is 30 December. Years count from 1900 and months
    // from 0.
    date.tm_mday = 2 - 3;
    date.tm_hour = 18;
    // A negative value leaves it to mktime to find out whether daylight saving applies.
    date.tm_isdst = -1;
    Clock::mktime(date);
    EXPECT_EQ(Clock::strftime("%Y/%m/%d %H:%M", date), "2026/12/30 18:00");
}

TEST_F(ClockTest, DaylightSavingIsAppliedInZonesThatHaveIt)
{
    // Five hours behind UTC, with daylight saving from the second Sunday in March to the first
    // Sunday in November.
    Clock::setTimeZone("EST5EDT,M3.2.0,M11.1.0");
    // Daylight saving starts on 2027-03-14: 18:00 on the 13th to 18:00 on the 14th is 23 hours.
    std::tm before {};
    before.tm_year = 127;
    before.tm_mon = 2;
    before.tm_mday = 13;
    before.tm_hour = 18;
    before.tm_isdst = -1;
    std::tm after = before;
    after.tm_mday = 14;
    EXPECT_EQ(Clock::difftime(Clock::mktime(after), Clock::mktime(before)), 23 * 3600.0);
    // mktime writes its finding back into the struct it was given.
    EXPECT_EQ(after.tm_isdst, 1);
}

TEST_F(ClockTest, FormatsLongResults)
{
    std::tm local = Clock::localtime(0);
    std::string format(300, 'x');
    format += "%Y";
    // The result is 304 characters long, so it shows that the output is not cut at a short fixed
    // buffer.
    EXPECT_EQ(Clock::strftime(format.c_str(), local), std::string(300, 'x') + "1970");
    EXPECT_EQ(Clock::strftime("", local), "");
}

} // namespace
