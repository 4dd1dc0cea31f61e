/*
 * Lays out the twelve stages of one story area from circles, balanced line shapes and staircases.
 * getLevelinArea passes buildStage to StageBuilder::build, and buildStage picks the layout by
 * index. Indices 0 to 2 place clusters of circles, 3 to 8 stand line shapes on boxes, and 9 to 11
 * share one staircase with a growing number of heavy circles. Points used by more than one
 * staircase stage are worked out before the switch so that they stay in step.
 */
#include "game/area/stages/Area31.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"

#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 30;
constexpr float CROSS_DIAMETER = 50.0f;
constexpr float HEAVY_DIAMETER = 80.0f;
constexpr float HEAVY_MASS = 1000.0f;

using Motion = StageBuilder::Motion;

// A movable-grey circle held until the start, with a mass where one is given (0 gives none).
void movableCircle(StageBuilder& stage, float diameter, const Vec2& position, float mass)
{
    // The circle is created in the static grey, so the tint that follows is what marks it as
    // movable.
    StageBuilder::Settings settings =
        StageBuilder::with(stage.circleOfDiameter(diameter, position, StageBuilder::STATIC_GREY, Motion::MOVABLE));
    settings.tint(StageBuilder::MOVABLE_BYTES);
    // With 0 the mass setting is skipped altogether, and the body keeps the mass it was created
    // with.
    if (mass > 0.0f) {
        settings.mass(mass);
    }
}

void crossCircles(StageBuilder& stage, const std::vector<Vec2>& places, float mass)
{
    for (const Vec2& place : places) {
        movableCircle(stage, CROSS_DIAMETER, place, mass);
    }
}

