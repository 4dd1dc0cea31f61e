#pragma once

namespace stage {

// A story area number, 0 to 42.
using Area = int;

// The identity of a story stage; the default names none.
struct Information {
    static constexpr Area NO_AREA = 44;

    Information() = default;
    Information(Area areaNumber, int stageNumber) : area(areaNumber), stage(stageNumber) {}

    Area area = NO_AREA;
    int stage = 0;
};

} // namespace stage
