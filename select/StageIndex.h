#pragma once

namespace stage {

// Where a stage is in the list being browsed: a story stage by area (0 to 42) and stage
// (0 to 11); a user-made stage at list position n as (n / 12, n % 12).
struct Index {
    Index() = default;
    Index(int areaNumber, int stageNumber) : area(areaNumber), stage(stageNumber) {}

    bool operator==(const Index& other) const { return area == other.area && stage == other.stage; }
    bool operator!=(const Index& other) const { return !(*this == other); }

    int area = 0;
    int stage = 0;
};

} // namespace stage
