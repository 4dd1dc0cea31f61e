#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

// The web service's acceptance of a ServiceCraftStageFavoriteRequest.
class ServiceCraftStageFavoriteResponse : public platform::Ref, private zf::core::Uncopyable {
public:
    static ServiceCraftStageFavoriteResponse* create();

private:
    ServiceCraftStageFavoriteResponse() = default;
};
