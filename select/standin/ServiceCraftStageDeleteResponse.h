#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

// The web service's acceptance of a ServiceCraftStageDeleteRequest.
class ServiceCraftStageDeleteResponse : public platform::Ref, private zf::core::Uncopyable {
public:
    static ServiceCraftStageDeleteResponse* create();

private:
    ServiceCraftStageDeleteResponse() = default;
};
