/*
 * Builds a list of festival packs from the "festivals" array of a response; getPackData then hands
 * out just the first of them.
 */
#include "festival/ServiceFestivalInfoResponse.h"

#include "core/JsonUtils.h"
#include "festival/FestivalPackData.h"

#include <new>

using zf::core::JsonUtils;

ServiceFestivalInfoResponse* ServiceFestivalInfoResponse::create(const std::vector<char>& body)
{
    auto* response = new (std::nothrow) ServiceFestivalInfoResponse();
    return platform::autoreleaseIfInitialized(response, response != nullptr && response->init(body));
}

bool ServiceFestivalInfoResponse::initWithJson(const rapidjson::Value& json)
{
    PlinkoraResponse::initWithJson(json);
    const rapidjson::Value& festivals = JsonUtils::getArray(json, "festivals");
    // Any value but an array counts as zero festivals, so the response still succeeds, with no
    // packs.
    const rapidjson::SizeType count = JsonUtils::isArray(festivals) ? festivals.Size() : 0;
    for (rapidjson::SizeType i = 0; i < count; ++i) {
        // Packs that cannot be built are left out, so index 0 is the first usable pack.
        if (FestivalPackData* pack = FestivalPackData::create(JsonUtils::getObject(festivals, i))) {
            _packs.pushBack(pack);
        }
    }
    return true;
}

FestivalPackData* ServiceFestivalInfoResponse::getPackData() const
{
    return _packs.empty() ? nullptr : _packs.at(0);
}
