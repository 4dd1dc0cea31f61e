/*
 * Finds the stage count and the stage builder of a story area by its id. Two parallel tables hold
 * them in the same order, and every access passes the same range test first. The counts are fixed,
 * while a builder can be swapped at run time, which affects all later builds of that area. Asking
 * whether a stage can be built goes through the real build, so it sees such a swap too.
 */
#include "game/area/AreaSelector.h"

#include "game/area/stages/Area1.h"
#include "game/area/stages/Area10.h"
#include "game/area/stages/Area11.h"
#include "game/area/stages/Area12.h"
#include "game/area/stages/Area13.h"
#include "game/area/stages/Area14.h"
#include "game/area/stages/Area15.h"
#include "game/area/stages/Area16.h"
#include "game/area/stages/Area17.h"
#include "game/area/stages/Area18.h"
#include "game/area/stages/Area19.h"
#include "game/area/stages/Area2.h"
#include "game/area/stages/Area20.h"
#include "game/area/stages/Area21.h"
#include "game/area/stages/Area22.h"
#include "game/area/stages/Area23.h"
#include "game/area/stages/Area24.h"
#include "game/area/stages/Area25.h"
#include "game/area/stages/Area26.h"
#include "game/area/stages/Area27.h"
#include "game/area/stages/Area28.h"
#include "game/area/stages/Area29.h"
#include "game/area/stages/Area3.h"
#include "game/area/stages/Area30.h"
#include "game/area/stages/Area31.h"
#include "game/area/stages/Area32.h"
#include "game/area/stages/Area33.h"
#include "game/area/stages/Area34.h"
#include "game/area/stages/Area35.h"
#include "game/area/stages/Area36.h"
#include "game/area/stages/Area37.h"
#include "game/area/stages/Area38.h"
#include "game/area/stages/Area39.h"
#include "game/area/stages/Area4.h"
#include "game/area/stages/Area40.h"
#include "game/area/stages/Area41.h"
#include "game/area/stages/Area42.h"
#include "game/area/stages/Area43.h"
#include "game/area/stages/Area5.h"
#include "game/area/stages/Area6.h"
#include "game/area/stages/Area7.h"
#include "game/area/stages/Area8.h"
#include "game/area/stages/Area9.h"

#include <array>

