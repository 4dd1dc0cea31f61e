/*
 * Picks the request class for a type and leaves reading the JSON to that class's own create, so a
 * new kind needs both such a create and a case here.
 */
#include "player/RequestFromJson.h"

#include "festival/ServiceFestivalInfoRequest.h"
#include "player/ServiceGameGlobalInfoRequest.h"
#include "player/ServiceUserLoginRequest.h"

namespace service {
namespace request {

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
        return nullptr;
    }
}

} // namespace request
} // namespace service
