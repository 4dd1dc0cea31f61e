#pragma once

namespace stage {

// Where a story stage is: the area (0 to 42) and the stage within it (0 to 11).
struct Index {
    Index(int areaNumber, int stageNumber) : area(areaNumber), stage(stageNumber) {}

    int area;
    int stage;
};

} // namespace stage
