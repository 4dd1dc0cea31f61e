#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

#include <rapidjson/document.h>

#include <cstdint>

// The seconds until a festival begins, and the seconds of festival left once it has begun.
class FestivalRemainData : public platform::Ref, private zf::core::Uncopyable {
public:
    // "begin_sec" and "end_sec", each 0 unless a non-negative 32-bit integer.
    static FestivalRemainData* create(const rapidjson::Value& json);

    std::uint32_t getBeginSec() const { return _beginSec; }
    std::uint32_t getEndSec() const { return _endSec; }
    bool isBegan() const { return _beginSec == 0; }
    bool isEnded() const { return _endSec == 0; }
    // One second less; neither goes below 0.
    void decrementBeginSec();
    void decrementEndSec();

private:
    FestivalRemainData() = default;
    bool init(const rapidjson::Value& json);

    std::uint32_t _beginSec = 0;
    std::uint32_t _endSec = 0;
};
