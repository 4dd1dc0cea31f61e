/*
 * Keeps the body of a replay list as text and reads the video ids out of it on request. Nothing is
 * cached, so each getVideoIDs call parses again.
 */
#include "service/video/EveryplayServiceResponse.h"

#include "core/JsonUtils.h"

#include <rapidjson/document.h>

#include <new>

EveryplayServiceResponse* EveryplayServiceResponse::create(const std::vector<char>& body)
{
    auto* response = new (std::nothrow) EveryplayServiceResponse();
    return platform::autoreleaseIfInitialized(response, response != nullptr && response->init(body));
}

bool EveryplayServiceResponse::init(const std::vector<char>& body)
{
    if (!zf::core::ServiceResponse::init(body)) {
        return false;
    }
    htmlData.assign(body.begin(), body.end());
    return true;
}

std::vector<int> EveryplayServiceResponse::getVideoIDs() const
{
    using zf::core::JsonUtils;
    rapidjson::Document document;
    // The iterative parser does not recurse, so a deeply nested body cannot exhaust the call
    // stack.
    document.Parse<rapidjson::kParseIterativeFlag>(htmlData.c_str(), htmlData.size());
    std::vector<int> ids;
    if (document.HasParseError()) {
        return ids;
    }
    const rapidjson::Value& results = JsonUtils::getArray(document, "results");
    for (const rapidjson::Value* result : JsonUtils::getObjectElements(results, "results")) {
        const rapidjson::Value& video = JsonUtils::getObject(*result, "video");
        // File order and duplicates are kept: entries with ids 7, none and 7 give 7, 0, 7.
        ids.push_back(JsonUtils::getIntValue(video, "id", 0));
    }
    return ids;
}
