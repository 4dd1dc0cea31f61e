#pragma once

#include "craft/service/StageListResponse.h"

// The answer of "v1/craft/user/popular/like": under "users", entries of a "stage" and
// its builder beside it as "user".
class ServiceCraftUserPopularLikeResponse : public StageListResponse {
public:
    static ServiceCraftUserPopularLikeResponse* create(const std::vector<char>& body)
    {
        return createFrom<ServiceCraftUserPopularLikeResponse>(body);
    }

private:
    friend class CraftResponse;
    ServiceCraftUserPopularLikeResponse() : StageListResponse("users", &readEntry) {}

    static stage::remote::Information readEntry(const rapidjson::Value& entry);
};
