#include "game/area/AreaSelector.h"

#include "game/area/Area1.h"
#include "game/area/Area2.h"
#include "game/area/Area3.h"
#include "game/area/Area4.h"

#include <array>

namespace {

using StageCount = int (*)();
using StageBuild = Level* (*)(int index);

constexpr int STAGES_PER_AREA = 12;

// Areas whose stages are not written yet keep their twelve numbers but build nothing.
int unwrittenAreaStageCount()
{
    return STAGES_PER_AREA;
}

Level* unwrittenAreaStage(int)
{
    return nullptr;
}

constexpr std::array<StageCount, AreaSelector::AREA_COUNT> makeStageCounts()
{
    std::array<StageCount, AreaSelector::AREA_COUNT> table{};
    for (StageCount& entry : table) {
        entry = unwrittenAreaStageCount;
    }
    table[0] = Area1::getNumberOfStages;
    table[1] = Area2::getNumberOfStages;
    table[2] = Area3::getNumberOfStages;
    table[3] = Area4::getNumberOfStages;
    return table;
}

constexpr std::array<StageBuild, AreaSelector::AREA_COUNT> makeBuilders()
{
    std::array<StageBuild, AreaSelector::AREA_COUNT> table{};
    for (StageBuild& entry : table) {
        entry = unwrittenAreaStage;
    }
    table[0] = Area1::getLevelinArea;
    table[1] = Area2::getLevelinArea;
    table[2] = Area3::getLevelinArea;
    table[3] = Area4::getLevelinArea;
    return table;
}

const std::array<StageCount, AreaSelector::AREA_COUNT> STAGE_COUNTS = makeStageCounts();
const std::array<StageBuild, AreaSelector::AREA_COUNT> BUILDERS = makeBuilders();

bool isStoryArea(stage::Area area)
{
    return area >= 0 && area < AreaSelector::AREA_COUNT;
}

} // namespace

int AreaSelector::getStageNumInArea(const stage::Area& area)
{
    return isStoryArea(area) ? STAGE_COUNTS[static_cast<std::size_t>(area)]() : 0;
}

Level* AreaSelector::getStageInArea(const stage::Information& information)
{
    if (!isStoryArea(information.area)) {
        return nullptr;
    }
    return BUILDERS[static_cast<std::size_t>(information.area)](information.stage);
}
