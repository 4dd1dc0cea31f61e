#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

#include <string>
#include <utility>

// The request that deletes one of the player's own stages on the web service.
class ServiceCraftStageDeleteRequest : public platform::Ref, private zf::core::Uncopyable {
public:
    static constexpr const char* PATH = "v1/craft/stage/delete";

    static ServiceCraftStageDeleteRequest* create(const std::string& stageId);

    const std::string& getStageId() const { return _stageId; }

private:
    explicit ServiceCraftStageDeleteRequest(std::string stageId) : _stageId(std::move(stageId)) {}

    std::string _stageId;
};
