/*
 * Lays out the stages of one area through the StageBuilder that StageBuilder::build passes to
 * buildStage. Stands, a bottle and an arch go through figure, which fixes colour and tips and
 * leaves the motion to the caller. The wheel of the last stage takes its extra spokes from a
 * function called with an angle. The goblet stage relies on a height that gobletOverBelt and its
 * ball must share, so those two change together.
 */
#include "game/area/stages/Area25.h"

#include "game/area/StageBuilder.h"

#include "core/PointUtils.h"
#include "game/system/Level.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <array>
#include <cmath>
#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 24;
constexpr float GEAR_DIAMETER = 180.0f;
constexpr float TOOTH_SIZE = 40.0f;

using Motion = StageBuilder::Motion;

platform::DrawNode* figure(StageBuilder& stage, const std::vector<Vec2>& points, Motion motion)
{
    return stage.greyLine(points, PrimitiveFactory::ROUND, motion);
}

// The wheel's own spokes: arms 200 long with a hook 80 high at 0 and 180 degrees, and at
// 270 a leg 200 long ending in a foot bar whose ends are 40 radians either side of the
// leg's angle in radians.
std::vector<Vec2> hookedArmsAndFoot(int degrees, float radius)
{
    const float reach = radius + 200.0f;
    const Vec2 end = StageBuilder::arcPoint(Vec2::ZERO, reach, degrees);
    if (degrees == 0 || degrees == 180) {
        // The path goes up the hook and back to end, so whatever point follows is joined from the
        // arm and not from the hook's tip. The foot below returns to end for the same reason.
        return {end, end + Vec2(0.0f, 80.0f), end};
    }
    if (degrees == 270) {
        const float radians = zf::core::RADIAN(270.0f);
        // The two cosines have equal size and opposite sign, about 0.745, so the bar is centred
        // under the leg. With a reach of about 307 its ends are about 228 either side.
        return {end, Vec2(reach * std::cos(radians - 40.0f), end.y), Vec2(reach * std::cos(radians + 40.0f), end.y),
                end};
    }
    return {};
}

