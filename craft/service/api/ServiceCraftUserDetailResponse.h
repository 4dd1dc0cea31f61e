/*
 * Turns the raw body into one builder record: create() goes through createFrom(), and read() fills
 * the record that getPlayerInfo() hands out by reference, valid as long as this response lives.
 */
#pragma once

#include "craft/service/CraftResponse.h"
#include "craft/service/PlayerInformation.h"

// The answer of "v1/craft/user/detail": the builder under "user".
class ServiceCraftUserDetailResponse : public CraftResponse {
public:
    static ServiceCraftUserDetailResponse* create(const std::vector<char>& body)
    {
        return createFrom<ServiceCraftUserDetailResponse>(body);
    }

    const player::Information& getPlayerInfo() const { return _user; }

private:
    friend class CraftResponse;
    ServiceCraftUserDetailResponse() = default;

    void read(const rapidjson::Value& json) override;

    player::Information _user;
};
