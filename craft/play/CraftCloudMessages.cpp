/*
 * Sends play logs, stage reports and stage pictures through static Java methods called over JNI,
 * and limits the logs to one per stage and day. The limit lives in two separate caches in
 * UserDefault, one for plays and one for clears. Sending does not consult them, so a caller asks
 * the matching canSend method first and sends only on a yes.
 */
#include "craft/play/CraftCloudMessages.h"

#include "app/ServiceEndpoints.h"
#include "service/AWSUtil.h"
#include "core/JNIUtils.h"
#include "platform/storage/Clock.h"
#include "platform/storage/UserDefault.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <initializer_list>
#include <utility>

namespace {
// Java classes are looked up by these names at run time, so a rename on the Java side would not
// show up when this code is compiled.
constexpr const char* PUSH_TOPICS_CLASS = "jp/co/zofarin/libzfcore/aws/SNSManager";
constexpr const char* OBJECT_STORAGE_CLASS = "jp/co/zofarin/libzfcore/aws/S3Manager";
constexpr const char* REPORT_TYPE_TEXT = "undefined";

std::string jsonObject(std::initializer_list<std::pair<const char*, std::string>> members)
{
    // The writer escapes quotes and control characters in the values, so ids can be passed in as
    // they are.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : members) {
        writer.Key(key);
        writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
    return buffer.GetString();
}

// The cache is a JSON object of stage ids and the day each was logged on; days long
// past are dropped when it is written again.
bool rememberToday(const char* cacheKey, const std::string& stageId)
{
    // An empty id gets a no and leaves the cache untouched.
    if (stageId.empty()) {
        return false;
    }
    // Whole days by integer division: a clock value of 90000 seconds falls on day 1.
    const long long today = static_cast<long long>(platform::Clock::time()) / CraftCloudMessages::SECONDS_PER_DAY;
    platform::UserDefault* store = platform::UserDefault::getInstance();
    rapidjson::Document cache;
    cache.Parse(store->getStringForKey(cacheKey, "{}").c_str());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    bool seenToday = false;
    // Text that does not parse as an object counts as an empty cache and is replaced below.
    if (cache.IsObject()) {
        for (const auto& entry : cache.GetObject()) {
            // Only entries of exactly today are copied. With {"a": 19000, "b": 19001} on day
            // 19001, asking for "a" drops its old entry, writes it anew with 19001 and answers
            // yes, while asking for "b" answers no.
            if (!entry.value.IsInt64() || entry.value.GetInt64() != today) {
                continue;
            }
            const std::string id(entry.name.GetString(), entry.name.GetStringLength());
            seenToday = seenToday || id == stageId;
            writer.Key(id.c_str(), static_cast<rapidjson::SizeType>(id.size()));
            writer.Int64(today);
        }
    }
    // Added only when the loop has not already copied it, which keeps the key from appearing
    // twice.
    if (!seenToday) {
        writer.Key(stageId.c_str(), static_cast<rapidjson::SizeType>(stageId.size()));
        writer.Int64(today);
    }
    writer.EndObject();
    store->setStringForKey(cacheKey, buffer.GetString());
    return !seenToday;
}

void publish(const std::string& topic, const std::string& message)
{
    zf::core::JNIUtils::callStaticVoidMethod(PUSH_TOPICS_CLASS, "publish", ServiceEndpoints::craftTopicRegion(), topic,
                                             message, std::string());
}
} // namespace

bool CraftCloudMessages::canSendCraftGameLog(const std::string& stageId)
{
    return rememberToday(PLAY_CACHE_KEY, stageId);
}

bool CraftCloudMessages::canSendCraftClearLog(const std::string& stageId)
{
    return rememberToday(CLEAR_CACHE_KEY, stageId);
}

void CraftCloudMessages::sendCraftLog(const std::string& stageId, LogType type)
{
    publish(ServiceEndpoints::craftLogTopic(),
            jsonObject({{"stageId", stageId}, {"type", type == SUCCESS ? "success" : "challenge"}}));
}

void CraftCloudMessages::sendBanReport(const std::string& stageId, const std::string& userId)
{
    publish(ServiceEndpoints::craftReportTopic(),
            jsonObject({{"stage_id", stageId}, {"type", REPORT_TYPE_TEXT}, {"unique_user_id", userId}}));
}

void CraftCloudMessages::uploadCraftStageImage(const std::string& userId, const std::string& stageId,
                                               const std::string& filePath)
{
    // Both ids become parts of the object's path, where a slash would change the folder. Ids "u1"
    // and "s2" give "users/u1/stages/s2.png".
    if (!AWSUtil::isValidId(userId) || !AWSUtil::isValidId(stageId)) {
        return;
    }
    // The picture is readable by anyone, and caches may keep it for a day, so a replacement under
    // the same path can show up late.
    zf::core::JNIUtils::callStaticVoidMethod(OBJECT_STORAGE_CLASS, "putObject", ServiceEndpoints::craftImageBucket(),
                                             "users/" + userId + "/stages/" + stageId + ".png", "image/png",
                                             "max-age=86400", "public-read", filePath);
}
