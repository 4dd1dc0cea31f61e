#pragma once

#include "app/common/UserDefaultKey.h"
#include "select/StageInformation.h"

#include <cstdint>
#include <string>
#include <vector>

// The only way the game touches the settings store. Times are whole seconds since
// the Unix epoch held as 32-bit integers. Unless noted, a write is flushed at once.
class UserDefaultUtil {
public:
    using Blob = std::vector<std::uint8_t>;

    UserDefaultUtil() = delete;

    static bool getBoolForKey(user_default::Key key, bool defaultValue = false);
    static int getIntegerForKey(user_default::Key key, int defaultValue = 0);
    static float getFloatForKey(user_default::Key key, float defaultValue = 0.0f);
    static double getDoubleForKey(user_default::Key key, double defaultValue = 0.0);
    static std::string getStringForKey(user_default::Key key, const std::string& defaultValue = "");
    static Blob getDataForKey(user_default::Key key, const Blob& defaultValue = {});
    static void setBoolForKey(user_default::Key key, bool value);
    static void setIntegerForKey(user_default::Key key, int value);
    static void setFloatForKey(user_default::Key key, float value);
    static void setDoubleForKey(user_default::Key key, double value);
    static void setStringForKey(user_default::Key key, const std::string& value);
    static void setDataForKey(user_default::Key key, const Blob& value);

    // First-start defaults; on devices without recording the recording switch is forced off every start.
    static void registerDefault();

    // Event 5 counts per local calendar day (month and day compared, not the year).
    static void increment(user_default::CustomEvent event);
    static int getCount(user_default::CustomEvent event);
    static void resetCount(user_default::CustomEvent event);

    static void updatePlayCount(const stage::Information& info);
    static int getPlayCount(const stage::Information& info);
    static int getTotalPlayCount();

    // Notices and prompts: written without a flush.
    static bool isVersionReviewed(const std::string& version);
    static void setVersionReviewed(const std::string& version);
    static bool isInformationShown(int id);
    static void setInformationShown(int id);
    static bool canHouseAdShown(int seconds);
    static void setHouseAdShown();
    static void incrementHouseAdShownCount();
    static int getHouseAdShownCount();

    // Interstitial-ad counters: written without a flush.
    static int getPlayCountForInterstitialAd();
    static void incrementPlayCountForInterstitialAd();
    static void resetPlayCountForInterstitialAd();
    static int getCountForInterstitialAd();
    static void incrementCountForInterstitialAd();
    static void resetCountForInterstitialAd();

    // Festivals: written without a flush.
    static bool isFestivalUnlockAreaShown(int id, const std::string& area);
    static void setFestivalUnlockAreaShown(int id, const std::string& area);
    static std::string getFestivalProgressStageId(int id);
    static void setFestivalProgressStageId(int id, const std::string& stageId);
    static void incrementFestivalForSharePopup(int id);
    static void resetFestivalForSharePopup(int id);
    static int getFestivalForSharePopup(int id);

    // Pen trial.
    static int getTrialPenIndex();
    static void setTrialPen(int index);
    static void incrementShowIntervalCountForPenTrialButton();
    static int getShowIntervalCountForPenTrialButton();
    static void resetShowIntervalCountForPenTrialButton();
    static void setDefaultShowIntervalCountForPenTrialButton();
    static void incrementShowCountForPenTrialButton();
    static int getShowCountForPenTrialButton();
    static void resetShowCountForPenTrialButton();
    static void incrementPlayCountForPenTrial();
    static int getCountForPenTrial();
    static void resetCountForPenTrial();
    static bool isOnTrialPen();
};
