/*
 * Lays out the stages of one area, mostly from cups drawn as lines and ramps cut from circular
 * arcs. getLevelinArea passes buildStage to StageBuilder::build, and each branch places its
 * objects and the two balls. A ramp is put together from several parts that must agree: the ramp
 * line, drop lines at its ends, a decoration outline, fill boxes below and fill lines along the
 * arc. They are all computed from the same centre, radius and angles, so a change to one of these
 * has to reach every part.
 */
#include "game/area/stages/Area12.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <array>
#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

// One less than the number in the class name, as in the sibling areas.
constexpr int AREA_ID = 11;
constexpr float RAMP_WIDTH = 10.0f;
// The straight run at a ramp's upper end.
constexpr float RUN = 200.0f;

using Motion = StageBuilder::Motion;

// Gives the decoration outline its lower ends, below the same points that are handed to dropLine.
Vec2 dropped(const Vec2& point)
{
    return Vec2(point.x, point.y - StageBuilder::DROP_LENGTH);
}

// A cup line of stages 133 to 138: movable grey, square tips.
platform::DrawNode* cup(StageBuilder& stage, const std::vector<Vec2>& points, Motion motion = Motion::MOVABLE)
{
    return stage.greyLine(points, PrimitiveFactory::SQUARE, motion);
}

// The fill boxes under a ramp whose upper end is at the left edge, standing on base: the
// outer one up to that end, the inner one from it to the lower end, up to the lowest point.
void leftFillBoxes(StageBuilder& stage, const Vec2& upper, const Vec2& lower, float lowest, float base)
{
    stage.fillBox(Size(upper.x, upper.y), StageBuilder::BOTTOM_LEFT, Vec2(0.0f, base));
    // Subtracting base keeps the top of this box at lowest wherever it stands: with lowest 172 and
    // base 60 it is 112 high and still ends at 172.
    stage.fillBox(Size(lower.x - upper.x, lowest - base), StageBuilder::BOTTOM_LEFT, Vec2(upper.x, base));
}

// The fill boxes under a ramp whose upper end is towards the right edge: the outer one from
// that end to the edge; the inner one against the outer one's reported left side, or from
// the lower end where the ramp runs on beyond its arc.
void rightFillBoxes(StageBuilder& stage, const Vec2& lower, const Vec2& upper, float lowest, bool againstOuter)
{
    const float width = stage.size().width;
    platform::Sprite* outer =
        stage.fillBox(Size(width - upper.x, upper.y), StageBuilder::BOTTOM_RIGHT, Vec2(width, 0.0f));
    const Size inner(upper.x - lower.x, lowest);
    // The outer box can be null, and then the inner one is placed from the ramp's lower end
    // instead. Otherwise its right side is set to the outer one's left side: an outer box reported
    // at x 1000 with width 200 gives 900.
    if (againstOuter && outer != nullptr) {
        const float outerLeft = outer->getPositionX() - outer->getContentSize().width / 2.0f;
        stage.fillBox(inner, StageBuilder::BOTTOM_RIGHT, Vec2(outerLeft, 0.0f));
    } else {
        stage.fillBox(inner, StageBuilder::BOTTOM_LEFT, Vec2(lower.x, 0.0f));
    }
}

// The long bowl of stages 140, 142 and 143, its fill boxes standing on base.
void bowlRamp(StageBuilder& stage, float base)
{
    const Vec2 centre(stage.center().x + 100.0f, stage.size().height + 100.0f);
    const float radius = 568.0f;
    // Angles are in degrees, counter-clockwise from the right, so 270 is the bottom of the circle.
    // The list starts at 210, high on the left, and ends at 290, which is why front is the upper
    // end and back the lower one.
    const std::vector<Vec2> surface = StageBuilder::arc(centre, radius, 210, 290);
    const Vec2 upper = surface.front();
    const Vec2 lower = surface.back();
    const Vec2 runStart(upper.x - RUN, upper.y);
    // chained joins the lists in order into one path, so the straight run must come before the arc
    // to meet it at its first point.
    stage.rampLine(StageBuilder::chained({{runStart}, surface}), RAMP_WIDTH);
    stage.dropLine(runStart, RAMP_WIDTH);
    stage.dropLine(lower, RAMP_WIDTH);
    stage.decoration(StageBuilder::chained({{dropped(runStart), runStart}, surface, {dropped(lower)}}));
    // The arc passes its bottom at 270 and rises again towards 290, so lower is not its lowest
    // point. At a stage height of 640 the bottom is at 740 - 568 = 172 and lower at about 206; a
    // box as high as lower would stick out above the ramp.
    leftFillBoxes(stage, upper, lower, StageBuilder::arcPoint(centre, radius, 270).y, base);
    stage.fillLines(centre, radius, 210, 290, RAMP_WIDTH, StageBuilder::DECORATION_Z);
}

