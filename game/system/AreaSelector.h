#pragma once

#include "app/standin/StageInformation.h"

class Level;

// Hands out the story stages built in code.
class AreaSelector {
public:
    AreaSelector() = delete;

    // The stage of that area and index, autoreleased. No story builder is installed yet,
    // so every stage is a bare level with its two balls.
    static Level* getStageInArea(const stage::Information& information);
};
