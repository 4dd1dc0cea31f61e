/*
 * Reads the festival's display data out of the global information. initWithJson returns true
 * without checking what FestivalDisplayData::create gave, so missing display data is not reported
 * as a failed response.
 */
#include "player/web/ServiceGameGlobalInfoResponse.h"

#include "core/JsonUtils.h"
#include "festival/data/FestivalDisplayData.h"

#include <new>

using zf::core::JsonUtils;

ServiceGameGlobalInfoResponse* ServiceGameGlobalInfoResponse::create(const std::vector<char>& body)
{
    auto* response = new (std::nothrow) ServiceGameGlobalInfoResponse();
    return platform::autoreleaseIfInitialized(response, response != nullptr && response->init(body));
}

ServiceGameGlobalInfoResponse::~ServiceGameGlobalInfoResponse()
{
    // Gives back the reference that assignRetained took in initWithJson.
    platform::safeRelease(_displayData);
}

bool ServiceGameGlobalInfoResponse::initWithJson(const rapidjson::Value& json)
{
    PlinkoraResponse::initWithJson(json);
    const rapidjson::Value& display = JsonUtils::getObject(JsonUtils::getObject(json, "festival"), "display");
    platform::assignRetained(_displayData, FestivalDisplayData::create(display));
    return true;
}
