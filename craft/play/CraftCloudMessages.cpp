#include "craft/play/CraftCloudMessages.h"

#include "app/ServiceEndpoints.h"
#include "core/JNIUtils.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <initializer_list>
#include <utility>

namespace {
constexpr const char* PUSH_TOPICS_CLASS = "jp/co/zofarin/libzfcore/aws/SNSManager";
constexpr const char* REPORT_TYPE_TEXT = "undefined";

std::string jsonObject(std::initializer_list<std::pair<const char*, std::string>> members)
{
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

void publish(const std::string& topic, const std::string& message)
{
    zf::core::JNIUtils::callStaticVoidMethod(PUSH_TOPICS_CLASS, "publish", ServiceEndpoints::craftTopicRegion(), topic,
                                             message, std::string());
}
} // namespace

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
