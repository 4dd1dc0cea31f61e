/*
 * Sets up the shared stage list request with this path, a required player id and no lead value,
 * and fills it either from the caller's paging numbers or from JSON through valuesFromJson().
 */
#pragma once

#include "craft/service/StageListRequest.h"

// "v1/craft/stage/self/favorites": the player's favourites; needs the player's id.
class ServiceCraftStageSelfFavoritesRequest : public StageListRequest {
public:
    static ServiceCraftStageSelfFavoritesRequest* create(int termType, int sort, int offset, int limit)
    {
        // The leading 0 and empty string are fixed fillers, as Lead::NONE names no value to lead
        // with.
        return createFrom<ServiceCraftStageSelfFavoritesRequest>(
            Values {0, std::string(), termType, sort, offset, limit});
    }
    static ServiceCraftStageSelfFavoritesRequest* create(const rapidjson::Value& json)
    {
        return createFrom<ServiceCraftStageSelfFavoritesRequest>(valuesFromJson(json));
    }

    service::request::Type getRequestType() const override { return service::request::CRAFT_STAGE_SELF_FAVORITES; }

private:
    friend class CraftRequest;
    ServiceCraftStageSelfFavoritesRequest()
        : StageListRequest("v1/craft/stage/self/favorites", PlayerIdRule::REQUIRED, Lead::NONE)
    {
    }
};
