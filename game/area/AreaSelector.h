#pragma once

#include "select/StageInformation.h"

class Level;

// The catalogue of the 43 story areas: how many stages each holds and who builds them.
class AreaSelector {
public:
    static constexpr int AREA_COUNT = 43;

    AreaSelector() = delete;

    // 12 for every story area; 0 for an id outside 0 to 42.
    static int getStageNumInArea(const stage::Area& area);
    // A fresh stage, autoreleased; null for an area or index that holds no stage.
    static Level* getStageInArea(const stage::Information& information);
};
