#pragma once

#include "core/Uncopyable.h"
#include "game/scene/StageData.h"
#include "platform/base/Ref.h"

// The web service's record of one user-made stage; empty for an id it does not know.
class ServiceCraftStageDetailResponse : public platform::Ref, private zf::core::Uncopyable {
public:
    static ServiceCraftStageDetailResponse* create(const stage::remote::Information& stage);

    const stage::remote::Information& getRemoteInformation() const { return _stage; }

private:
    ServiceCraftStageDetailResponse() = default;

    stage::remote::Information _stage;
};
