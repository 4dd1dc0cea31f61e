#pragma once

#include "game/area/AreaSelector.h"

// Puts a builder, or none, in a story area's place while it lives: a test of an area
// that is not written yet, or of one that builds nothing, whatever the story holds now.
class ReplacedStageBuild {
public:
    ReplacedStageBuild(stage::Area area, AreaSelector::StageBuild build)
        : _area(area), _replaced(AreaSelector::replaceStageBuild(area, build))
    {
    }
    ~ReplacedStageBuild() { AreaSelector::replaceStageBuild(_area, _replaced); }

    ReplacedStageBuild(const ReplacedStageBuild&) = delete;
    ReplacedStageBuild& operator=(const ReplacedStageBuild&) = delete;

private:
    stage::Area _area;
    AreaSelector::StageBuild _replaced;
};
