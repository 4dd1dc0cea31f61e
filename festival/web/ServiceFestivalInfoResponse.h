#pragma once

#include "platform/base/Vector.h"
#include "player/web/PlinkoraResponse.h"

#include <vector>

class FestivalPackData;

// The festival packs of an answer's "festivals" array, in order.
class ServiceFestivalInfoResponse : public PlinkoraResponse {
public:
    static ServiceFestivalInfoResponse* create(const std::vector<char>& body);

    bool initWithJson(const rapidjson::Value& json) override;
    // The first pack, or null; later packs are not used.
    FestivalPackData* getPackData() const;
    const platform::Vector<FestivalPackData*>& getPacks() const { return _packs; }

private:
    ServiceFestivalInfoResponse() = default;

    platform::Vector<FestivalPackData*> _packs;
};
