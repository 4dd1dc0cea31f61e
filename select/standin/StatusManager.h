#pragma once

#include "core/Uncopyable.h"
#include "select/standin/StatusData.h"

// The game's copy of the remote status file, until the online services download it:
// it holds what was last handed to setStatusData, and empty sections before that.
class StatusManager : private zf::core::Uncopyable {
public:
    static StatusManager* getInstance();
    // The status file's address belongs to the online services; until they set it,
    // nothing is downloaded.
    void download() {}

    void setStatusData(const StatusData& data) { _data = data; }

    StatusData::Version getVersion() const { return _data.version; }
    StatusData::Information getInformation() const { return _data.information; }
    StatusData::Review getReview() const { return _data.review; }
    StatusData::HouseAd getHouseAd() const { return _data.houseAd; }

private:
    StatusManager() = default;

    StatusData _data;
};
