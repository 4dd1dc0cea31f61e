/*
 * Asks for the house ad repeatedly while moving the clock, and checks the limits one at a time.
 * The showing count and time are kept in the user defaults between calls, so each step builds on
 * the one before.
 */
#include "menu/notice/HouseAdPopupUtil.h"

#include "app/common/UserDefaultUtil.h"
#include "platform/storage/UserDefault.h"
#include "tests/menu/NoticePopupUtilFixture.h"

#include <gtest/gtest.h>

namespace {

using HouseAdPopupUtilTest = menu_test::NoticePopupUtilFixture;

TEST_F(HouseAdPopupUtilTest, TheAdShowsThreeTimesAtMostOnceADayWhileItsAppIsMissing)
{
    constexpr const char* IMAGE = "https://ads.example/a.png";
    EXPECT_FALSE(HouseAdPopupUtil::showHouseAdIfNeeded("", nullptr, nullptr)) << "no picture, no ad";

    for (int shown = 1; shown <= HouseAdPopupUtil::MAX_SHOWN_COUNT; ++shown) {
        SCOPED_TRACE(shown);
        ASSERT_TRUE(HouseAdPopupUtil::showHouseAdIfNeeded(IMAGE, nullptr, nullptr));
        EXPECT_NE(topPopup<HouseAdPopup>(), nullptr);
        EXPECT_EQ(UserDefaultUtil::getHouseAdShownCount(), shown);
        popups()->closeAll();
        // A refused call must not use up a showing: the next round expects the count to rise by
        // exactly one. The clock then moves one second past the interval.
        EXPECT_FALSE(HouseAdPopupUtil::showHouseAdIfNeeded(IMAGE, nullptr, nullptr)) << "the same day";
        platform::Clock::advance(HouseAdPopupUtil::INTERVAL_SECONDS + 1);
    }
    // The last advance already cleared the interval, so the count alone refuses here.
    EXPECT_FALSE(HouseAdPopupUtil::showHouseAdIfNeeded(IMAGE, nullptr, nullptr)) << "three times at most";

    // Resetting the count removes that reason for refusal and leaves the installed app as the one
    // under test.
    platform::UserDefault::getInstance()->setIntegerForKey("house_ad_shown_count", 0);
    platform::ApplicationStandIn::Facts facts;
    facts.installedApplications = {HouseAdPopupUtil::PROMOTED_APPLICATION};
    javaSide->application().setFacts(facts);
    EXPECT_FALSE(HouseAdPopupUtil::showHouseAdIfNeeded(IMAGE, nullptr, nullptr)) << "the app is installed";
}

} // namespace
