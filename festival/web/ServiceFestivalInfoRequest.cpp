/*
 * Describes the festival info call: init sets the path and the platform parameter on top of the
 * base request.
 */
#include "festival/web/ServiceFestivalInfoRequest.h"

#include <map>
#include <new>

ServiceFestivalInfoRequest* ServiceFestivalInfoRequest::create()
{
    auto* request = new (std::nothrow) ServiceFestivalInfoRequest();
    return platform::autoreleaseIfInitialized(request, request != nullptr && request->init());
}

ServiceFestivalInfoRequest* ServiceFestivalInfoRequest::create(const rapidjson::Value&)
{
    return create();
}

bool ServiceFestivalInfoRequest::init()
{
    // The base is set up first, and the path and parameter are added only if that succeeds.
    if (!PlinkoraRequest::init()) {
        return false;
    }
    setPath("v1/festival/info");
    addParam(keyFromParams(PLATFORM_KEY), getPlatform());
    return true;
}

std::string ServiceFestivalInfoRequest::keyFromParams(Params params) const
{
    static const std::map<Params, std::string> keys = {{PLATFORM_KEY, "platform"}};
    const auto found = keys.find(params);
    // A value without an entry gives an empty key instead of failing.
    return found != keys.end() ? found->second : std::string();
}
