#pragma once

#include "craft/service/CraftRequest.h"

#include <string>

// "v1/craft/stage/save": saves (status 0) or publishes (1) a stage; a stage never saved
// has no id and goes without "stage_id". Needs the player's id.
class ServiceCraftStageSaveRequest : public CraftRequest {
public:
    enum Params : int { UNIQUE_USER_ID = 0, STRUCTURE = 1, STAGE_ID = 2, STATUS = 3 };

    static ServiceCraftStageSaveRequest* create(const std::string& structure, int status, const std::string& stageId)
    {
        return createFrom<ServiceCraftStageSaveRequest>(structure, status, stageId);
    }
    static ServiceCraftStageSaveRequest* create(const rapidjson::Value& json);

    service::request::Type getRequestType() const override { return service::request::CRAFT_STAGE_SAVE; }
    // {"structure": …, "status": …, "stage_id": …}, the id only when there is one.
    std::string getJson() const override;
    std::string keyFromParams(Params params) const;

    const std::string& getStructure() const { return _structure; }
    int getStatus() const { return _status; }
    const std::string& getStageId() const { return _stageId; }

private:
    friend class CraftRequest;
    ServiceCraftStageSaveRequest() = default;

    bool initWithValues(const std::string& structure, int status, const std::string& stageId);

    std::string _structure;
    int _status = 0;
    std::string _stageId;
};
