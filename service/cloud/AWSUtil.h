#pragma once

#include <functional>
#include <string>

// The game's cloud settings and its uploads, picture addresses, play logs and stage
// reports. Engine thread only.
namespace AWSUtil {

extern const std::string S3_BUCKET;
extern const std::string COGNITO_IDENTITY_POOL_ID;
extern const std::string ANALYTICS_APP_ID;
extern const std::string CRAFT_LOG_TOPIC_ARN;
extern const std::string REPORT_TOPIC_ARN;

constexpr const char* CRAFT_STAGE_IMAGE_KEY_FORMAT = "users/%s/stages/%s.png";
constexpr const char* CRAFT_STAGE_IMAGE_CONTENT_TYPE = "image/png";
constexpr const char* CRAFT_STAGE_IMAGE_CACHE_CONTROL = "max-age=86400";
constexpr const char* PROFILE_PICTURE_KEY_FORMAT = "users/%s/profile/picture_150.png";
constexpr const char* PROFILE_PICTURE_CONTENT_TYPE = "image/png";
constexpr const char* PROFILE_PICTURE_CACHE_CONTROL = "max-age=86400";
constexpr const char* PROFILE_PICTURE_URL_FORMAT = "users/%s/profile/picture_%s.png";
constexpr const char* CRAFT_PLAY_CACHE_NAME = "craft_play_cache";
constexpr const char* CRAFT_CLEAR_CACHE_NAME = "craft_clear_cache";

// Told whether the storage or the push topic took it; may be empty.
using ResultCallback = std::function<void(bool succeeded)>;

// Sets up the cloud SDK: default region us-west-2, the identity pool in us-east-1.
void configure();
void analyticsSetup();

// A user or stage id as it may enter a storage key or address: 1 to 64 letters,
// digits, "-" and "_".
bool isValidId(const std::string& id);

// Public uploads; ids that are not valid, or an empty file path, upload nothing and
// fail at once.
void uploadCraftStageImage(const std::string& userId, const std::string& stageId, const std::string& filePath,
                           const ResultCallback& callback = nullptr);
void uploadProfilePicture(const std::string& userId, const std::string& filePath,
                          const ResultCallback& callback = nullptr);

// The addresses of a player's uploaded picture, and of its sizes 80, 120 and 150;
// empty for an id that is not valid or another size.
std::string getProfilePictureUrl(const std::string& userId);
std::string getProfilePictureUrlWithSize(const std::string& userId, const std::string& size);

namespace craft {

enum LogType : int {
    CHALLENGE = 0,
    SUCCESS = 1,
};

std::string stringFromLogType(LogType type);

// Whether a play log of the stage may go out: at most once per kind within the last
// four calendar days. A true answer records the stage under today's date.
bool canSendCraftGameLog(const std::string& stageId);
bool canSendCraftClearLog(const std::string& stageId);
bool canSendCraftLog(const std::string& cacheName, int days, const std::string& stageId);

void sendCraftLog(const std::string& stageId, LogType type, const ResultCallback& callback = nullptr);

} // namespace craft
} // namespace AWSUtil

namespace report {

enum Type : int {
    UNDEFINED = 0,
};

std::string toString(Type type);

} // namespace report

namespace AWSUtil {
namespace craft {

void sendBanReport(const std::string& stageId, const std::string& userId, report::Type type,
                   const ResultCallback& callback = nullptr);

} // namespace craft
} // namespace AWSUtil
