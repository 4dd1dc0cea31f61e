/*
 * Turns away anything but a JSON object before read() runs.
 */
#include "craft/service/CraftResponse.h"

bool CraftResponse::initWithJson(const rapidjson::Value& json)
{
    if (!json.IsObject()) {
        return false;
    }
    read(json);
    return true;
}
