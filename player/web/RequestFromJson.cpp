/*
 * Rebuilds a request from its kind and cached JSON. Three kinds are built in; the others are
 * looked up in a table that setRebuilder fills.
 */
#include "player/web/RequestFromJson.h"

#include "festival/web/ServiceFestivalInfoRequest.h"
#include "player/web/ServiceGameGlobalInfoRequest.h"
#include "player/web/ServiceUserLoginRequest.h"

#include <map>

namespace service {
namespace request {

namespace {

std::map<Type, Rebuilder>& rebuilders()
{
    static std::map<Type, Rebuilder> table;
    return table;
}

} // namespace

PlinkoraRequest* requestFromJson(Type type, const rapidjson::Value& json)
{
    switch (type) {
    case GAME_GLOBAL_INFO:
        return ServiceGameGlobalInfoRequest::create(json);
    case USER_LOGIN:
        return ServiceUserLoginRequest::create(json);
    case FESTIVAL_INFO:
        return ServiceFestivalInfoRequest::create(json);
    default:
        break;
    }
    const auto found = rebuilders().find(type);
    return found != rebuilders().end() ? found->second(json) : nullptr;
}

void setRebuilder(Type type, Rebuilder rebuilder)
{
    // A second call for a kind replaces the first, and one for a kind in the switch has no effect.
    // The function must not be null, as it is called unchecked.
    rebuilders()[type] = rebuilder;
}

} // namespace request
} // namespace service
