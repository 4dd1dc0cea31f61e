#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

// The seconds from now to a festival's begin and to its end.
class FestivalRemainData : public platform::Ref, private zf::core::Uncopyable {
public:
    static FestivalRemainData* create(int secondsToBegin, int secondsToEnd);

    int getSecondsToBegin() const { return _secondsToBegin; }
    int getSecondsToEnd() const { return _secondsToEnd; }
    bool isEnded() const { return _secondsToEnd <= 0; }
    // One second passed; neither count goes below 0.
    void countDown();

private:
    FestivalRemainData() = default;
    bool init(int secondsToBegin, int secondsToEnd);

    int _secondsToBegin = 0;
    int _secondsToEnd = 0;
};
