/*
 * Builds twelve puzzles from steps, shelves, rooms and two curved ramps, chosen by index in a
 * switch that StageBuilder::build receives as a callback. The ramps are the most involved: one
 * list of arc points feeds the ramp line and the decoration, its end points size the fill boxes,
 * and the fill lines repeat the same centre, radius and angles. Many cases use fixed numbers that
 * fit a stage 1136 wide and 640 high, so they do not adapt to another size. A separate entry point
 * prepares single objects in this area's grey.
 */
#include "game/area/stages/Area16.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <array>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 15;
constexpr float DISC_MASS = 1000.0f;
// Given to both the ramp line and the fill lines, so a change reaches the two together.
constexpr float RAMP_WIDTH = 10.0f;

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float third = s.width / 3.0f;

    switch (index) {
    case 0:
        stage.floor();
        // The star is asked for as DYNAMIC, unlike the grey line in case 10, which leaves the
        // motion at its default.
        stage.greyLine(StageBuilder::sixSpokeStar(Vec2(c.x, 160.0f)), PrimitiveFactory::ROUND,
                       StageBuilder::Motion::DYNAMIC);
        stage.balls(Vec2(c.x - 50.0f, 250.0f), Vec2(c.x + 50.0f, 250.0f));
        break;
    case 1:
        stage.box(Size(468.0f, 60.0f), Vec2(234.0f, 30.0f));
        stage.box(Size(368.0f, 120.0f), Vec2(s.width - 184.0f, 60.0f));
        // Covers 468 to 1136: it begins where the left step ends and takes in both the gap and the
        // higher right step.
        stage.noDrawArea(Size(668.0f, s.height), Vec2(802.0f, c.y));
        stage.balls(Vec2(s.width / 4.0f, 420.0f), Vec2(s.width * 3.0f / 4.0f, 140.0f));
        break;
    case 2: {
        stage.box(Size(668.0f, 60.0f), Vec2(284.0f, 30.0f));
        stage.box(Size(100.0f, 100.0f), Vec2(0.0f, 110.0f));
        // The lower pillar tops out at 380 and the upper block starts at 460, which leaves an
        // opening of 80. The ball offsets of 180 and 40 put both balls 20 above the block beneath
        // them.
        const Vec2 under(c.x, 220.0f);
        const Vec2 over(c.x, 480.0f);
        stage.box(Size(100.0f, 320.0f), under);
        stage.box(Size(100.0f, 40.0f), over);
        stage.noDrawArea(Size(618.0f, s.height), Vec2(827.0f, c.y));
        stage.balls(under + Vec2(0.0f, 180.0f), over + Vec2(0.0f, 40.0f));
        break;
    }
    case 3: {
        const Vec2 centre(638.0f, 560.0f);
        const float radius = c.x;
        const std::vector<Vec2> surface = StageBuilder::arc(centre, radius, 190, 250);
        // front and back need at least one point in the arc. Here the first angle gives the high
        // left end and the last the low right end: about (79, 461) and (444, 26) with a radius of
        // 568.
        const Vec2 upper = surface.front();
        const Vec2 lower = surface.back();
        stage.rampLine(StageBuilder::chained({{upper + Vec2(-100.0f, 0.0f)}, surface, {lower + Vec2(0.0f, -100.0f)}}),
                       RAMP_WIDTH);
        // The outline follows the same arc but drops 1000 at both ends, far below the stage, so
        // its ends are out of view.
        stage.decoration(StageBuilder::chained(
            {{upper + Vec2(-100.0f, -1000.0f), upper + Vec2(-100.0f, 0.0f)}, surface, {lower + Vec2(0.0f, -1000.0f)}}));
        // Two rectangles fill the ground under the curve, one left of the high end and one below
        // the low end. The area between the arc and these boxes is left to fillLines, which must
        // get the same centre, radius and angles as the surface.
        stage.fillBox(Size(upper.x, upper.y), StageBuilder::BOTTOM_LEFT, Vec2::ZERO);
        stage.fillBox(Size(lower.x - upper.x, lower.y), StageBuilder::BOTTOM_LEFT, Vec2(upper.x, 0.0f));
        stage.fillLines(centre, radius, 190, 250, RAMP_WIDTH);
        const float shelfWidth =
            StageBuilder::reportedSize(
                stage.placedBox(Size(200.0f, 40.0f), StageBuilder::RIGHT_MIDDLE, Vec2(s.width, 340.0f)))
                .width;
        stage.noDrawArea(Size(368.0f, s.height), Vec2(952.0f, c.y));
        stage.balls(Vec2(s.width / 5.0f - 70.0f, 440.0f), Vec2(s.width - shelfWidth / 2.0f, 340.0f + 45.0f));
        break;
    }
    case 4: {
        const Vec2 centre(third, s.height + 30.0f);
        const float radius = 648.0f;
        const std::vector<Vec2> surface = StageBuilder::arc(centre, radius, 270, 340);
        // The order is reversed from case 3: this arc starts at its lowest point, 270 degrees, and
        // climbs to the right, so front is the lower end.
        const Vec2 lower = surface.front();
        const Vec2 upper = surface.back();
        stage.rampLine(StageBuilder::chained({{lower + Vec2(0.0f, -1000.0f)},
                                              surface,
                                              {upper + Vec2(400.0f, 0.0f), upper + Vec2(400.0f, -1000.0f)}}),
                       RAMP_WIDTH);
        stage.decoration(StageBuilder::chained(
            {{lower + Vec2(0.0f, -1000.0f)}, surface, {upper + Vec2(600.0f, 0.0f), upper + Vec2(600.0f, -1400.0f)}}));
        // With a radius of 648 the high end lies near (988, 448), so this box is about 148 wide
        // and reaches the right edge. The second ball at 470 starts just above it.
        stage.fillBox(Size(s.width - upper.x, upper.y), StageBuilder::BOTTOM_RIGHT, Vec2(s.width, 0.0f));
        stage.fillBox(Size(upper.x - lower.x, lower.y), StageBuilder::BOTTOM_LEFT, Vec2(lower.x, 0.0f));
        stage.fillLines(centre, radius, 270, 340, RAMP_WIDTH);
        StageBuilder::with(stage.circleOfDiameter(80.0f, Vec2(468.0f, 370.0f), StageBuilder::STATIC_GREY))
            .mass(DISC_MASS)
            .tint(StageBuilder::STATIC_BYTES);
        stage.noDrawArea(Size(s.width, 200.0f), Vec2(c.x, 540.0f));
        stage.balls(Vec2(718.0f, 290.0f), Vec2(1036.0f, 470.0f));
        break;
    }
    case 5: {
        stage.floor();
        // A radius of 70 about y 130 puts the lowest point at 60, the same height at which case 7
        // stands its block on the floor.
        StageBuilder::with(
            stage.circleOfDiameter(140.0f, Vec2(c.x, 130.0f), StageBuilder::STATIC_GREY, StageBuilder::Motion::DYNAMIC))
            .mass(DISC_MASS)
            .tint(StageBuilder::PALE_GREY);
        stage.balls(Vec2(s.width / 4.0f, stage.ballOnFloor()), Vec2(s.width * 3.0f / 4.0f, stage.ballOnFloor()));
        break;
    }
    case 6: {
        // The pillar's right side at 284 meets the top and bottom bars, while the middle shelf
        // starts at 334. That leaves a slot of 50 between pillar and shelf, down to the lower
        // ball's level.
        const std::array<std::pair<Size, Vec2>, 4> blocks {{{Size(c.x, 60.0f), Vec2(c.x, 350.0f)},
                                                            {Size(518.0f, 60.0f), Vec2(593.0f, 190.0f)},
                                                            {Size(c.x, 60.0f), Vec2(c.x, 30.0f)},
                                                            {Size(60.0f, 380.0f), Vec2(254.0f, 190.0f)}}};
        for (const auto& [size, position] : blocks) {
            stage.box(size, position);
        }
        stage.noDrawArea(Size(s.width, 380.0f), Vec2(c.x, 190.0f));
        stage.balls(Vec2(802.0f, 240.0f), Vec2(802.0f, stage.ballOnFloor()));
        break;
    }
    case 7: {
        stage.floor();
        stage.wall(GameObjectFactory::RIGHT);
        const Size block = StageBuilder::reportedSize(
            stage.placedBox(Size(third, 300.0f), StageBuilder::BOTTOM_RIGHT, Vec2(s.width, 60.0f)));
        stage.noDrawArea(Size(third, s.height), Vec2(2.0f * third + s.width / 6.0f, c.y));
        // The height comes from the block's reported size plus its base at 60, so the ball stays
        // 20 above the top if the block changes.
        stage.balls(Vec2(200.0f, 200.0f), Vec2(s.width - block.width / 2.0f, 60.0f + block.height + 20.0f));
        break;
    }
    case 8:
        stage.box(Size(2.0f * third, 40.0f), c);
        stage.noDrawArea(Size(300.0f, c.y), Vec2(c.x, c.y / 2.0f));
        stage.balls(Vec2(third - 100.0f, s.height / 3.0f - 50.0f),
                    Vec2(2.0f * third + 100.0f, s.height / 3.0f - 50.0f));
        break;
    case 9: {
        // Four bars form a room. The right wall ends at c.y - 20 and the bottom bar's top is at
        // c.y - 80, so the only way in is a slot of 60 at the lower right.
        const std::array<Size, 4> sizes {Size(40.0f, 240.0f), Size(200.0f, 40.0f), Size(40.0f, 140.0f),
                                         Size(200.0f, 40.0f)};
        const std::array<Vec2, 4> positions {Vec2(c.x - 100.0f, c.y), Vec2(c.x, c.y + 100.0f),
                                             Vec2(c.x + 100.0f, c.y + 50.0f), Vec2(c.x, c.y - 100.0f)};
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            stage.box(sizes[i], positions[i]);
        }
        // The room is 160 across inside, so 166 lets the zone overlap the bars by 3 on all sides.
        stage.noDrawArea(Size(200.0f - 34.0f, 200.0f - 34.0f), c);
        stage.balls(Vec2(c.x, 540.0f), c);
        break;
    }
    case 10: {
        const Vec2 middle(s.width * 3.0f / 4.0f, s.height * 3.0f / 4.0f);
        // One unbroken stroke draws a box with two shelves, so the line runs out along a shelf and
        // back over itself before going on. It ends on its starting point to close the box, and
        // both shelves stop 60 short of the opposite side.
        stage.greyLine({middle + Vec2(90.0f, 90.0f), middle + Vec2(-90.0f, 90.0f), middle + Vec2(-90.0f, 30.0f),
                        middle + Vec2(30.0f, 30.0f), middle + Vec2(-90.0f, 30.0f), middle + Vec2(-90.0f, -90.0f),
                        middle + Vec2(90.0f, -90.0f), middle + Vec2(90.0f, -30.0f), middle + Vec2(-30.0f, -30.0f),
                        middle + Vec2(90.0f, -30.0f), middle + Vec2(90.0f, 90.0f)},
                       PrimitiveFactory::SQUARE);
        stage.polygon({Vec2::ZERO, Vec2(0.0f, 60.0f), Vec2(s.width, c.y), Vec2(s.width, 0.0f)},
                      StageBuilder::STATIC_GREY);
        // Fixed values that match offsets of (-60, 60) and (60, -60) from the middle only when the
        // stage is 1136 by 640.
        stage.balls(Vec2(792.0f, 540.0f), Vec2(912.0f, 420.0f));
        break;
    }
    default:
        stage.box(Size(40.0f, 240.0f), Vec2(318.0f, c.y));
        stage.boxes(Size(500.0f, 40.0f), {Vec2(c.x, 420.0f), Vec2(c.x, 220.0f)});
        // The channel between the bars is 160 high, and 166 overlaps them by 3 above and below.
        // The shift of 10 starts the zone near the inner face of the left wall, at 336.5 against
        // 338.
        stage.noDrawArea(Size(500.0f - 17.0f, 200.0f - 34.0f), Vec2(c.x + 10.0f, c.y));
        stage.balls(Vec2(478.0f, c.y), Vec2(678.0f, c.y));
        break;
    }
}

} // namespace

int Area16::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area16::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area16::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::OBJECT_GREY);
}
