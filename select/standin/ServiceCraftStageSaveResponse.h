#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

#include <string>

// The web service's answer to a stage save: the saved stage's id, empty when the
// service refused a new stage.
class ServiceCraftStageSaveResponse : public platform::Ref, private zf::core::Uncopyable {
public:
    static ServiceCraftStageSaveResponse* create(const std::string& stageId);

    const std::string& getStageId() const { return _stageId; }

private:
    ServiceCraftStageSaveResponse() = default;

    std::string _stageId;
};
