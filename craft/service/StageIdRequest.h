#pragma once

#include "craft/service/CraftRequest.h"

#include <string>

// A user-stage request about one stage, named by its "stage_id".
class StageIdRequest : public CraftRequest {
public:
    enum Params : int { UNIQUE_USER_ID = 0, STAGE_ID = 1 };

    // {"stage_id": …}
    std::string getJson() const override;
    std::string keyFromParams(Params params) const;
    const std::string& getStageId() const { return _stageId; }

protected:
    explicit StageIdRequest(PlayerIdRule rule) : _rule(rule) {}

    bool initWithStage(const std::string& path, const std::string& stageId);
    // The cached "stage_id"; empty when missing or mistyped.
    static std::string stageIdFromJson(const rapidjson::Value& json);

private:
    PlayerIdRule _rule;
    std::string _stageId;
};
