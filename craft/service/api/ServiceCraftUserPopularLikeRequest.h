/*
 * Supplies a path and a request type to the plain request base and has no values of its own, which
 * is why both forms of create() give the same request whatever JSON they get.
 */
#pragma once

#include "craft/service/PlainCraftRequest.h"

// "v1/craft/user/popular/like": the most liked builders.
class ServiceCraftUserPopularLikeRequest : public PlainCraftRequest {
public:
    static ServiceCraftUserPopularLikeRequest* create() { return createFrom<ServiceCraftUserPopularLikeRequest>(); }
    // A rebuild ignores the cached JSON.
    static ServiceCraftUserPopularLikeRequest* create(const rapidjson::Value&) { return create(); }

    service::request::Type getRequestType() const override { return service::request::CRAFT_USER_POPULAR_LIKE; }

private:
    friend class CraftRequest;
    ServiceCraftUserPopularLikeRequest() : PlainCraftRequest("v1/craft/user/popular/like") {}
};
