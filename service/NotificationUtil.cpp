/*
 * Schedules the local reminders and subscribes the device's push endpoint to an SNS topic. The
 * remote path runs from registerRemoteNotifications to registerSNS, which enters subscribeTopic
 * only once the service has given an endpoint id. The subscription id, language code and UTC
 * offset in the user defaults are the shared state: hasOldTopic compares them with the current
 * values to decide whether the stored subscription has to go.
 */
#include "service/NotificationUtil.h"

#include "app/common/LocalizeManager.h"
#include "app/common/TimeUtil.h"
#include "app/common/UserDefaultUtil.h"
#include "core/DeviceUtils.h"
#include "core/LocalNotificationUtils.h"
#include "core/bridge/SNSManager.h"
#include "platform/base/StringUtils.h"
#include "service/ServiceSettings.h"

#include <cstdlib>

const std::string NotificationUtil::TOPIC_ARN_PREFIX = service_settings::NOTIFICATION_TOPIC_ARN_PREFIX;
const std::string NotificationUtil::PLATFORM_APPLICATION_ARN = service_settings::NOTIFICATION_PLATFORM_APPLICATION_ARN;

namespace {

constexpr const char* EXISTING_ENDPOINT_ERROR = "already exists with the same Token, but different attributes.";
constexpr const char* ENDPOINT_ID_BEGIN = "arn:aws:sns";
constexpr const char* ENDPOINT_ID_END = " already exists";
constexpr int MILLISECONDS_PER_HOUR = 3600000;

std::string topicLanguageCode()
{
    // The code is part of the topic name and of the stored state, so changing one here makes
    // stored subscriptions of that language count as outdated.
    switch (LocalizeManager::getInstance()->getLanguageType()) {
    case zf::core::Language::JAPANESE:
        return "ja";
    case zf::core::Language::KOREAN:
        return "kr";
    default:
        return "en";
    }
}

// The id of the endpoint the service already holds for the token, named in its error; empty when none is named.
std::string existingEndpointId(const std::string& error)
{
    // Cuts the ARN out of the message: it starts at the first "arn:aws:sns" and stops before "
    // already exists". When that ending is missing, the rest of the message is taken.
    const std::size_t begin = error.find(ENDPOINT_ID_BEGIN);
    if (begin == std::string::npos) {
        return "";
    }
    const std::size_t end = error.find(ENDPOINT_ID_END, begin);
    return error.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

} // namespace

void NotificationUtil::enableNotification()
{
    UserDefaultUtil::setBoolForKey(user_default::Key::NOTIFICATION_ENABLE, true);
}

bool NotificationUtil::isNotificationEnabled()
{
    return UserDefaultUtil::getBoolForKey(user_default::Key::NOTIFICATION_ENABLE);
}

void NotificationUtil::registerLocalNotifications()
{
    zf::core::LocalNotificationUtils::registerSettingsForIOS();
    // Clearing comes first, because otherwise reminders of an earlier call could still fire beside
    // the new ones.
    zf::core::LocalNotificationUtils::clearAllLocalNotifications();
    for (const int days : REMINDER_DAYS) {
        const std::string text = LocalizeManager::getInstance()->localize("LOCAL_NOTI_DAY" + std::to_string(days));
        zf::core::LocalNotificationUtils::setLocalNotification(text, TimeUtil::getTimeInterval(days, REMINDER_HOUR));
    }
}

void NotificationUtil::registerRemoteNotifications()
{
    registerSNS(zf::core::DeviceUtils::getDeviceToken());
}

void NotificationUtil::registerSNS(const std::string& token)
{
    zf::core::aws::SNSManager::getInstance()->createEndpoint(
        PLATFORM_APPLICATION_ARN, token, "", [](const std::string& error, const std::string& endpointId) {
            if (error.empty()) {
                subscribeTopic(endpointId);
                return;
            }
            // Only the error for a token already registered with other attributes is recoverable;
            // any other error ends the registration without a subscription.
            if (error.find(EXISTING_ENDPOINT_ERROR) == std::string::npos) {
                return;
            }
            const std::string existing = existingEndpointId(error);
            if (existing.empty()) {
                return;
            }
            // The existing endpoint is subscribed only after its attributes were set without an
            // error.
            zf::core::aws::SNSManager::getInstance()->setEndpointAttributes(
                existing, "", [existing](const std::string& attributesError) {
                    if (attributesError.empty()) {
                        subscribeTopic(existing);
                    }
                });
        });
}

void NotificationUtil::subscribeTopic(const std::string& endpointId)
{
    const std::string languageCode = topicLanguageCode();
    // Whole hours only, cut toward zero: an offset of 19800000 ms (5.5 hours) gives 5.
    const int utcOffset = zf::core::DeviceUtils::getUtcOffsetInMilliseconds() / MILLISECONDS_PER_HOUR;
    const std::string stored = UserDefaultUtil::getStringForKey(user_default::Key::AWS_TOPIC_SUBSCRIPTION_ARN);
    if (hasOldTopic(stored, languageCode, utcOffset)) {
        unsubscribeTopic(stored);
    }
    zf::core::aws::SNSManager::getInstance()->subscribe(
        getTopicArn(languageCode, utcOffset), endpointId,
        [languageCode, utcOffset](const std::string& error, const std::string& subscriptionId) {
            if (!error.empty()) {
                return;
            }
            // Stored together and only on success, from the values captured at the request, so
            // that hasOldTopic later compares against the topic this id belongs to.
            UserDefaultUtil::setStringForKey(user_default::Key::AWS_TOPIC_SUBSCRIPTION_ARN, subscriptionId);
            UserDefaultUtil::setStringForKey(user_default::Key::AWS_TOPIC_LANGUAGE_CODE, languageCode);
            UserDefaultUtil::setIntegerForKey(user_default::Key::AWS_TOPIC_UTCOFFSET, utcOffset);
        });
}

bool NotificationUtil::hasOldTopic(const std::string& subscriptionId, const std::string& languageCode, int utcOffset)
{
    if (subscriptionId.empty()) {
        return false;
    }
    if (languageCode == UserDefaultUtil::getStringForKey(user_default::Key::AWS_TOPIC_LANGUAGE_CODE) &&
        utcOffset == UserDefaultUtil::getIntegerForKey(user_default::Key::AWS_TOPIC_UTCOFFSET)) {
        // Even when language and offset match, an id without "tz" does not come from a topic named
        // by getTopicArn, so it counts as outdated.
        return subscriptionId.find("tz") == std::string::npos;
    }
    return true;
}

void NotificationUtil::unsubscribeTopic(const std::string& subscriptionId)
{
    zf::core::aws::SNSManager::getInstance()->unsubscribe(subscriptionId, [](const std::string&) {});
}

std::string NotificationUtil::getTopicArn(const std::string& languageCode, int utcOffset)
{
    // The sign is written separately so that the hours keep two digits: "ja" with 9 ends in
    // "ja-tz09", "en" with -5 in "en-tz-05".
    return TOPIC_ARN_PREFIX + languageCode + "-tz" + (utcOffset < 0 ? "-" : "") +
        platform::StringUtils::format("%02d", std::abs(utcOffset));
}
