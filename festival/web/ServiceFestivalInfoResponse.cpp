/*
 * Turns an answer's body into festival packs, keeping those that can be built.
 */
#include "festival/web/ServiceFestivalInfoResponse.h"

#include "core/JsonUtils.h"
#include "festival/data/FestivalPackData.h"

#include <new>

using zf::core::JsonUtils;

ServiceFestivalInfoResponse* ServiceFestivalInfoResponse::create(const std::vector<char>& body)
{
    auto* response = new (std::nothrow) ServiceFestivalInfoResponse();
    return platform::autoreleaseIfInitialized(response, response != nullptr && response->init(body));
}

bool ServiceFestivalInfoResponse::initWithJson(const rapidjson::Value& json)
{
    // The base reads its own part of the answer first; its return value does not affect the packs.
    PlinkoraResponse::initWithJson(json);
    for (const rapidjson::Value* festival :
         JsonUtils::getObjectElements(JsonUtils::getArray(json, "festivals"), "festivals")) {
        // An entry that gives no pack is skipped: of three entries with a bad second one, two
        // packs remain, still in order.
        if (FestivalPackData* pack = FestivalPackData::create(*festival)) {
            _packs.pushBack(pack);
        }
    }
    return true;
}

FestivalPackData* ServiceFestivalInfoResponse::getPackData() const
{
    return _packs.empty() ? nullptr : _packs.at(0);
}
