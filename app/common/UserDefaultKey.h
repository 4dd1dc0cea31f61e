#pragma once

#include <string>

namespace user_default {

// Settings-store keys. The numbers are fixed; 16 to 18 do not exist.
enum class Key : int {
    BGM_ENABLED = 0,
    SE_ENABLED = 1,
    RECORDING_ENABLED = 2,
    CLEAR_THUMBNAIL_ENABLED = 3,
    LANGUAGE_IN_APP = 4,
    UNLOCK_MASK = 5,
    ENABLE_PERFORMANCE_INDICATOR = 6,
    REVIEW_POPUP_LAST_SHOWN_TIME = 7,
    VERSION_UP_POPUP_LAST_SHOWN_TIME = 8,
    NOTIFICATION_POPUP_LAST_SHOWN_TIME = 9,
    NOTIFICATION_POPUP_SHOWN_COUNT = 10,
    NOTIFICATION_ENABLE = 11,
    AWS_TOPIC_LANGUAGE_CODE = 12,
    AWS_TOPIC_SUBSCRIPTION_ARN = 13,
    AWS_TOPIC_UTCOFFSET = 14,
    PEN_GET_SHARE_POPUP_SHOW_TIME = 15,
    CRAFT_TUTORIAL_FINISHED = 19,
    URL_LAUNCH_STAGE_ID = 20,
    LAST_LAUNCH_TIME = 21,
};

// Event counters kept in the settings store.
enum class CustomEvent : int {
    SHARE_COUNT = 0,
    WATCH_VIDEO_COUNT = 1,
    CLEARE_IN_THE_AIR = 2,
    WATCH_VIDEO_AFTER200 = 3,
    CLEAR3INAROW_AFTER200 = 4,
    SHARE_5_IN_A_DAY_AFTER200 = 5,
};

// "language_in_app" holds this when the player chose no language.
constexpr int LANGUAGE_NOT_CHOSEN = 22;

// The key string; the empty string for a number outside the table.
std::string stringFromKey(Key key);
std::string stringFromCustomEvent(CustomEvent event);

} // namespace user_default