// A disc weight held until the start, with its mass and tint.
void weight(StageBuilder& stage, float radius, const Vec2& position, float mass, const platform::Color3B& tint)
{
    StageBuilder::with(stage.circle(radius, position, StageBuilder::STATIC_GREY, Motion::MOVABLE))
        .tint(tint)
        .mass(mass);
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float sixth = s.width / 6.0f;

    switch (index) {
    case 0: {
        stage.floor();
        const float x = s.width * 3.0f / 4.0f;
        StageBuilder::with(
            cup(stage,
                {Vec2(x - 80.0f, 301.0f), Vec2(x - 80.0f, 66.0f), Vec2(x + 80.0f, 66.0f), Vec2(x + 80.0f, 301.0f)}))
            .tint(StageBuilder::MOVABLE_BYTES);
        // The second ball starts inside the cup, midway between its sides and 34 above its bottom
        // line.
        stage.balls(Vec2(s.width / 4.0f, 80.0f), Vec2(x, 100.0f));
        break;
    }
    case 1: {
        const float y = s.height * 2.0f / 3.0f;
        for (float x : {sixth, 5.0f * sixth}) {
            // Each ball's height y lies 150 above the cup's bottom line and 70 below its rim, so
            // both balls start inside their cups.
            cup(stage,
                {Vec2(x - 80.0f, y + 70.0f), Vec2(x - 80.0f, y - 150.0f), Vec2(x + 80.0f, y - 150.0f),
                 Vec2(x + 80.0f, y + 70.0f)});
        }
        stage.floor();
        stage.balls(Vec2(sixth, y), Vec2(5.0f * sixth, y));
        break;
    }
    case 2: {
        stage.balls(Vec2(284.0f, 250.0f), Vec2(892.0f, 250.0f));
        const Vec2 cross(852.0f, 170.0f);
        // One unbroken line draws the whole fork, so it has to retrace itself: it returns to cross
        // after the middle prong and after the right one before going down the stem to the foot.
        // Leaving out a return would draw a slanting line instead.
        cup(stage,
            {Vec2(777.0f, 370.0f), Vec2(777.0f, 170.0f), cross, Vec2(852.0f, 470.0f), cross, Vec2(927.0f, 170.0f),
             Vec2(927.0f, 370.0f), Vec2(927.0f, 170.0f), cross, Vec2(852.0f, 70.0f), Vec2(802.0f, 70.0f),
             Vec2(902.0f, 70.0f)});
        stage.floor();
        break;
    }
    case 3:
        stage.floor();
        stage.balls(Vec2(168.0f, 92.0f), Vec2(968.0f, 92.0f));
        // The points are given around x 0 and the shape is put in place afterwards with at.
        // Repeating the first point at the end closes the line into a box 100 wide and 400 high.
        StageBuilder::with(cup(stage,
                               {Vec2(-50.0f, 400.0f), Vec2(-50.0f, 0.0f), Vec2(50.0f, 0.0f), Vec2(50.0f, 400.0f),
                                Vec2(-50.0f, 400.0f)}))
            .at(Vec2(c.x, 310.0f))
            .tint(StageBuilder::MOVABLE_BYTES);
        break;
    case 4:
        stage.floor();
        // The arc is built around the origin and then moved to the centre. 220 and 320 lie 50
        // degrees either side of the bottom at 270, so the bowl is level and opens upwards.
        StageBuilder::with(
            stage.greyLine(StageBuilder::arc(Vec2::ZERO, s.width / 3.0f, 220, 320), PrimitiveFactory::ROUND))
            .at(c);
        stage.balls(Vec2(c.x, s.height * 2.0f / 3.0f + 20.0f), Vec2(768.0f, 80.0f));
        break;
    case 5: {
        stage.balls(Vec2(s.width / 4.0f, 80.0f), Vec2(s.width * 3.0f / 4.0f, 80.0f));
        stage.floor();
        // These cups are upside down, with the closed side at y 229. They span one to two sixths
        // and four to five sixths of the width, so the balls at a quarter and three quarters start
        // midway under them.
        const std::array<std::vector<Vec2>, 2> cups {{
            {Vec2(sixth, 69.0f), Vec2(sixth, 229.0f), Vec2(2.0f * sixth, 229.0f), Vec2(2.0f * sixth, 69.0f)},
            {Vec2(4.0f * sixth, 69.0f), Vec2(4.0f * sixth, 229.0f), Vec2(5.0f * sixth, 229.0f),
             Vec2(5.0f * sixth, 69.0f)},
        }};
        for (const std::vector<Vec2>& points : cups) {
            cup(stage, points, Motion::DYNAMIC);
        }
        break;
    }
    case 6: {
        const float radius = s.height * 2.0f / 3.0f;
        const Vec2 leftCentre(c.x - 100.0f, c.y + 200.0f);
        // This arc stops at 260, before the bottom of the circle, so its last point is also its
        // lowest and can serve as the fill height. The right arc, 280 to 350, mirrors it, and
        // there the first point is the lowest.
        const std::vector<Vec2> left = StageBuilder::arc(leftCentre, radius, 190, 260);
        const Vec2 leftRun(left.front().x - RUN, left.front().y);
        stage.rampLine(StageBuilder::chained({{leftRun}, left}), RAMP_WIDTH);
        stage.dropLine(leftRun, RAMP_WIDTH);
        stage.dropLine(left.back(), RAMP_WIDTH);
        stage.decoration(StageBuilder::chained({{dropped(leftRun), leftRun}, left, {dropped(left.back())}}));
        leftFillBoxes(stage, left.front(), left.back(), left.back().y, 0.0f);
        stage.fillLines(leftCentre, radius, 190, 260, RAMP_WIDTH, StageBuilder::DECORATION_Z);

        const Vec2 rightCentre(c.x + 100.0f, c.y + 200.0f);
        const std::vector<Vec2> right = StageBuilder::arc(rightCentre, radius, 280, 350);
        const Vec2 rightRun(right.back().x + RUN, right.back().y);
        // On this side the arc climbs away from its first point, so the run is added after it
        // rather than before.
        stage.rampLine(StageBuilder::chained({right, {rightRun}}), RAMP_WIDTH);
        stage.dropLine(right.front(), RAMP_WIDTH);
        stage.dropLine(rightRun, RAMP_WIDTH);
        stage.decoration(StageBuilder::chained({{dropped(right.front())}, right, {rightRun, dropped(rightRun)}}));
        rightFillBoxes(stage, right.front(), right.back(), right.front().y, true);
        stage.fillLines(rightCentre, radius, 280, 350, RAMP_WIDTH, StageBuilder::DECORATION_Z);

        stage.noDrawArea(Size(s.width / 3.0f - 200.0f, s.height), c);
        stage.balls(Vec2(154.0f, 440.0f), Vec2(952.0f, 520.0f));
        break;
    }
    case 7: {
        constexpr float SHELF_TOP = 290.0f;
        bowlRamp(stage, 60.0f);
        const platform::Sprite* shelf =
            stage.placedBox(Size(100.0f, 20.0f), StageBuilder::TOP_RIGHT, Vec2(s.width, SHELF_TOP));
        stage.floor();
        // The ball takes its x from the shelf as it was actually placed; if no shelf was made, x
        // falls back to 0.
        const float shelfX = shelf != nullptr ? shelf->getPositionX() : 0.0f;
        stage.balls(Vec2(sixth + 50.0f, 490.0f), Vec2(shelfX, SHELF_TOP + 20.0f));
        // Covers everything from the shelf's top to the stage's top: at a height of 640 it is 350
        // high and centred at 465.
        stage.noDrawArea(Size(s.width, s.height - SHELF_TOP), Vec2(c.x, (SHELF_TOP + s.height) / 2.0f));
        break;
    }
    case 8: {
        constexpr float WIDTH = 5.0f;
        const float radius = s.height / 3.0f + 100.0f;
        const Vec2 centre(c.x + 100.0f, c.y);
        const std::vector<Vec2> surface = StageBuilder::arc(centre, radius, 300, 360);
        const Vec2 lower = surface.front();
        const Vec2 upper = surface.back();
        // At 360 degrees the arc ends level with its centre, and the run carries on flat from
        // there. On a stage of 1136 by 640 upper is at about x 981, so both this run and the
        // shorter one of the decoration end beyond the right edge.
        stage.rampLine(StageBuilder::chained({surface, {Vec2(upper.x + 500.0f, upper.y)}}), WIDTH);
        stage.dropLine(lower, WIDTH);
        stage.dropLine(upper, WIDTH);
        const Vec2 farEnd(upper.x + 400.0f, upper.y);
        stage.decoration(StageBuilder::chained({{dropped(lower)}, surface, {upper, farEnd, dropped(farEnd)}}),
                         StageBuilder::DEFAULT_Z);
        rightFillBoxes(stage, lower, upper, lower.y, false);
        stage.fillLines(centre, radius, 300, 360, WIDTH, StageBuilder::DECORATION_Z);
        weight(stage, 70.0f, Vec2(852.0f, 480.0f), 5000.0f, StageBuilder::PALE_GREY);
        stage.placedBox(Size(c.x, 40.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(c.x / 2.0f, 0.0f));
        stage.noDrawArea(Size(s.width, 200.0f), Vec2(c.x, 540.0f));
        stage.balls(Vec2(384.0f, c.y), Vec2(912.0f, 540.0f));
        break;
    }
    case 9:
        bowlRamp(stage, 0.0f);
        // The weight sits exactly between the balls, on the diagonal that leads from one to the
        // other in steps of 100.
        weight(stage, 20.0f, Vec2(418.0f, 370.0f), 1000.0f, StageBuilder::MOVABLE_BYTES);
        stage.balls(Vec2(318.0f, 470.0f), Vec2(518.0f, 270.0f));
        break;
    case 10: {
        bowlRamp(stage, 0.0f);
        const Vec2 g(s.width / 3.0f + 20.0f, s.height * 2.0f / 3.0f);
        // A block of three by three discs, 80 apart, which leaves 40 between discs of radius 20.
        // The balls take the next places along one diagonal, at 160 to the upper left and lower
        // right of g.
        for (const Vec2& offset :
             {Vec2(0.0f, 0.0f), Vec2(0.0f, 80.0f), Vec2(-80.0f, 0.0f), Vec2(80.0f, 0.0f), Vec2(0.0f, -80.0f),
              Vec2(-80.0f, 80.0f), Vec2(80.0f, 80.0f), Vec2(-80.0f, -80.0f), Vec2(80.0f, -80.0f)}) {
            weight(stage, 20.0f, g + offset, 1000.0f, StageBuilder::MOVABLE_BYTES);
        }
        stage.balls(g + Vec2(-160.0f, 160.0f), g + Vec2(160.0f, -160.0f));
        break;
    }
    default: {
        const float radius = s.height / 3.0f + 100.0f;
        const Vec2 leftCentre(c.x - 120.0f, 400.0f);
        const std::vector<Vec2> left = StageBuilder::arc(leftCentre, radius, 180, 270);
        // These ramps bring their own ends down to y 0 as part of the path, so no drop lines or
        // dropped points are needed.
        const Vec2 leftFoot(left.back().x, 0.0f);
        stage.rampLine(StageBuilder::chained({{Vec2(0.0f, left.front().y)}, left, {leftFoot}}), RAMP_WIDTH);
        stage.decoration(StageBuilder::chained({{Vec2::ZERO, Vec2(0.0f, left.front().y)}, left, {leftFoot}}),
                         StageBuilder::DEFAULT_Z);
        leftFillBoxes(stage, left.front(), left.back(), left.back().y, 0.0f);
        stage.fillLines(leftCentre, radius, 180, 270, RAMP_WIDTH, StageBuilder::DECORATION_Z);

        // This centre is 240 to the right of the left one and 140 higher. Both arcs have their
        // lowest point at 270, so the ramps' inner ends are apart by the same amounts.
        const Vec2 rightCentre(c.x + 120.0f, 540.0f);
        const std::vector<Vec2> right = StageBuilder::arc(rightCentre, radius, 270, 330);
        const Vec2 rightFoot(right.front().x, 0.0f);
        const Vec2 edgeTop(s.width, right.back().y);
        const Vec2 edgeFoot(s.width, 0.0f);
        stage.rampLine(StageBuilder::chained({{rightFoot}, right, {edgeTop, edgeFoot}}), RAMP_WIDTH);
        stage.decoration(StageBuilder::chained({{rightFoot}, right, {right.back(), edgeTop, edgeFoot}}),
                         StageBuilder::DEFAULT_Z);
        rightFillBoxes(stage, right.front(), right.back(), right.front().y, true);
        stage.fillLines(rightCentre, radius, 270, 330, RAMP_WIDTH, StageBuilder::DECORATION_Z);

        weight(stage, 70.0f, Vec2(852.0f, 480.0f), 5000.0f, StageBuilder::MOVABLE_BYTES);
        stage.balls(Vec2(414.0f, 160.0f), Vec2(976.0f, 480.0f));
        break;
    }
    }
}

} // namespace

int Area12::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area12::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

// Fixes the colour for this area, so callers choose only the node and its position.
platform::Node* Area12::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::OBJECT_GREY);
}
