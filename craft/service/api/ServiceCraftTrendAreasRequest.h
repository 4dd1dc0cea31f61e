#pragma once

#include "craft/service/PlainCraftRequest.h"

// "v1/craft/trend/areas": one stage of each hot area.
class ServiceCraftTrendAreasRequest : public PlainCraftRequest {
public:
    static ServiceCraftTrendAreasRequest* create() { return createFrom<ServiceCraftTrendAreasRequest>(); }
    // A rebuild ignores the cached JSON.
    static ServiceCraftTrendAreasRequest* create(const rapidjson::Value&) { return create(); }

    service::request::Type getRequestType() const override { return service::request::CRAFT_TREND_AREAS; }

private:
    friend class CraftRequest;
    ServiceCraftTrendAreasRequest() : PlainCraftRequest("v1/craft/trend/areas") {}
};
