/*
 * Checks the typed layer over the key-value store: key names, defaults written at the first start,
 * counters, and rules based on play counts or elapsed time. Many checks read the raw store by
 * literal key, because a renamed key would lose the values players have already saved. Where a
 * value must survive a restart, restartStore comes between writing and reading. Time is moved with
 * the fixture's clock, so nothing waits.
 */
#include "app/common/UserDefaultUtil.h"
#include "tests/app/AppFixture.h"

using user_default::CustomEvent;
using user_default::Key;

namespace {

class UserDefaultUtilTest : public AppFixture {
protected:
    // The facts are read, changed and written back whole, which leaves the others as they were. It
    // must run before registerDefault, which decides on recording from the model and maker.
    void setDevice(const std::string& model, const std::string& manufacturer)
    {
        auto facts = standIns.device().getFacts();
        facts.model = model;
        facts.manufacturer = manufacturer;
        standIns.device().setFacts(facts);
    }
};

TEST_F(UserDefaultUtilTest, KeyStringsFollowTheTablesWithEmptyNamesOutside)
{
    EXPECT_EQ(user_default::stringFromKey(Key::BGM_ENABLED), "bgm_enabled");
    EXPECT_EQ(user_default::stringFromKey(Key::LANGUAGE_IN_APP), "language_in_app");
    EXPECT_EQ(user_default::stringFromKey(Key::CRAFT_TUTORIAL_FINISHED), "craft_tutorial_finished");
    EXPECT_EQ(user_default::stringFromKey(Key::LAST_LAUNCH_TIME), "last_launch_time");
    // Values without a table entry, here 16 and 22, give an empty name instead of failing.
    EXPECT_EQ(user_default::stringFromKey(static_cast<Key>(16)), "");
    EXPECT_EQ(user_default::stringFromKey(static_cast<Key>(22)), "");
    EXPECT_EQ(user_default::stringFromCustomEvent(CustomEvent::CLEARE_IN_THE_AIR), "cleare_in_the_air");
    EXPECT_EQ(user_default::stringFromCustomEvent(CustomEvent::SHARE_5_IN_A_DAY_AFTER200), "share_5_in_a_day_after200");
    EXPECT_EQ(user_default::stringFromCustomEvent(static_cast<CustomEvent>(6)), "");
}

TEST_F(UserDefaultUtilTest, FirstStartWritesTheDefaultsToDiskAndLaterStartsKeepThePlayersChoice)
{
    UserDefaultUtil::registerDefault();
    platform::UserDefault* store = restartStore();
    for (const char* key :
         {"register_default", "bgm_enabled", "se_enabled", "recording_enabled", "clear_thumbnail_enabled"}) {
        // The fallback is false, so true can only come from a value that registerDefault stored.
        EXPECT_TRUE(store->getBoolForKey(key, false)) << key;
    }
    EXPECT_EQ(UserDefaultUtil::getIntegerForKey(Key::LANGUAGE_IN_APP, user_default::LANGUAGE_NOT_CHOSEN), 22);

    UserDefaultUtil::setBoolForKey(Key::BGM_ENABLED, false);
    restartStore();
    // A second registration must leave existing values alone, or music the player switched off
    // would return at each start.
    UserDefaultUtil::registerDefault();
    EXPECT_FALSE(UserDefaultUtil::getBoolForKey(Key::BGM_ENABLED));
    EXPECT_TRUE(UserDefaultUtil::getBoolForKey(Key::RECORDING_ENABLED));
}

TEST_F(UserDefaultUtilTest, DevicesWithoutRecordingHaveItForcedOffAtEveryStart)
{
    for (const auto& [model, maker] : {std::pair {"Nexus 10 (2012)", "Google"}, std::pair {"SM-G900", "SAMSUNG"}}) {
        // The fixture is set up again for each device, so that the second one also begins as a
        // first start and not with the first one's settings.
        SetUp();
        setDevice(model, maker);
        UserDefaultUtil::registerDefault();
        // A fallback of true means that false must really be stored.
        EXPECT_FALSE(UserDefaultUtil::getBoolForKey(Key::RECORDING_ENABLED, true)) << model;
        EXPECT_TRUE(UserDefaultUtil::getBoolForKey(Key::SE_ENABLED));
        // Unlike the music switch above, this choice does not last: the next registerDefault turns
        // recording off again.
        UserDefaultUtil::setBoolForKey(Key::RECORDING_ENABLED, true);
        restartStore();
        UserDefaultUtil::registerDefault();
        EXPECT_FALSE(UserDefaultUtil::getBoolForKey(Key::RECORDING_ENABLED, true)) << model;
    }
}

TEST_F(UserDefaultUtilTest, ShareCounterCountsPerLocalMonthAndDay)
{
    // In this POSIX notation the sign counts hours west of UTC, so "JST-9" is nine hours ahead of
    // it.
    platform::Clock::setTimeZone("JST-9");
    // 2023-11-15 07:13 in Tokyo.
    UserDefaultUtil::increment(CustomEvent::SHARE_5_IN_A_DAY_AFTER200);
    EXPECT_EQ(UserDefaultUtil::getCount(CustomEvent::SHARE_5_IN_A_DAY_AFTER200), 1);
    // Along with the count, the time of the share is stored, which the next increment needs to
    // tell whether the day has changed.
    EXPECT_EQ(platform::UserDefault::getInstance()->getIntegerForKey("share_count_200", 0), START_TIME);
    UserDefaultUtil::increment(CustomEvent::SHARE_5_IN_A_DAY_AFTER200);
    EXPECT_EQ(UserDefaultUtil::getCount(CustomEvent::SHARE_5_IN_A_DAY_AFTER200), 2);

    // 17 hours later it is the next day in Tokyo (but still the same day in UTC).
    platform::Clock::advance(17 * 3600);
    // The first share of a new day sets the count to 0 and is not counted itself, so three shares
    // read 0, 1, 2. The very first share, with no earlier time stored, gave 1.
    const int expectedOnNextDay[] = {0, 1, 2};
    for (const int expected : expectedOnNextDay) {
        UserDefaultUtil::increment(CustomEvent::SHARE_5_IN_A_DAY_AFTER200);
        EXPECT_EQ(UserDefaultUtil::getCount(CustomEvent::SHARE_5_IN_A_DAY_AFTER200), expected);
    }
    // The same month and day a year later counts as the same day.
    platform::Clock::advance(366 * 86400.0);
    UserDefaultUtil::increment(CustomEvent::SHARE_5_IN_A_DAY_AFTER200);
    EXPECT_EQ(UserDefaultUtil::getCount(CustomEvent::SHARE_5_IN_A_DAY_AFTER200), 3);

    // This event has a plain counter that does not look at the day.
    UserDefaultUtil::increment(CustomEvent::SHARE_COUNT);
    UserDefaultUtil::increment(CustomEvent::SHARE_COUNT);
    EXPECT_EQ(restartStore()->getIntegerForKey("share_count", 0), 2);
    UserDefaultUtil::resetCount(CustomEvent::SHARE_COUNT);
    // With -1 as the fallback, 0 shows that the reset stores a zero and does not just remove the
    // key.
    EXPECT_EQ(restartStore()->getIntegerForKey("share_count", -1), 0);
}

TEST_F(UserDefaultUtilTest, PlayCountsAreKeptPerStageAndInTotal)
{
    // The two numbers become part of the key, as in "area_2_stage_11_played". Each update also
    // raises the total, so two plays of one stage and one of another make 3.
    UserDefaultUtil::updatePlayCount(stage::Information(2, 11));
    UserDefaultUtil::updatePlayCount(stage::Information(2, 11));
    UserDefaultUtil::updatePlayCount(stage::Information(0, 0));
    platform::UserDefault* store = restartStore();
    EXPECT_EQ(store->getIntegerForKey("area_2_stage_11_played", 0), 2);
    EXPECT_EQ(store->getIntegerForKey("area_0_stage_0_played", 0), 1);
    EXPECT_EQ(UserDefaultUtil::getPlayCount(stage::Information(2, 11)), 2);
    EXPECT_EQ(UserDefaultUtil::getTotalPlayCount(), 3);
    // A default Information is not area 0, stage 0, whose count is already 1.
    EXPECT_EQ(UserDefaultUtil::getPlayCount(stage::Information()), 0);
}

TEST_F(UserDefaultUtilTest, ReadersSupplyTheirDefaultsAndFormattedKeys)
{
    // Nothing has been written yet, so these two values are the readers' own fallbacks; the stage
    // id is text, hence "0" in quotes.
    EXPECT_EQ(UserDefaultUtil::getTrialPenIndex(), 1);
    EXPECT_EQ(UserDefaultUtil::getFestivalProgressStageId(7), "0");
    UserDefaultUtil::setFestivalProgressStageId(7, "123");
    UserDefaultUtil::setFestivalUnlockAreaShown(7, "b");
    UserDefaultUtil::setInformationShown(12);
    UserDefaultUtil::setVersionReviewed("1.4.2");
    UserDefaultUtil::incrementFestivalForSharePopup(7);
    platform::UserDefault* store = platform::UserDefault::getInstance();
    // The id or version is placed inside the key, which keeps festivals, notices and versions
    // apart.
    EXPECT_EQ(store->getStringForKey("festival_7_progress_stage_id"), "123");
    EXPECT_TRUE(store->getBoolForKey("festival_7_b_unlocked_area_shown"));
    EXPECT_TRUE(store->getBoolForKey("information_12_shown"));
    EXPECT_TRUE(store->getBoolForKey("1.4.2_reviewed"));
    EXPECT_EQ(store->getIntegerForKey("festival_7_shown_count"), 1);
    EXPECT_FALSE(UserDefaultUtil::isInformationShown(13));
    UserDefaultUtil::setDefaultShowIntervalCountForPenTrialButton();
    EXPECT_EQ(UserDefaultUtil::getShowIntervalCountForPenTrialButton(), 5);
}

TEST_F(UserDefaultUtilTest, TrialPenIsOnForTheFirstTwoPlaysOnly)
{
    // Each entry is checked before the count is raised, so the entries stand for counts 0 to 4.
    // The trial is on at 1 and 2 and still off at 0.
    const bool expected[] = {false, true, true, false, false};
    for (const bool onTrial : expected) {
        EXPECT_EQ(UserDefaultUtil::isOnTrialPen(), onTrial) << UserDefaultUtil::getCountForPenTrial();
        UserDefaultUtil::incrementPlayCountForPenTrial();
    }
    UserDefaultUtil::resetCountForPenTrial();
    EXPECT_EQ(UserDefaultUtil::getCountForPenTrial(), 0);
}

TEST_F(UserDefaultUtilTest, HouseAdWaitsStrictlyLongerThanTheInterval)
{
    UserDefaultUtil::setHouseAdShown();
    platform::Clock::advance(600);
    // Exactly 600 seconds is not enough for an interval of 600; one second more is.
    EXPECT_FALSE(UserDefaultUtil::canHouseAdShown(600));
    platform::Clock::advance(1);
    EXPECT_TRUE(UserDefaultUtil::canHouseAdShown(600));
}

} // namespace
