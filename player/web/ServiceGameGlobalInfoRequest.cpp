/*
 * Builds the global-information request. It carries no player id, so a cached one is rebuilt
 * without reading its JSON and may be sent whoever is signed in.
 */
#include "player/web/ServiceGameGlobalInfoRequest.h"

#include <map>
#include <new>

ServiceGameGlobalInfoRequest* ServiceGameGlobalInfoRequest::create()
{
    auto* request = new (std::nothrow) ServiceGameGlobalInfoRequest();
    return platform::autoreleaseIfInitialized(request, request != nullptr && request->init());
}

ServiceGameGlobalInfoRequest* ServiceGameGlobalInfoRequest::create(const rapidjson::Value&)
{
    return create();
}

bool ServiceGameGlobalInfoRequest::init()
{
    if (!PlinkoraRequest::init()) {
        return false;
    }
    setPath("v1/game/global_info");
    addParam(keyFromParams(PLATFORM_KEY), getPlatform());
    return true;
}

std::string ServiceGameGlobalInfoRequest::keyFromParams(Params params) const
{
    static const std::map<Params, std::string> keys = {{PLATFORM_KEY, "platform"}};
    // Looking up with find lets an unlisted parameter give an empty key instead of an exception.
    const auto found = keys.find(params);
    return found != keys.end() ? found->second : std::string();
}
