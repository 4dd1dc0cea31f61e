/*
 * Translates setting keys and event counters into the strings under which the settings store keeps
 * their values. The two tables have no string in common, so a setting and a counter cannot
 * overwrite each other. Changing a string makes the value saved under the old one unreachable.
 */
#include "app/common/UserDefaultKey.h"

#include <map>

namespace user_default {

// Both tables are built anew at each call.
std::string stringFromKey(Key key)
{
    // The table ends with the call, so the result has to be returned as a copy, never as a
    // reference into it.
    const std::map<Key, std::string> table = {
        {Key::BGM_ENABLED, "bgm_enabled"},
        {Key::SE_ENABLED, "se_enabled"},
        {Key::RECORDING_ENABLED, "recording_enabled"},
        {Key::CLEAR_THUMBNAIL_ENABLED, "clear_thumbnail_enabled"},
        {Key::LANGUAGE_IN_APP, "language_in_app"},
        {Key::UNLOCK_MASK, "unlock_mask"},
        {Key::ENABLE_PERFORMANCE_INDICATOR, "enable_performance_indicator"},
        {Key::REVIEW_POPUP_LAST_SHOWN_TIME, "review_popup_last_shown_time"},
        {Key::VERSION_UP_POPUP_LAST_SHOWN_TIME, "version_up_popup_last_shown_time"},
        {Key::NOTIFICATION_POPUP_LAST_SHOWN_TIME, "notification_popup_last_shown_time"},
        {Key::NOTIFICATION_POPUP_SHOWN_COUNT, "notification_popup_shown_count"},
        {Key::NOTIFICATION_ENABLE, "notification_enable"},
        {Key::AWS_TOPIC_LANGUAGE_CODE, "aws_topic_language_code"},
        {Key::AWS_TOPIC_SUBSCRIPTION_ARN, "aws_topic_subscription_arn"},
        {Key::AWS_TOPIC_UTCOFFSET, "aws_topic_utcoffset"},
        {Key::PEN_GET_SHARE_POPUP_SHOW_TIME, "pen_get_share_popup_show_time"},
        {Key::CRAFT_TUTORIAL_FINISHED, "craft_tutorial_finished"},
        {Key::URL_LAUNCH_STAGE_ID, "url_launch_stage_id"},
        {Key::LAST_LAUNCH_TIME, "last_launch_time"},
    };
    // A new key needs a row above; without one it ends in the empty result.
    const auto found = table.find(key);
    return found != table.end() ? found->second : std::string();
}

std::string stringFromCustomEvent(CustomEvent event)
{
    // The spelling is part of the saved data, "cleare_in_the_air" included, and has to stay as it
    // is.
    const std::map<CustomEvent, std::string> table = {
        {CustomEvent::SHARE_COUNT, "share_count"},
        {CustomEvent::WATCH_VIDEO_COUNT, "watch_video_count"},
        {CustomEvent::CLEARE_IN_THE_AIR, "cleare_in_the_air"},
        {CustomEvent::WATCH_VIDEO_AFTER200, "watch_video_after200"},
        {CustomEvent::CLEAR3INAROW_AFTER200, "clear3inarow_after200"},
        {CustomEvent::SHARE_5_IN_A_DAY_AFTER200, "share_5_in_a_day_after200"},
    };
    const auto found = table.find(event);
    return found != table.end() ? found->second : std::string();
}

} // namespace user_default