namespace {

using StageCount = int (*)();
using StageBuild = AreaSelector::StageBuild;

// Each area's stage count and builder, by area id.
const std::array<StageCount, AreaSelector::AREA_COUNT> STAGE_COUNTS = {
    Area1::getNumberOfStages,  Area2::getNumberOfStages,  Area3::getNumberOfStages,  Area4::getNumberOfStages,
    Area5::getNumberOfStages,  Area6::getNumberOfStages,  Area7::getNumberOfStages,  Area8::getNumberOfStages,
    Area9::getNumberOfStages,  Area10::getNumberOfStages, Area11::getNumberOfStages, Area12::getNumberOfStages,
    Area13::getNumberOfStages, Area14::getNumberOfStages, Area15::getNumberOfStages, Area16::getNumberOfStages,
    Area17::getNumberOfStages, Area18::getNumberOfStages, Area19::getNumberOfStages, Area20::getNumberOfStages,
    Area21::getNumberOfStages, Area22::getNumberOfStages, Area23::getNumberOfStages, Area24::getNumberOfStages,
    Area25::getNumberOfStages, Area26::getNumberOfStages, Area27::getNumberOfStages, Area28::getNumberOfStages,
    Area29::getNumberOfStages, Area30::getNumberOfStages, Area31::getNumberOfStages, Area32::getNumberOfStages,
    Area33::getNumberOfStages, Area34::getNumberOfStages, Area35::getNumberOfStages, Area36::getNumberOfStages,
    Area37::getNumberOfStages, Area38::getNumberOfStages, Area39::getNumberOfStages, Area40::getNumberOfStages,
    Area41::getNumberOfStages, Area42::getNumberOfStages, Area43::getNumberOfStages,
};

// Not const, because replaceStageBuild writes to it. The position is the area id, counted from 0:
// Area1 is at 0 and Area16 at 15. A new area needs its entry at the same position in both tables,
// and the count entry must not be null, since it is called without a test.
std::array<StageBuild, AreaSelector::AREA_COUNT> builders = {
    Area1::getLevelinArea,  Area2::getLevelinArea,  Area3::getLevelinArea,  Area4::getLevelinArea,
    Area5::getLevelinArea,  Area6::getLevelinArea,  Area7::getLevelinArea,  Area8::getLevelinArea,
    Area9::getLevelinArea,  Area10::getLevelinArea, Area11::getLevelinArea, Area12::getLevelinArea,
    Area13::getLevelinArea, Area14::getLevelinArea, Area15::getLevelinArea, Area16::getLevelinArea,
    Area17::getLevelinArea, Area18::getLevelinArea, Area19::getLevelinArea, Area20::getLevelinArea,
    Area21::getLevelinArea, Area22::getLevelinArea, Area23::getLevelinArea, Area24::getLevelinArea,
    Area25::getLevelinArea, Area26::getLevelinArea, Area27::getLevelinArea, Area28::getLevelinArea,
    Area29::getLevelinArea, Area30::getLevelinArea, Area31::getLevelinArea, Area32::getLevelinArea,
    Area33::getLevelinArea, Area34::getLevelinArea, Area35::getLevelinArea, Area36::getLevelinArea,
    Area37::getLevelinArea, Area38::getLevelinArea, Area39::getLevelinArea, Area40::getLevelinArea,
    Area41::getLevelinArea, Area42::getLevelinArea, Area43::getLevelinArea,
};

// Has to be asked before either table is indexed. The lower bound matters because the callers
// convert the id to an unsigned index, where -1 would become a huge number. An id equal to
// AREA_COUNT is already outside.
bool isStoryArea(stage::Area area)
{
    return area >= 0 && area < AreaSelector::AREA_COUNT;
}

} // namespace

int AreaSelector::getStageNumInArea(const stage::Area& area)
{
    // An area outside the tables has 0 stages, so a loop over its stages simply does not run.
    return isStoryArea(area) ? STAGE_COUNTS[static_cast<std::size_t>(area)]() : 0;
}

Level* AreaSelector::getStageInArea(const stage::Information& information)
{
    if (!isStoryArea(information.area)) {
        return nullptr;
    }
    // Read anew at each call, so a replaced builder takes effect with the next stage.
    const StageBuild build = builders[static_cast<std::size_t>(information.area)];
    // Null has several sources: an area outside the tables, an empty entry, or a builder that
    // makes nothing for this index, as Area5 does for all of its stages. The stage index is not
    // tested here, so each builder must cope with one out of range.
    return build != nullptr ? build(information.stage) : nullptr;
}

bool AreaSelector::canBuildStage(const stage::Information& information)
{
    // Builds the whole stage just to see whether one comes out, so this costs as much as loading
    // it and is a poor fit for code that runs every frame. The result is not kept.
    return getStageInArea(information) != nullptr;
}

AreaSelector::StageBuild AreaSelector::replaceStageBuild(const stage::Area& area, StageBuild build)
{
    // Nothing is changed in this case. Null is also the answer when the replaced entry was empty,
    // so it does not by itself show that the call was refused.
    if (!isStoryArea(area)) {
        return nullptr;
    }
    // A reference, so the assignment below changes the table itself and not a copy.
    StageBuild& entry = builders[static_cast<std::size_t>(area)];
    // Saved before it is overwritten; the caller can pass it back in a second call to restore the
    // area. A null build is accepted and makes getStageInArea return null for the area, while its
    // stage count stays the same.
    const StageBuild replaced = entry;
    entry = build;
    return replaced;
}
