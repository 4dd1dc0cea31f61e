/*
 * Writes the cloud settings as compact JSON and hands the text to the Java side in a single call.
 * Building the text is separate from sending it, so it can be had without a Java call.
 */
#include "core/bridge/AWSCoreManager.h"

#include "core/JNIUtils.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace zf {
namespace core {
namespace aws {

namespace {

void writeString(rapidjson::Writer<rapidjson::StringBuffer>& writer, const std::string& text)
{
    // Passing the size keeps the writer from stopping at a zero byte inside the text.
    writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
}

} // namespace

std::string AWSCoreManager::configurationText(const Settings& settings)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // The writer emits tokens in call order, so each key must be followed directly by its value
    // and each object closed before the next key of its parent.
    writer.StartObject();
    writer.Key("defaults");
    writer.StartObject();
    writer.Key("region");
    writeString(writer, regionTypeToString(settings.defaults.region));
    writer.EndObject();
    writer.Key("cognito");
    writer.StartObject();
    writer.Key("region");
    writeString(writer, regionTypeToString(settings.cognito.region));
    writer.Key("identityPoolId");
    writeString(writer, settings.cognito.identityPoolId);
    writer.EndObject();
    writer.EndObject();
    // The characters belong to the local buffer, so they are copied out before it is destroyed.
    return std::string(buffer.GetString(), buffer.GetSize());
}

void configure(const Settings& settings)
{
    JNIUtils::callStaticVoidMethod(AWSCoreManager::CLASS_NAME, "configure",
                                   AWSCoreManager::configurationText(settings));
}

} // namespace aws
} // namespace core
} // namespace zf
