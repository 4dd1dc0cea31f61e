#include "game/area/AreaSelector.h"

#include "game/area/Area1.h"
#include "game/area/Area2.h"
#include "game/area/Area3.h"
#include "game/area/Area4.h"
#include "game/area/Area5.h"
#include "game/area/Area6.h"
#include "game/area/Area7.h"
#include "game/area/Area8.h"
#include "game/area/Area9.h"
#include "game/area/Area10.h"
#include "game/area/Area11.h"
#include "game/area/Area12.h"
#include "game/area/Area13.h"
#include "game/area/Area14.h"
#include "game/area/Area15.h"
#include "game/area/Area16.h"
#include "game/area/Area17.h"
#include "game/area/Area18.h"
#include "game/area/Area33.h"
#include "game/area/Area34.h"
#include "game/area/Area35.h"
#include "game/area/Area36.h"
#include "game/area/Area37.h"
#include "game/area/Area38.h"
#include "game/area/Area39.h"
#include "game/area/Area40.h"

#include <array>

namespace {

using StageCount = int (*)();
using StageBuild = AreaSelector::StageBuild;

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
    table[4] = Area5::getNumberOfStages;
    table[5] = Area6::getNumberOfStages;
    table[6] = Area7::getNumberOfStages;
    table[7] = Area8::getNumberOfStages;
    table[8] = Area9::getNumberOfStages;
    table[9] = Area10::getNumberOfStages;
    table[10] = Area11::getNumberOfStages;
    table[11] = Area12::getNumberOfStages;
    table[12] = Area13::getNumberOfStages;
    table[13] = Area14::getNumberOfStages;
    table[14] = Area15::getNumberOfStages;
    table[15] = Area16::getNumberOfStages;
    table[16] = Area17::getNumberOfStages;
    table[17] = Area18::getNumberOfStages;
    table[32] = Area33::getNumberOfStages;
    table[33] = Area34::getNumberOfStages;
    table[34] = Area35::getNumberOfStages;
    table[35] = Area36::getNumberOfStages;
    table[36] = Area37::getNumberOfStages;
    table[37] = Area38::getNumberOfStages;
    table[38] = Area39::getNumberOfStages;
    table[39] = Area40::getNumberOfStages;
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
    table[4] = Area5::getLevelinArea;
    table[5] = Area6::getLevelinArea;
    table[6] = Area7::getLevelinArea;
    table[7] = Area8::getLevelinArea;
    table[8] = Area9::getLevelinArea;
    table[9] = Area10::getLevelinArea;
    table[10] = Area11::getLevelinArea;
    table[11] = Area12::getLevelinArea;
    table[12] = Area13::getLevelinArea;
    table[13] = Area14::getLevelinArea;
    table[14] = Area15::getLevelinArea;
    table[15] = Area16::getLevelinArea;
    table[16] = Area17::getLevelinArea;
    table[17] = Area18::getLevelinArea;
    table[32] = Area33::getLevelinArea;
    table[33] = Area34::getLevelinArea;
    table[34] = Area35::getLevelinArea;
    table[35] = Area36::getLevelinArea;
    table[36] = Area37::getLevelinArea;
    table[37] = Area38::getLevelinArea;
    table[38] = Area39::getLevelinArea;
    table[39] = Area40::getLevelinArea;
    return table;
}

const std::array<StageCount, AreaSelector::AREA_COUNT> STAGE_COUNTS = makeStageCounts();
std::array<StageBuild, AreaSelector::AREA_COUNT> builders = makeBuilders();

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
    const StageBuild build = builders[static_cast<std::size_t>(information.area)];
    return build != nullptr ? build(information.stage) : nullptr;
}

bool AreaSelector::canBuildStage(const stage::Information& information)
{
    return getStageInArea(information) != nullptr;
}

AreaSelector::StageBuild AreaSelector::replaceStageBuild(const stage::Area& area, StageBuild build)
{
    if (!isStoryArea(area)) {
        return nullptr;
    }
    StageBuild& entry = builders[static_cast<std::size_t>(area)];
    const StageBuild replaced = entry;
    entry = build;
    return replaced;
}
