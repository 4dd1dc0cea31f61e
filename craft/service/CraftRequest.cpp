/*
 * Runs the first steps shared by the requests and writes their JSON objects in compact form.
 */
#include "craft/service/CraftRequest.h"

bool CraftRequest::initFrame(const std::string& path, PlayerIdRule rule)
{
    if (!PlinkoraRequest::init()) {
        return false;
    }
    // addPlayerId() runs for both other rules, but its failure refuses the request only under
    // REQUIRED.
    if (rule != PlayerIdRule::NEVER_SENT && !addPlayerId(UNIQUE_USER_ID_KEY) && rule == PlayerIdRule::REQUIRED) {
        return false;
    }
    setPath(path);
    return true;
}

std::string CraftRequest::compactObject(const std::function<void(JsonWriter&)>& writeMembers)
{
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    writeMembers(writer);
    writer.EndObject();
    // The text is copied out here, as the buffer ends with this call.
    return buffer.GetString();
}

void CraftRequest::writeString(JsonWriter& writer, const char* key, const std::string& value)
{
    writer.Key(key);
    writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

void CraftRequest::writeInt(JsonWriter& writer, const char* key, int value)
{
    writer.Key(key);
    writer.Int(value);
}
