#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

#include <rapidjson/document.h>

// The begin and end of a festival as the data gives them.
class FestivalTerm : public platform::Ref, private zf::core::Uncopyable {
public:
    // "begin" and "end", each 0 unless a 32-bit integer.
    static FestivalTerm* create(const rapidjson::Value& json);

    int getBeginTime() const { return _beginTime; }
    int getEndTime() const { return _endTime; }

private:
    FestivalTerm() = default;
    bool init(const rapidjson::Value& json);

    int _beginTime = 0;
    int _endTime = 0;
};
