#pragma once

#include "select/StageInformation.h"

class Level;

// The catalogue of the 43 story areas: how many stages each holds and who builds them.
class AreaSelector {
public:
    static constexpr int AREA_COUNT = 43;

    // Builds the stage of that index in the area, autoreleased; null when it holds none.
    using StageBuild = Level* (*)(int index);

    AreaSelector() = delete;

    // 12 for every story area; 0 for an id outside 0 to 42.
    static int getStageNumInArea(const stage::Area& area);
    // A fresh stage, autoreleased; null for an area or index that holds no stage.
    static Level* getStageInArea(const stage::Information& information);
    // Whether the stage's level builds: a stage that does not can be neither shown open
    // nor played.
    static bool canBuildStage(const stage::Information& information);
    // Puts another builder, or none, in a story area's place and gives back the one it
    // replaced; nothing changes for an id outside 0 to 42. For tests of areas whose
    // stages are not written.
    static StageBuild replaceStageBuild(const stage::Area& area, StageBuild build);
};