// A holder dynamic from the build: a V cup 80 wide and 100 deep with its top at t, a stem
// at x down to the foot at f, and a foot bar halfWidth out each way.
void holder(StageBuilder& stage, float x, float t, float f, float halfWidth)
{
    // The point where the V meets the stem. The outline passes through it twice, going down from
    // the left rim, up to the right rim and back, so that cup, stem and foot are one unbroken
    // line.
    const Vec2 fork(x, t - 100.0f);
    stage.greyLine({Vec2(x - 40.0f, t), fork, Vec2(x + 40.0f, t), fork, Vec2(x, f), Vec2(x - halfWidth, f),
                    Vec2(x + halfWidth, f)},
                   PrimitiveFactory::ROUND, Motion::DYNAMIC);
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const float w = stage.size().width;
    const float h = stage.size().height;
    const Size ledge(160.0f, 40.0f);
    // The pink ball over the tall block of the staircase stages.
    const Vec2 onBlock(w * 2.0f / 3.0f + 40.0f, 60.0f + (h * 2.0f / 3.0f + 1.0f) + 20.0f);
    // The heavy circles of the staircase stages go one step left and down from the first.
    const Vec2 firstHeavy(w * 2.0f / 3.0f - w / 12.0f, h * 2.0f / 3.0f + 130.0f);
    // One step is a twelfth of the width and a sixth of the height. At 1136 by 640 that is about
    // 94.7 left and 106.7 down, which takes the fourth circle from (662.7, 556.7) to (378.7,
    // 236.7).
    const Vec2 stepDown(-w / 12.0f, -h * 2.0f / 3.0f / 4.0f);

    switch (index) {
    case 0: {
        const Vec2 pink(w * 2.0f / 3.0f, c.y);
        // The middle of the cluster is left to the pink ball, which is placed at the same point.
        crossCircles(stage, StageBuilder::clusterPlaces(pink, 120.0f), HEAVY_MASS);
        stage.box(Size(200.0f, 60.0f), Vec2(w / 3.0f, 61.0f / 2.0f));
        stage.balls(Vec2(w / 3.0f, c.y), pink);
        break;
    }
    case 1: {
        const Vec2 centre(c.x, h * 2.0f / 3.0f);
        // Here the middle is filled with a circle as well, since both balls start outside the
        // cluster.
        std::vector<Vec2> places {centre};
        const std::vector<Vec2> around = StageBuilder::clusterPlaces(centre, 120.0f);
        places.insert(places.end(), around.begin(), around.end());
        crossCircles(stage, places, HEAVY_MASS);
        stage.polygon({Vec2(w / 3.0f, 0.0f), Vec2(c.x, h / 3.0f), Vec2(w * 2.0f / 3.0f, 0.0f)},
                      StageBuilder::STATIC_GREY);
        stage.balls(Vec2(w / 4.0f, 480.0f), Vec2(w * 3.0f / 4.0f, 480.0f));
        break;
    }
    case 2:
        // The middle circle is tinted as static but still given a mass. The circles around it pass
        // 0 and so get no mass setting, and they stand 140 apart from the centre instead of 120 to
        // clear its larger diameter.
        StageBuilder::with(stage.circleOfDiameter(HEAVY_DIAMETER, c, StageBuilder::STATIC_GREY))
            .tint(StageBuilder::STATIC_BYTES)
            .mass(HEAVY_MASS);
        crossCircles(stage, StageBuilder::clusterPlaces(c, 140.0f), 0.0f);
        // The area is shifted 50 right of the last third, so it runs from 2/3 of the width plus 50
        // to 50 past the edge. At a width of 1136 it starts near 807, which puts the pink ball at
        // 852 inside it.
        stage.noDrawArea(Size(w / 3.0f, h), Vec2(w * 5.0f / 6.0f + 50.0f, c.y));
        stage.balls(Vec2(w / 4.0f, c.y), Vec2(w * 3.0f / 4.0f, c.y));
        break;
    case 3:
        stage.boxes(ledge, {Vec2(284.0f, 256.0f), Vec2(852.0f, 60.0f)});
        // The foot at 285 starts 9 above the ledge, whose top is at 256 + 20 = 276. The ball at
        // 608 is inside the cup, between the fork at 525 and the rim at 625.
        holder(stage, 850.0f / 3.0f, 625.0f, 285.0f, 40.0f);
        stage.balls(Vec2(850.0f / 3.0f, 608.0f), Vec2(852.0f, 100.0f));
        break;
    case 4:
        stage.boxes(ledge, {Vec2(284.0f, 256.0f), Vec2(852.0f, 60.0f)});
        holder(stage, 852.0f, 426.0f, 86.0f, 40.0f);
        stage.balls(Vec2(850.0f / 3.0f, 296.0f), Vec2(852.0f, 401.0f));
        break;
    case 5:
        // The ledges fall by 64 from left to right and the holders fall with them, so each foot
        // starts 8 above its ledge: 284 over 276, 220 over 212 and 156 over 148. Moving a ledge
        // means moving its holder and any ball in it.
        stage.boxes(ledge, {Vec2(284.0f, 256.0f), Vec2(568.0f, 192.0f), Vec2(852.0f, 128.0f)});
        holder(stage, 852.0f, 436.0f, 156.0f, 30.0f);
        holder(stage, 568.0f, 500.0f, 220.0f, 30.0f);
        holder(stage, 284.0f, 564.0f, 284.0f, 30.0f);
        stage.balls(Vec2(284.0f, 569.6f), Vec2(852.0f, 436.0f));
        break;
    case 6:
        stage.box(Size(60.0f, 300.0f), Vec2(c.x, 150.0f));
        // Repeating the first point closes the frame. It starts 10 above the pillar and is centred
        // on 568, and the balls lie 32 in from its side lines and 32 above its lower line, so the
        // load is even on both sides.
        stage.greyLine({Vec2(268.0f, 310.0f), Vec2(268.0f, 420.0f), Vec2(868.0f, 420.0f), Vec2(868.0f, 310.0f),
                        Vec2(268.0f, 310.0f)},
                       PrimitiveFactory::SQUARE);
        stage.balls(Vec2(300.0f, 342.0f), Vec2(836.0f, 342.0f));
        break;
    case 7:
        stage.boxes(Size(120.0f, 150.0f), {Vec2(268.0f, 75.0f), Vec2(868.0f, 75.0f)});
        // A closed roof shape resting over the two pillars: its lower line rises from 162.5 at the
        // sides to 380 in the middle, and its feet start 12.5 above the pillar tops at 150.
        stage.greyLine({Vec2(868.0f, 162.5f), Vec2(568.0f, 380.0f), Vec2(268.0f, 162.5f), Vec2(268.0f, 262.5f),
                        Vec2(568.0f, 482.5f), Vec2(868.0f, 262.5f), Vec2(868.0f, 162.5f)},
                       PrimitiveFactory::ROUND);
        stage.balls(Vec2(297.5f, 222.0f), Vec2(838.5f, 227.0f));
        break;
    case 8:
        stage.boxes(Size(60.0f, 300.0f), {Vec2(268.0f, 150.0f), Vec2(868.0f, 150.0f)});
        // The lower line turns up to 347.5 at the middle and comes back the same way, which adds a
        // divider 40 high between the balls without breaking the outline.
        stage.greyLine({Vec2(268.0f, 307.5f), Vec2(268.0f, 407.5f), Vec2(868.0f, 407.5f), Vec2(868.0f, 307.5f),
                        Vec2(568.0f, 307.5f), Vec2(568.0f, 347.5f), Vec2(568.0f, 307.5f), Vec2(268.0f, 307.5f)},
                       PrimitiveFactory::SQUARE);
        stage.balls(Vec2(297.5f, 337.0f), Vec2(838.5f, 337.0f));
        break;
    case 9:
        stage.stepsAndBlock();
        stage.balls(Vec2(w / 6.0f, 80.0f), onBlock);
        break;
    case 10:
        stage.stepsAndBlock();
        // One heavy circle at the top place. The last stage starts its row of four at this same
        // point.
        movableCircle(stage, HEAVY_DIAMETER, firstHeavy, HEAVY_MASS);
        stage.balls(Vec2(w / 6.0f, 120.0f), onBlock);
        break;
    default:
        stage.stepsAndBlock();
        for (int k = 0; k < 4; ++k) {
            movableCircle(stage, HEAVY_DIAMETER, firstHeavy + stepDown * static_cast<float>(k), HEAVY_MASS);
        }
        stage.balls(Vec2(w / 6.0f, 80.0f), onBlock);
        break;
    }
}

} // namespace

int Area31::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area31::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area31::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
