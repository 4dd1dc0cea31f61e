#pragma once

#include "craft/service/PlainCraftRequest.h"

// "v1/craft/difficulty/areas": one stage of each level area.
class ServiceCraftDifficultyAreasRequest : public PlainCraftRequest {
public:
    static ServiceCraftDifficultyAreasRequest* create() { return createFrom<ServiceCraftDifficultyAreasRequest>(); }
    // A rebuild ignores the cached JSON.
    static ServiceCraftDifficultyAreasRequest* create(const rapidjson::Value&) { return create(); }

    service::request::Type getRequestType() const override { return service::request::CRAFT_DIFFICULTY_AREAS; }

private:
    friend class CraftRequest;
    ServiceCraftDifficultyAreasRequest() : PlainCraftRequest("v1/craft/difficulty/areas") {}
};
