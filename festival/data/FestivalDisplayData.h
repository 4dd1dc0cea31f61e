#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector.h"

#include <rapidjson/document.h>

class FestivalCondition;
class FestivalRemainData;
class FestivalTerm;

// What the hub may show of a festival: its id (also its folder theme), its status, its
// term, the conditions for showing it at all and the countdown.
class FestivalDisplayData : public platform::Ref, private zf::core::Uncopyable {
public:
    static constexpr int STATUS_SHOWN = 1;

    static FestivalDisplayData* create(const rapidjson::Value& json);
    ~FestivalDisplayData() override;

    int getFestivalId() const { return _festivalId; }
    int getStatus() const { return _status; }
    FestivalTerm* getTerm() const { return _term; }
    FestivalRemainData* getRemainData() const { return _remain; }
    const platform::Vector<FestivalCondition*>& getPreConditions() const { return _preConditions; }

    // Begun and not ended.
    bool isFestivalTime() const;
    // Status 1, festival time, and every pre-condition met.
    bool canDisplay() const;

private:
    FestivalDisplayData() = default;
    bool init(const rapidjson::Value& json);

    int _festivalId = 0;
    int _status = 2;
    FestivalTerm* _term = nullptr;
    FestivalRemainData* _remain = nullptr;
    platform::Vector<FestivalCondition*> _preConditions;
};
