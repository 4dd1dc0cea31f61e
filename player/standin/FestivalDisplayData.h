#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

#include <rapidjson/document.h>

// The display data of the current festival, with the least the global information
// needs until the festival events are built: its id and status.
class FestivalDisplayData : public platform::Ref, private zf::core::Uncopyable {
public:
    // Autoreleased; from any value, the fields then at their defaults (-1).
    static FestivalDisplayData* create(const rapidjson::Value& json);

    int getFestivalId() const { return _festivalId; }
    int getStatus() const { return _status; }

private:
    FestivalDisplayData() = default;
    bool init(const rapidjson::Value& json);

    int _festivalId = -1;
    int _status = -1;
};
