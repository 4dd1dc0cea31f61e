/*
 * Carries one stage id for a web service path. The id is set at construction and has no setter, so
 * a request for another stage needs a new object from create.
 */
#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

#include <string>
#include <utility>

// The request for one user-made stage's record.
class ServiceCraftStageDetailRequest : public platform::Ref, private zf::core::Uncopyable {
public:
    static constexpr const char* PATH = "v1/craft/stage/detail";

    static ServiceCraftStageDetailRequest* create(const std::string& stageId);

    const std::string& getStageId() const { return _stageId; }

private:
    explicit ServiceCraftStageDetailRequest(std::string stageId) : _stageId(std::move(stageId)) {}

    std::string _stageId;
};
