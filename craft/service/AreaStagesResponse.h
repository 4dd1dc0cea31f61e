#pragma once

#include "craft/service/CraftResponse.h"
#include "craft/service/RemoteStageInformation.h"

#include <map>
#include <string>
#include <vector>

// An answer of one stage per area under fixed keys: the map always holds a record under
// every key, the default record for a key the answer lacks.
class AreaStagesResponse : public CraftResponse {
public:
    using AreaMap = std::map<std::string, stage::remote::Information>;

    static stage::remote::Information makeStageInformation(const rapidjson::Value& stage);

protected:
    explicit AreaStagesResponse(const std::vector<std::string>& keys) : _keys(keys) {}

    void read(const rapidjson::Value& json) override;
    const AreaMap& areas() const { return _areas; }

private:
    const std::vector<std::string>& _keys;
    AreaMap _areas;
};