// A belt under a goblet of the drawn lines' category holding 27 discs, about (x, 625).
void gobletOverBelt(StageBuilder& stage, float x, BeltConveyor::DirectionType direction, int speed)
{
    constexpr float STEM = 180.0f;
    constexpr float FOOT_HALF_WIDTH = 60.0f;
    // Belt and goblet are both placed from x alone, so the goblet does not depend on the belt that
    // this call returns.
    stage.belt(stage.size().width / 3.0f, direction, speed, Vec2(x, stage.center().y));
    stage.filledGoblet(Vec2(x, 625.0f), STEM, FOOT_HALF_WIDTH, true, 0.0f);
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    // Both are fractions of the width here, so heights in the cases are written out from s.height.
    // The worked figures below take a level 1136 by 640; default serves index 11 and any value
    // without a case.
    const float third = s.width / 3.0f;
    const float sixth = s.width / 6.0f;

    switch (index) {
    case 0: {
        const Vec2 upper(third, s.height * 2.0f / 3.0f);
        const Vec2 lower(2.0f * third, s.height / 3.0f);
        stage.gear(0, GEAR_DIAMETER, TOOTH_SIZE, StageBuilder::STATIC_GREY, upper);
        stage.gear(1, GEAR_DIAMETER, TOOTH_SIZE, StageBuilder::STATIC_GREY, lower);
        stage.placedBox(Size(140.0f, 40.0f), StageBuilder::LEFT_MIDDLE, Vec2(0.0f, upper.y));
        stage.placedBox(Size(140.0f, 40.0f), StageBuilder::RIGHT_MIDDLE, Vec2(s.width, lower.y));
        stage.balls(Vec2(80.0f, upper.y + 42.0f), Vec2(s.width - 80.0f, lower.y + 42.0f));
        break;
    }
    case 1: {
        stage.floor();
        const std::array<float, 5> tops {420.0f, 320.0f, 520.0f, 320.0f, 420.0f};
        for (std::size_t k = 0; k < tops.size(); ++k) {
            // The stands are at one to five sixths of the width, hence k + 1. The balls use the
            // second and fourth places, where the tops are lowest at 320, and start 32 below them.
            figure(stage, StageBuilder::yStand(sixth * static_cast<float>(k + 1), tops[k]), Motion::DYNAMIC);
        }
        stage.balls(Vec2(4.0f * sixth, 288.0f), Vec2(2.0f * sixth, 288.0f));
        break;
    }
    case 2: {
        stage.floor();
        const float x = s.width * 3.0f / 4.0f;
        figure(stage,
               {Vec2(x - 30.0f, 507.0f), Vec2(x - 30.0f, 397.0f), Vec2(x - 100.0f, 342.0f), Vec2(x - 100.0f, 67.0f),
                Vec2(x + 100.0f, 67.0f), Vec2(x + 100.0f, 342.0f), Vec2(x + 30.0f, 397.0f), Vec2(x + 30.0f, 507.0f)},
               Motion::DYNAMIC);
        // A separate lid over the open neck. It is 90 wide against a neck of 60, so it overlaps by
        // 15 on each side, and its underside starts 10 above the neck's ends. Being its own
        // DYNAMIC body, it is not fixed to the bottle.
        StageBuilder::with(stage.box(Size(90.0f, 20.0f), Vec2(x, 527.0f), Motion::DYNAMIC))
            .tint(StageBuilder::PALE_GREY);
        stage.balls(Vec2(s.width / 4.0f, 82.0f), Vec2(x, 97.0f));
        break;
    }
    case 3:
        stage.floor();
        StageBuilder::with(figure(stage, StageBuilder::semicircle(third + 100.0f), Motion::MOVABLE))
            .at(Vec2(c.x + 50.0f, c.y + 58.0f));
        stage.balls(Vec2(c.x + 50.0f, 80.0f), Vec2(50.0f, 80.0f));
        break;
    case 4: {
        const float y = s.height * 2.0f / 3.0f;
        // The board begins about 399 and the upper shelf ends at about 379, leaving a slit of 20.
        // The first ball starts right under the shelf's end, the second on top of it in the
        // no-draw zone.
        stage.rotatingFloor(Size(third, 40.0f), Vec2(1.5f * third + 20.0f, y), 1e7f);
        stage.placedBox(Size(third, 40.0f), StageBuilder::LEFT_MIDDLE, Vec2(0.0f, y));
        stage.placedBox(Size(2.0f * third, 40.0f), StageBuilder::LEFT_MIDDLE, Vec2(0.0f, 20.0f));
        const float above = y + 20.0f;
        stage.noDrawArea(Size(third, s.height - above), Vec2(sixth, (above + s.height) / 2.0f));
        stage.balls(Vec2(third, 270.0f), Vec2(200.0f, y + 40.0f));
        break;
    }
    case 5:
        stage.wall(GameObjectFactory::LEFT);
        stage.wall(GameObjectFactory::RIGHT);
        // The upper left and lower right quarters are closed, and these are the quarters where the
        // two balls start. Lines can be drawn only in the other two.
        stage.noDrawArea(Size(c.x, c.y), Vec2(c.x / 2.0f, c.y * 1.5f));
        stage.noDrawArea(Size(c.x, c.y), Vec2(c.x * 1.5f, c.y / 2.0f));
        stage.box(Size(c.x, 40.0f), Vec2(c.x / 2.0f, c.y));
        stage.placedBox(Size(c.x, 40.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(c.x * 1.5f, 0.0f));
        stage.balls(Vec2(c.x / 2.0f, c.y + 40.0f), Vec2(c.x * 1.75f, 60.0f));
        break;
    case 6: {
        stage.lowRotatingFloor();
        // A hood over the pink ball, open downwards 65 either side of the middle.
        const Size side(sixth - 50.0f, 30.0f);
        const Size upright(30.0f, 150.0f);
        // Half the mouth plus half a side piece, so the inner ends stay 65 from the middle
        // whatever the side's width. The outer ends then come to about 204, flush with the
        // uprights and the roof.
        const float sideOffset = 65.0f + side.width / 2.0f;
        stage.box(side, Vec2(c.x - sideOffset, s.height - 200.0f));
        stage.box(upright, Vec2(third, s.height - 125.0f));
        stage.box(Size(2.0f * sixth + 30.0f, 30.0f), Vec2(c.x, s.height - 50.0f));
        stage.box(upright, Vec2(2.0f * third, s.height - 125.0f));
        stage.box(side, Vec2(c.x + sideOffset, s.height - 200.0f));
        stage.noDrawArea(Size(2.0f * sixth - 20.0f, s.height / 3.0f - 95.0f),
                         Vec2(c.x, (s.height - 50.0f + s.height * 2.0f / 3.0f) / 2.0f + 6.0f));
        stage.balls(Vec2(80.0f, s.height / 3.0f + 40.0f), Vec2(c.x - 100.0f, s.height - 150.0f));
        break;
    }
    case 7:
        stage.floor();
        // The same zone, triangle, weights and balls as stage index 8 of area 23, but without side
        // walls, so a ball can leave at either end of the floor.
        stage.noDrawArea(Size(s.width - 400.0f, s.height - 100.0f), Vec2(c.x, (s.height - 100.0f) / 2.0f));
        stage.polygon({Vec2(c.x - 200.0f, 60.0f), Vec2(c.x, c.y), Vec2(c.x + 200.0f, 60.0f)},
                      StageBuilder::STATIC_GREY);
        stage.weightRow(s.height - 150.0f);
        stage.balls(Vec2(s.width / 8.0f, 120.0f), Vec2(s.width * 7.0f / 8.0f, 120.0f));
        break;
    case 8:
        stage.floor();
        stage.wall(GameObjectFactory::LEFT);
        stage.wall(GameObjectFactory::RIGHT);
        // The two outer thirds are closed over their full height and each holds a ball, so a line
        // can only be drawn in the middle third.
        stage.noDrawArea(Size(third, s.height), Vec2(sixth, c.y));
        stage.noDrawArea(Size(third, s.height), Vec2(5.0f * sixth, c.y));
        stage.balls(Vec2(sixth, 80.0f), Vec2(5.0f * sixth, 80.0f));
        break;
    case 9: {
        stage.placedBox(Size(c.x + 100.0f, 50.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(c.x, 0.0f));
        constexpr float NEAR_GROUP = 100.0f;
        // This belt runs from about -89 to 289, partly outside the level, and its RIGHT direction
        // leads towards the platform, which starts at 234.
        gobletOverBelt(stage, NEAR_GROUP, BeltConveyor::RIGHT, 180);
        // Built wholly right of the level, and left to fall once the stage starts.
        gobletOverBelt(stage, s.width + 250.0f, BeltConveyor::LEFT, 400);
        // The 625 must match the goblet height inside gobletOverBelt; otherwise the ball is placed
        // outside its goblet.
        stage.balls(StageBuilder::gobletBallPlace(Vec2(NEAR_GROUP, 625.0f)), Vec2(c.x, 75.0f));
        break;
    }
    case 10:
        for (float x : {sixth, 5.0f * sixth}) {
            stage.placedBox(Size(75.0f, 60.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(x, 0.0f));
        }
        // Two stands on blocks 75 wide with no floor between them. Each ball is in line with its
        // stand, 20 below the stand's height of 410.
        for (float x : {sixth, 5.0f * sixth}) {
            figure(stage, StageBuilder::yStand(x, 410.0f), Motion::DYNAMIC);
        }
        stage.balls(Vec2(sixth, 390.0f), Vec2(5.0f * sixth, 390.0f));
        break;
    default: {
        const float radius = s.height / 6.0f;
        // Binds the radius so that the spoke function takes the angle alone. The same radius goes
        // to spokedWheel, which keeps the arms in proportion to the rim.
        const auto spokes = [radius](int degrees) { return hookedArmsAndFoot(degrees, radius); };
        stage.wheelOnAxle(StageBuilder::spokedWheel(radius, spokes), Vec2(c.x, s.height * 2.0f / 3.0f));
        stage.balls(Vec2(c.x - 150.0f, s.height - 80.0f), Vec2(c.x + 150.0f, s.height - 80.0f));
        break;
    }
    }
}

} // namespace

int Area25::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area25::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area25::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
