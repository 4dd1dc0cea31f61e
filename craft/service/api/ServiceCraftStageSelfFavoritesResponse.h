/*
 * Leaves the reading to the shared stage list response and gives it the key of the list; create()
 * builds the object from the raw body.
 */
#pragma once

#include "craft/service/StageListResponse.h"

// The answer of "v1/craft/stage/self/favorites": the player's favourites, under "stages".
class ServiceCraftStageSelfFavoritesResponse : public StageListResponse {
public:
    static ServiceCraftStageSelfFavoritesResponse* create(const std::vector<char>& body)
    {
        return createFrom<ServiceCraftStageSelfFavoritesResponse>(body);
    }

private:
    friend class CraftResponse;
    ServiceCraftStageSelfFavoritesResponse() : StageListResponse("stages") {}
};
