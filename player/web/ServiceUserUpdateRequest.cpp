/*
 * Sets up an update call that is bound to the known player from the start. If create() returns a
 * request, its id and path are already in place, and the setters only add the changed values to
 * it.
 */
#include "player/web/ServiceUserUpdateRequest.h"

#include <map>
#include <new>

ServiceUserUpdateRequest* ServiceUserUpdateRequest::create()
{
    auto* request = new (std::nothrow) ServiceUserUpdateRequest();
    return platform::autoreleaseIfInitialized(request, request != nullptr && request->init());
}

bool ServiceUserUpdateRequest::init()
{
    if (!PlinkoraRequest::init() || !addPlayerId(keyFromParams(UNIQUE_ID))) {
        return false;
    }
    setPath("v1/user/update");
    return true;
}

std::string ServiceUserUpdateRequest::keyFromParams(Params params) const
{
    static const std::map<Params, std::string> keys = {
        {UNIQUE_ID, "unique_id"}, {NAME, "name"}, {COUNTRY_CODE, "country_code"}};
    // find() on the const map never inserts, so a value outside the enum gives an empty key.
    const auto found = keys.find(params);
    return found != keys.end() ? found->second : std::string();
}
