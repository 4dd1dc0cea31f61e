/*
 * Covers the game's AWS use: region and identity setup, image uploads to S3, picture URLs, and
 * craft logs and ban reports published to SNS as JSON. Uploads check their ids and path and then
 * go through putPublicImage, while logs and reports go through publish; both turn the bridge's
 * error text into a bool, where an empty error means success. The craft log throttle keeps logged
 * stage ids per day in an AWSCache. sendCraftLog does no throttling itself, so a caller asks
 * canSendCraftGameLog or canSendCraftClearLog first.
 */
#include "service/cloud/AWSUtil.h"

#include "core/bridge/AWSAnalyticsManager.h"
#include "core/bridge/AWSCoreManager.h"
#include "core/bridge/S3Manager.h"
#include "core/bridge/SNSManager.h"
#include "platform/base/StringUtils.h"
#include "platform/storage/Clock.h"
#include "service/ServiceSettings.h"
#include "service/cloud/AWSCache.h"
#include "service/cloud/StorageHost.h"

#include <picojson.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

namespace AWSUtil {

const std::string S3_BUCKET = service_settings::S3_BUCKET;
const std::string COGNITO_IDENTITY_POOL_ID = service_settings::COGNITO_IDENTITY_POOL_ID;
const std::string ANALYTICS_APP_ID = service_settings::AWS_ANALYTICS_APP_ID;
const std::string CRAFT_LOG_TOPIC_ARN = service_settings::CRAFT_LOG_TOPIC_ARN;
const std::string REPORT_TOPIC_ARN = service_settings::REPORT_TOPIC_ARN;

namespace {

constexpr std::size_t MAX_ID_LENGTH = 64;
constexpr int THROTTLE_DAYS = 3;
constexpr int SECONDS_PER_DAY = 86400;
const std::array<const char*, 3> PICTURE_SIZES {{"80", "120", "150"}};

void putPublicImage(const std::string& key, const char* contentType, const char* cacheControl,
                    const std::string& filePath, const ResultCallback& callback)
{
    // The uploaded object is publicly readable, so only files meant for everyone belong here.
    zf::core::aws::S3Manager::getInstance()->putImageObject(S3_BUCKET, key, contentType, cacheControl,
                                                            zf::core::aws::ACL_PUBLIC_READ, filePath,
                                                            [callback](const std::string& error) {
                                                                if (callback) {
                                                                    callback(error.empty());
                                                                }
                                                            });
}

void fail(const ResultCallback& callback)
{
    // Answers on the spot, before the upload function returns, so callers must be ready for the
    // callback during their own call.
    if (callback) {
        callback(false);
    }
}

void publish(const std::string& topic, const picojson::object& message, const ResultCallback& callback)
{
    zf::core::aws::SNSManager::getInstance()->publishText(topic, picojson::value(message).serialize(),
                                                          [callback](const std::string& error, const std::string&) {
                                                              if (callback) {
                                                                  callback(error.empty());
                                                              }
                                                          });
}

long dateNumber(std::time_t time)
{
    // Year, month and day read as one number sort in calendar order across month and year ends, so
    // dates compare with plain < and >.
    return std::strtol(platform::Clock::strftime("%Y%m%d", platform::Clock::localtime(time)).c_str(), nullptr, 10);
}

} // namespace

void configure()
{
    zf::core::aws::Settings settings;
    settings.defaults.region = zf::core::aws::US_WEST_2;
    // Cognito has its own region beside the default one, so changing the default does not move it.
    settings.cognito.region = zf::core::aws::US_EAST_1;
    settings.cognito.identityPoolId = COGNITO_IDENTITY_POOL_ID;
    zf::core::aws::configure(settings);
}

void analyticsSetup()
{
    zf::core::aws::AWSAnalyticsManager::getInstance()->setUp(ANALYTICS_APP_ID, COGNITO_IDENTITY_POOL_ID);
}

bool isValidId(const std::string& id)
{
    // Ids are put into object keys and URLs without escaping, so slashes, dots, spaces and
    // non-ASCII bytes must be refused. The explicit ranges do not depend on the locale.
    return !id.empty() && id.size() <= MAX_ID_LENGTH && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

void uploadCraftStageImage(const std::string& userId, const std::string& stageId, const std::string& filePath,
                           const ResultCallback& callback)
{
    if (!isValidId(userId) || !isValidId(stageId) || filePath.empty()) {
        fail(callback);
        return;
    }
    putPublicImage(platform::StringUtils::format(CRAFT_STAGE_IMAGE_KEY_FORMAT, userId.c_str(), stageId.c_str()),
                   CRAFT_STAGE_IMAGE_CONTENT_TYPE, CRAFT_STAGE_IMAGE_CACHE_CONTROL, filePath, callback);
}

void uploadProfilePicture(const std::string& userId, const std::string& filePath, const ResultCallback& callback)
{
    if (!isValidId(userId) || filePath.empty()) {
        fail(callback);
        return;
    }
    putPublicImage(platform::StringUtils::format(PROFILE_PICTURE_KEY_FORMAT, userId.c_str()),
                   PROFILE_PICTURE_CONTENT_TYPE, PROFILE_PICTURE_CACHE_CONTROL, filePath, callback);
}

std::string getProfilePictureUrl(const std::string& userId)
{
    if (!isValidId(userId)) {
        return "";
    }
    // Uses the same key format as uploadProfilePicture, so the two must stay in step. The URL is
    // built without checking that a picture was ever uploaded.
    return StorageHost::getBucketUrl() + platform::StringUtils::format(PROFILE_PICTURE_KEY_FORMAT, userId.c_str());
}

std::string getProfilePictureUrlWithSize(const std::string& userId, const std::string& size)
{
    const bool knownSize = std::find(PICTURE_SIZES.begin(), PICTURE_SIZES.end(), size) != PICTURE_SIZES.end();
    if (!isValidId(userId) || !knownSize) {
        return "";
    }
    return StorageHost::getBucketUrl() +
        platform::StringUtils::format(PROFILE_PICTURE_URL_FORMAT, userId.c_str(), size.c_str());
}

namespace craft {

std::string stringFromLogType(LogType type)
{
    static const std::map<LogType, std::string> names = {{CHALLENGE, "challenge"}, {SUCCESS, "success"}};
    // The table is const, so it is searched with find; a type without a name gives an empty
    // string.
    const auto found = names.find(type);
    return found != names.end() ? found->second : std::string();
}

bool canSendCraftGameLog(const std::string& stageId)
{
    return canSendCraftLog(CRAFT_PLAY_CACHE_NAME, THROTTLE_DAYS, stageId);
}

bool canSendCraftClearLog(const std::string& stageId)
{
    return canSendCraftLog(CRAFT_CLEAR_CACHE_NAME, THROTTLE_DAYS, stageId);
}

// Asks and records in one step: a true answer has already stored the id under today, so a second
// call for the same stage returns false even if no log was sent. The id is free again once its day
// leaves the window. With days 3, on the 10th of a month the keys of the 7th to the 10th count,
// four calendar days in all.
bool canSendCraftLog(const std::string& cacheName, int days, const std::string& stageId)
{
    AWSCache* cache = AWSCache::sharedCache(cacheName);
    // A copy, because entries are erased while looping and the cache changes only through
    // updateData, which also writes the file.
    platform::ValueMap logged = cache->getData();
    const std::time_t now = platform::Clock::time();
    const std::string todayKey = platform::Clock::strftime("%Y%m%d", platform::Clock::localtime(now));
    const long today = dateNumber(now);
    const long oldest = dateNumber(now - static_cast<std::time_t>(days) * SECONDS_PER_DAY);
    bool allowed = true;
    bool changed = false;
    for (auto entry = logged.begin(); entry != logged.end();) {
        const long date = std::strtol(entry->first.c_str(), nullptr, 10);
        // Days after today go too, as when the device clock was set back, and a key that is not a
        // number reads as 0 and is dropped as well.
        if (date < oldest || date > today) {
            entry = logged.erase(entry);
            changed = true;
            continue;
        }
        // Once the id is found no more lists are searched, but the loop goes on to drop the
        // outdated days that are left.
        if (allowed) {
            const platform::ValueVector& ids = entry->second.asValueVector();
            allowed = std::none_of(ids.begin(), ids.end(),
                                   [&stageId](const platform::Value& id) { return id.asString() == stageId; });
        }
        ++entry;
    }
    if (allowed) {
        logged[todayKey].asValueVector().emplace_back(stageId);
        changed = true;
    }
    // A refusal with nothing outdated leaves the file alone.
    if (changed) {
        cache->updateData(logged);
    }
    return allowed;
}

void sendCraftLog(const std::string& stageId, LogType type, const ResultCallback& callback)
{
    picojson::object message;
    message["stageId"] = picojson::value(stageId);
    message["type"] = picojson::value(stringFromLogType(type));
    publish(CRAFT_LOG_TOPIC_ARN, message, callback);
}

void sendBanReport(const std::string& stageId, const std::string& userId, report::Type type,
                   const ResultCallback& callback)
{
    picojson::object message;
    // The keys are in snake case here, unlike stageId in sendCraftLog; renaming one changes the
    // message that the topic's subscribers receive.
    message["stage_id"] = picojson::value(stageId);
    message["type"] = picojson::value(report::toString(type));
    message["unique_user_id"] = picojson::value(userId);
    publish(REPORT_TOPIC_ARN, message, callback);
}

} // namespace craft
} // namespace AWSUtil

// The returned name becomes the type field of sendBanReport's message.
std::string report::toString(Type type)
{
    static const std::map<Type, std::string> names = {{UNDEFINED, "undefined"}};
    const auto found = names.find(type);
    return found != names.end() ? found->second : std::string();
}
