#pragma once

#include "craft/service/CraftResponse.h"
#include "craft/service/StageObjectReader.h"

#include <string>
#include <vector>

// An answer that carries one list of stages under one key, in answer order.
class StageListResponse : public CraftResponse {
public:
    using StageList = std::vector<stage::remote::Information>;

    const StageList& getRemoteInformations() const { return _stages; }

protected:
    explicit StageListResponse(const char* key,
                               StageObjectReader::EntryReader readEntry = &StageObjectReader::readStage)
        : _key(key), _readEntry(readEntry)
    {
    }

    void read(const rapidjson::Value& json) override;

private:
    std::string _key;
    StageObjectReader::EntryReader _readEntry;
    StageList _stages;
};
