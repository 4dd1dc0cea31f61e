/*
 * Asks for the pickup groups; the request takes no values, so one rebuilt from a cached JSON is
 * the same as a new one.
 */
#pragma once

#include "craft/service/PlainCraftRequest.h"

// "v1/craft/stage/pickups": the pickup groups.
class ServiceCraftStagePickupsRequest : public PlainCraftRequest {
public:
    static ServiceCraftStagePickupsRequest* create() { return createFrom<ServiceCraftStagePickupsRequest>(); }
    // A rebuild ignores the cached JSON.
    static ServiceCraftStagePickupsRequest* create(const rapidjson::Value&) { return create(); }

    service::request::Type getRequestType() const override { return service::request::CRAFT_STAGE_PICKUPS; }

private:
    // CraftRequest needs this to reach the private constructor.
    friend class CraftRequest;
    ServiceCraftStagePickupsRequest() : PlainCraftRequest("v1/craft/stage/pickups") {}
};
