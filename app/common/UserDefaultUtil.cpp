/*
 * Keeps settings, counters and shown marks in the platform's key-value store. Typed keys and
 * events get their strings from the UserDefaultKey tables, while keys with an id, a version or a
 * stage are put together here. Nothing is cached, so each read asks the store. Some writers flush
 * at once; the others leave their change to a later flush. Call registerDefault before the
 * switches are first read, so that a new installation finds them set.
 */
#include "app/common/UserDefaultUtil.h"

#include "platform/storage/Clock.h"
#include "platform/storage/UserDefault.h"
#include "service/video/EveryplayManager.h"

namespace {

// These strings are the saved keys themselves; a renamed one would start again from its default.
constexpr const char* REGISTER_DEFAULT = "register_default";
constexpr const char* HOUSE_AD_SHOWN_TIME = "house_ad_shown_time";
constexpr const char* HOUSE_AD_SHOWN_COUNT = "house_ad_shown_count";
constexpr const char* PLAY_COUNT_FOR_INTERSTITIAL_AD = "play_count_for_interstitial_ad";
constexpr const char* RESULT_COUNT_FOR_INTERSTITIAL_AD = "result_count_for_interstitial_ad";
constexpr const char* SHARE_COUNT_200 = "share_count_200";
constexpr const char* TRIAL_PEN = "trial_pen";
constexpr const char* SHOW_PEN_TRIAL_BUTTON_COUNT = "play_count_for_show_pen_trial_button";
// The stored names and the method names differ here: the ShowIntervalCount methods use the "show"
// key above, the ShowCount methods this "hide" key.
constexpr const char* HIDE_PEN_TRIAL_BUTTON_COUNT = "play_count_for_hide_pen_trial_button";
constexpr const char* PEN_TRIAL_PLAY_COUNT = "play_count_for_pen_trial";
constexpr const char* TOTAL_PLAY_COUNT = "total_play_count";

constexpr int DEFAULT_TRIAL_PEN_INDEX = 1;
constexpr int DEFAULT_SHOW_INTERVAL_FOR_PEN_TRIAL_BUTTON = 5;
constexpr int LAST_TRIAL_PLAY = 2;

platform::UserDefault* store()
{
    return platform::UserDefault::getInstance();
}

void flush()
{
    store()->flush();
}

int now()
{
    return static_cast<int>(platform::Clock::time());
}

// A counter not stored yet reads as 0, so the first call stores 1. It does not flush, which lets a
// caller group several changes under one flush.
void addOne(const std::string& key)
{
    store()->setIntegerForKey(key, store()->getIntegerForKey(key, 0) + 1);
}

std::string playCountKey(const stage::Information& info)
{
    // Area 2 and stage 15 give "area_2_stage_15_played". The words between the numbers keep area
    // 1, stage 23 apart from area 12, stage 3.
    return "area_" + std::to_string(info.area) + "_stage_" + std::to_string(info.stage) + "_played";
}

std::string festivalKey(int id, const std::string& suffix)
{
    // The suffix brings its own underscore: id 7 and "_shown_count" give "festival_7_shown_count".
    return "festival_" + std::to_string(id) + suffix;
}

bool isSameLocalDay(std::time_t first, std::time_t second)
{
    // Days are compared in local time, so 23:59 and 00:01 count as different days though only two
    // minutes apart.
    const std::tm a = platform::Clock::localtime(first);
    const std::tm b = platform::Clock::localtime(second);
    return a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

} // namespace

using user_default::CustomEvent;
using user_default::Key;
using user_default::stringFromCustomEvent;
using user_default::stringFromKey;

// This getter and the five after it translate the key and hand the default on to the store. Read a
// value with the type it was written with.
bool UserDefaultUtil::getBoolForKey(Key key, bool defaultValue)
{
    return store()->getBoolForKey(stringFromKey(key), defaultValue);
}

int UserDefaultUtil::getIntegerForKey(Key key, int defaultValue)
{
    return store()->getIntegerForKey(stringFromKey(key), defaultValue);
}

float UserDefaultUtil::getFloatForKey(Key key, float defaultValue)
{
    return store()->getFloatForKey(stringFromKey(key), defaultValue);
}

double UserDefaultUtil::getDoubleForKey(Key key, double defaultValue)
{
    return store()->getDoubleForKey(stringFromKey(key), defaultValue);
}

std::string UserDefaultUtil::getStringForKey(Key key, const std::string& defaultValue)
{
    return store()->getStringForKey(stringFromKey(key), defaultValue);
}

UserDefaultUtil::Blob UserDefaultUtil::getDataForKey(Key key, const Blob& defaultValue)
{
    return store()->getDataForKey(stringFromKey(key), defaultValue);
}

// The setters taking a Key flush after each write, so a changed setting does not wait for another
// call; writing many in a row costs a flush each.
void UserDefaultUtil::setBoolForKey(Key key, bool value)
{
    store()->setBoolForKey(stringFromKey(key), value);
    flush();
}

void UserDefaultUtil::setIntegerForKey(Key key, int value)
{
    store()->setIntegerForKey(stringFromKey(key), value);
    flush();
}

void UserDefaultUtil::setFloatForKey(Key key, float value)
{
    store()->setFloatForKey(stringFromKey(key), value);
    flush();
}

void UserDefaultUtil::setDoubleForKey(Key key, double value)
{
    store()->setDoubleForKey(stringFromKey(key), value);
    flush();
}

void UserDefaultUtil::setStringForKey(Key key, const std::string& value)
{
    store()->setStringForKey(stringFromKey(key), value);
    flush();
}

void UserDefaultUtil::setDataForKey(Key key, const Blob& value)
{
    store()->setDataForKey(stringFromKey(key), value);
    flush();
}

void UserDefaultUtil::registerDefault()
{
    const bool withoutRecording = EveryplayManager::getInstance()->isDeprecatedDevice();
    // Comes before the first-run check, so each call switches recording off on such a device, even
    // when the defaults were registered long ago.
    if (withoutRecording) {
        setBoolForKey(Key::RECORDING_ENABLED, false);
    }
    // Once the marker is stored the method ends here, which keeps the switches the player has
    // changed since.
    if (store()->getBoolForKey(REGISTER_DEFAULT, false)) {
        return;
    }
    // Written directly to the store without a flush; the setters below flush it along with their
    // own values.
    store()->setBoolForKey(REGISTER_DEFAULT, true);
    setBoolForKey(Key::BGM_ENABLED, true);
    setBoolForKey(Key::SE_ENABLED, true);
    // Takes the device into account again, since a plain true would undo the step above.
    setBoolForKey(Key::RECORDING_ENABLED, !withoutRecording);
    setBoolForKey(Key::CLEAR_THUMBNAIL_ENABLED, true);
}

void UserDefaultUtil::increment(CustomEvent event)
{
    const std::string key = stringFromCustomEvent(event);
    if (event == CustomEvent::SHARE_5_IN_A_DAY_AFTER200) {
        // The time is read once, so the day comparison and the stored time use the same moment.
        const int current = now();
        // With no time stored the default is the current one, so the first share counts as the
        // same day and gives 1.
        const int lastCounted = store()->getIntegerForKey(SHARE_COUNT_200, current);
        const int count = isSameLocalDay(lastCounted, current) ? store()->getIntegerForKey(key, 0) + 1 : 0;
        store()->setIntegerForKey(key, count);
        // Renewed at each share, so the next one is compared with the latest and not with the
        // first of the day.
        store()->setIntegerForKey(SHARE_COUNT_200, current);
    } else {
        addOne(key);
    }
    flush();
}

int UserDefaultUtil::getCount(CustomEvent event)
{
    // Returns the count as stored. For the daily share event a change of day shows only after the
    // next increment.
    return store()->getIntegerForKey(stringFromCustomEvent(event), 0);
}

void UserDefaultUtil::resetCount(CustomEvent event)
{
    store()->setIntegerForKey(stringFromCustomEvent(event), 0);
    flush();
}

void UserDefaultUtil::updatePlayCount(const stage::Information& info)
{
    // The stage's own count and the total are separate values, raised together here and covered by
    // one flush; the total is not summed up from the stages.
    addOne(playCountKey(info));
    addOne(TOTAL_PLAY_COUNT);
    flush();
}

int UserDefaultUtil::getPlayCount(const stage::Information& info)
{
    return store()->getIntegerForKey(playCountKey(info), 0);
}

int UserDefaultUtil::getTotalPlayCount()
{
    return store()->getIntegerForKey(TOTAL_PLAY_COUNT, 0);
}

bool UserDefaultUtil::isVersionReviewed(const std::string& version)
{
    // Version "1.2.0" uses the key "1.2.0_reviewed", so each new version starts as not reviewed.
    return store()->getBoolForKey(version + "_reviewed", false);
}

void UserDefaultUtil::setVersionReviewed(const std::string& version)
{
    // Not flushed here; a later flush, such as that of a setter taking a Key, covers it.
    store()->setBoolForKey(version + "_reviewed", true);
}

bool UserDefaultUtil::isInformationShown(int id)
{
    // The key has to match the one built in setInformationShown, for example
    // "information_12_shown" for id 12.
    return store()->getBoolForKey("information_" + std::to_string(id) + "_shown", false);
}

void UserDefaultUtil::setInformationShown(int id)
{
    store()->setBoolForKey("information_" + std::to_string(id) + "_shown", true);
}

bool UserDefaultUtil::canHouseAdShown(int seconds)
{
    // The wait must be exceeded, so with 60 the answer is still false after exactly 60 seconds. An
    // ad never shown reads as time 0, which lies far enough back for any ordinary wait.
    return platform::Clock::difftime(now(), store()->getIntegerForKey(HOUSE_AD_SHOWN_TIME, 0)) > seconds;
}

void UserDefaultUtil::setHouseAdShown()
{
    // Stores only the time; the number of showings changes through incrementHouseAdShownCount
    // alone.
    store()->setIntegerForKey(HOUSE_AD_SHOWN_TIME, now());
}

void UserDefaultUtil::incrementHouseAdShownCount()
{
    addOne(HOUSE_AD_SHOWN_COUNT);
}

int UserDefaultUtil::getHouseAdShownCount()
{
    return store()->getIntegerForKey(HOUSE_AD_SHOWN_COUNT, 0);
}

int UserDefaultUtil::getPlayCountForInterstitialAd()
{
    return store()->getIntegerForKey(PLAY_COUNT_FOR_INTERSTITIAL_AD, 0);
}

void UserDefaultUtil::incrementPlayCountForInterstitialAd()
{
    addOne(PLAY_COUNT_FOR_INTERSTITIAL_AD);
}

void UserDefaultUtil::resetPlayCountForInterstitialAd()
{
    store()->setIntegerForKey(PLAY_COUNT_FOR_INTERSTITIAL_AD, 0);
}

int UserDefaultUtil::getCountForInterstitialAd()
{
    // Has its own key beside the play count above, so resetting one of the two leaves the other as
    // it is.
    return store()->getIntegerForKey(RESULT_COUNT_FOR_INTERSTITIAL_AD, 0);
}

void UserDefaultUtil::incrementCountForInterstitialAd()
{
    addOne(RESULT_COUNT_FOR_INTERSTITIAL_AD);
}

void UserDefaultUtil::resetCountForInterstitialAd()
{
    store()->setIntegerForKey(RESULT_COUNT_FOR_INTERSTITIAL_AD, 0);
}

bool UserDefaultUtil::isFestivalUnlockAreaShown(int id, const std::string& area)
{
    // Each festival and area pair has its own mark: id 3 and area "b" use
    // "festival_3_b_unlocked_area_shown".
    return store()->getBoolForKey(festivalKey(id, "_" + area + "_unlocked_area_shown"), false);
}

void UserDefaultUtil::setFestivalUnlockAreaShown(int id, const std::string& area)
{
    store()->setBoolForKey(festivalKey(id, "_" + area + "_unlocked_area_shown"), true);
}

std::string UserDefaultUtil::getFestivalProgressStageId(int id)
{
    // The stage id is kept as text and reads as "0" until one is set.
    return store()->getStringForKey(festivalKey(id, "_progress_stage_id"), "0");
}

void UserDefaultUtil::setFestivalProgressStageId(int id, const std::string& stageId)
{
    store()->setStringForKey(festivalKey(id, "_progress_stage_id"), stageId);
}

void UserDefaultUtil::incrementFestivalForSharePopup(int id)
{
    // Counted per festival, so a reset for one id does not touch the others.
    addOne(festivalKey(id, "_shown_count"));
}

void UserDefaultUtil::resetFestivalForSharePopup(int id)
{
    store()->setIntegerForKey(festivalKey(id, "_shown_count"), 0);
}

int UserDefaultUtil::getFestivalForSharePopup(int id)
{
    return store()->getIntegerForKey(festivalKey(id, "_shown_count"), 0);
}

int UserDefaultUtil::getTrialPenIndex()
{
    // Gives pen 1 until setTrialPen has stored another index, which it does without checking the
    // range.
    return store()->getIntegerForKey(TRIAL_PEN, DEFAULT_TRIAL_PEN_INDEX);
}

void UserDefaultUtil::setTrialPen(int index)
{
    store()->setIntegerForKey(TRIAL_PEN, index);
}

void UserDefaultUtil::incrementShowIntervalCountForPenTrialButton()
{
    addOne(SHOW_PEN_TRIAL_BUTTON_COUNT);
    flush();
}

int UserDefaultUtil::getShowIntervalCountForPenTrialButton()
{
    return store()->getIntegerForKey(SHOW_PEN_TRIAL_BUTTON_COUNT, 0);
}

void UserDefaultUtil::resetShowIntervalCountForPenTrialButton()
{
    store()->setIntegerForKey(SHOW_PEN_TRIAL_BUTTON_COUNT, 0);
    flush();
}

void UserDefaultUtil::setDefaultShowIntervalCountForPenTrialButton()
{
    // Puts the counter straight to 5, as if the interval had already been counted that far, where
    // the reset above makes it start from 0.
    store()->setIntegerForKey(SHOW_PEN_TRIAL_BUTTON_COUNT, DEFAULT_SHOW_INTERVAL_FOR_PEN_TRIAL_BUTTON);
    flush();
}

void UserDefaultUtil::incrementShowCountForPenTrialButton()
{
    addOne(HIDE_PEN_TRIAL_BUTTON_COUNT);
    flush();
}

int UserDefaultUtil::getShowCountForPenTrialButton()
{
    return store()->getIntegerForKey(HIDE_PEN_TRIAL_BUTTON_COUNT, 0);
}

void UserDefaultUtil::resetShowCountForPenTrialButton()
{
    // Clears only this count; the interval count and the trial play count keep their values.
    store()->setIntegerForKey(HIDE_PEN_TRIAL_BUTTON_COUNT, 0);
    flush();
}

void UserDefaultUtil::incrementPlayCountForPenTrial()
{
    addOne(PEN_TRIAL_PLAY_COUNT);
    flush();
}

int UserDefaultUtil::getCountForPenTrial()
{
    return store()->getIntegerForKey(PEN_TRIAL_PLAY_COUNT, 0);
}

void UserDefaultUtil::resetCountForPenTrial()
{
    store()->setIntegerForKey(PEN_TRIAL_PLAY_COUNT, 0);
    flush();
}

bool UserDefaultUtil::isOnTrialPen()
{
    const int count = getCountForPenTrial();
    // Plays 1 and 2 are on trial. A count of 0 means that no trial play was counted, and from 3 on
    // the answer stays false until resetCountForPenTrial.
    return count >= 1 && count <= LAST_TRIAL_PLAY;
}
