/*
 * Lays out the stages of one area, mostly from polylines: figures that can move, fixed lines,
 * goblets, a gear and a wheel. StageBuilder::build receives buildStage as a function, and
 * buildStage adds the parts for one index to the builder it is given. The small helpers above it
 * fix colour, tips or motion so that the layouts give little more than points. Where a figure is
 * built about its own origin, it has to be placed afterwards through the returned node.
 */
#include "game/area/stages/Area24.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 23;
constexpr float DISC_MASS = 1000.0f;

using Motion = StageBuilder::Motion;

// Returns the node so that a caller can still place it, as the arch of stage index 3 does. MOVABLE
// is the default; that same stage asks for DYNAMIC.
platform::DrawNode* movableFigure(StageBuilder& stage, const std::vector<Vec2>& points,
                                  PrimitiveFactory::LineTipType tips, Motion motion = Motion::MOVABLE)
{
    return stage.greyLine(points, tips, motion);
}

platform::DrawNode* staticLine(StageBuilder& stage, const std::vector<Vec2>& points, float width)
{
    return stage.boldLine(points, PrimitiveFactory::ROUND, width, StageBuilder::STATIC_GREY);
}

// The wheel's own spokes: 200 long at 0 and 180 degrees.
std::vector<Vec2> longArms(int degrees, float radius)
{
    // Angles are compared exactly, so the wheel has to be stepped through whole degrees that
    // include 0 and 180. An empty list means no extra points at that angle. With a radius of about
    // 107 the two tips are about 307 left and right of the hub.
    if (degrees == 0 || degrees == 180) {
        return {StageBuilder::arcPoint(Vec2::ZERO, radius + 200.0f, degrees)};
    }
    return {};
}

// Default serves index 11 and any value without a case. The worked figures below take a level 1136
// by 640.
void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();

    switch (index) {
    case 0: {
        stage.gear(0, 200.0f, 40.0f, StageBuilder::STATIC_GREY, c);
        const Size bar(c.x - 245.0f, 40.0f);
        // Both bars are 323 long and pushed partly out of the level. They end at 193 and begin at
        // 893, so the gap to the gear's centre is 375 on the left but 325 on the right.
        stage.placedBox(bar, StageBuilder::LEFT_MIDDLE, Vec2(-130.0f, c.y));
        stage.placedBox(bar, StageBuilder::RIGHT_MIDDLE, Vec2(s.width + 80.0f, c.y));
        stage.balls(Vec2(s.width / 8.0f, c.y + 40.0f), Vec2(s.width * 7.0f / 8.0f, c.y + 40.0f));
        break;
    }
    case 1:
        for (float x : {s.width / 4.0f, s.width * 3.0f / 4.0f}) {
            movableFigure(stage, StageBuilder::branchedPost(x), PrimitiveFactory::SQUARE);
        }
        for (float x : {s.width / 4.0f, s.width * 3.0f / 4.0f}) {
            stage.placedBox(Size(200.0f, 40.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(x, 0.0f));
        }
        stage.balls(Vec2(s.width / 4.0f - 50.0f, c.y - 50.0f), Vec2(s.width * 3.0f / 4.0f - 50.0f, c.y + 65.0f));
        break;
    case 2: {
        stage.floor();
        std::vector<Vec2> spiral;
        // One line winds inwards from the bottom left. The sixth point runs to -100, past the
        // start at -90, so the outer ring closes with an overlap of 10. That leaves a single
        // passage about 60 wide: the first ball starts at its closed outer end and the second in
        // the innermost chamber.
        for (const Vec2& offset :
             {Vec2(-90, -130), Vec2(-160, -130), Vec2(-160, 130), Vec2(160, 130), Vec2(160, -130), Vec2(-100, -130),
              Vec2(-100, 60), Vec2(100, 60), Vec2(100, -60), Vec2(-40, -60), Vec2(-40, 0), Vec2(30, 0)}) {
            spiral.push_back(c + offset);
        }
        movableFigure(stage, spiral, PrimitiveFactory::SQUARE);
        stage.balls(c + Vec2(-130.0f, -90.0f), c + Vec2(-10.0f, -30.0f));
        break;
    }
    case 3: {
        stage.floor();
        const float archX = s.width * 2.0f / 3.0f - 10.0f;
        // The semicircle's points are not given the stage position, so at() moves the finished
        // node over the first ball, which shares archX.
        StageBuilder::with(
            movableFigure(stage, StageBuilder::semicircle(s.width / 3.0f), PrimitiveFactory::ROUND, Motion::DYNAMIC))
            .at(Vec2(archX, c.y - 10.0f));
        stage.balls(Vec2(archX, 80.0f), Vec2(100.0f, 80.0f));
        break;
    }
    case 4: {
        const Vec2 n(c.x, s.height / 3.0f);
        // A fixed roof with its peak 200 above the block's top and slopes of 45 degrees. The balls
        // start 150 out on either side, where the roof is only 50 up, so each is 100 above its own
        // slope.
        staticLine(stage, {n - Vec2(200.0f, 0.0f), n + Vec2(0.0f, 200.0f), n + Vec2(200.0f, 0.0f)}, 20.0f);
        stage.placedBox(Size(200.0f, s.height / 3.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(c.x, 0.0f));
        stage.balls(n + Vec2(-150.0f, 150.0f), n + Vec2(150.0f, 150.0f));
        break;
    }
    case 5: {
        const Vec2 q(s.width * 2.0f / 3.0f - 100.0f, 65.0f);
        const float third = 200.0f / 3.0f;
        // An upside-down U with hollow legs. The line goes round the outside, closes the foot of
        // the right leg and returns along the inside, but is not joined back to q. The left leg
        // thus stays open below, while the second ball sits in the closed right leg, between 133
        // and 200 from q.
        movableFigure(stage,
                      {q, q + Vec2(0.0f, 200.0f), q + Vec2(200.0f, 200.0f), q + Vec2(200.0f, 0.0f),
                       q + Vec2(2.0f * third, 0.0f), q + Vec2(2.0f * third, 2.0f * third),
                       q + Vec2(third, 2.0f * third), q + Vec2(third, 0.0f)},
                      PrimitiveFactory::SQUARE);
        stage.balls(Vec2(s.width / 3.0f, q.y + 40.0f), Vec2(q.x + 170.0f, q.y + 30.0f));
        stage.floor();
        break;
    }
    case 6: {
        stage.floor();
        const Vec2 z(s.width * 2.0f / 3.0f, s.height * 2.0f / 3.0f);
        stage.filledGoblet(z, 200.0f, 100.0f, false, DISC_MASS);
        stage.balls(Vec2(s.width / 6.0f, c.y), StageBuilder::gobletBallPlace(z));
        break;
    }
    case 7: {
        constexpr float STEM = 180.0f;
        const float length = s.width / 3.0f + 100.0f;
        BeltConveyor* belt = stage.belt(length, BeltConveyor::LEFT, 400, Vec2(s.width - length / 2.0f, c.y));
        stage.placedBox(Size(s.width / 3.0f, 50.0f), StageBuilder::BOTTOM_LEFT, Vec2::ZERO);
        // The goblet takes its x from the belt, so without a belt the stage ends here with no
        // goblet and no balls.
        if (belt == nullptr) {
            break;
        }
        // STEM is used for the height and again for the goblet itself, so a longer stem also lifts
        // the goblet by the same amount.
        const Vec2 z(belt->getPositionX(), c.y + 75.0f + STEM + 50.0f);
        stage.filledGoblet(z, STEM, 100.0f, true, DISC_MASS);
        stage.balls(StageBuilder::gobletBallPlace(z), Vec2(100.0f, 80.0f));
        break;
    }
    case 8: {
        const float radius = s.height / 6.0f;
        const auto arms = [radius](int degrees) { return longArms(degrees, radius); };
        stage.wheelOnAxle(StageBuilder::spokedWheel(radius, arms), Vec2(c.x, s.height * 2.0f / 3.0f));
        stage.balls(Vec2(c.x - 150.0f, s.height - 80.0f), Vec2(c.x + 150.0f, s.height - 80.0f));
        break;
    }
    case 9: {
        const float a = s.width / 6.0f;
        stage.lowRotatingFloor();
        // Sized to the inside of the hood built below: about 359 wide, equal to the space between
        // the uprights, and from about 455 to 573, between the tops of the side pieces and the
        // underside of the roof.
        stage.noDrawArea(Size(2.0f * a - 20.0f, s.height / 3.0f - 95.0f),
                         Vec2(c.x, (s.height - 50.0f + s.height * 2.0f / 3.0f) / 2.0f + 6.0f));
        const Size side(a - 80.0f, 30.0f);
        const Size upright(30.0f, 150.0f);
        stage.box(side, Vec2(c.x - 80.0f - a / 2.0f + 20.0f, s.height - 200.0f));
        stage.box(upright, Vec2(c.x - a - 5.0f, s.height - 125.0f));
        stage.box(Size(2.0f * a + 40.0f, 30.0f), Vec2(c.x, s.height - 50.0f));
        stage.box(upright, Vec2(c.x + a + 5.0f, s.height - 125.0f));
        stage.box(side, Vec2(c.x + 80.0f + a / 2.0f - 20.0f, s.height - 200.0f));
        stage.balls(Vec2(80.0f, s.height / 3.0f + 30.0f), Vec2(c.x + 140.0f, s.height - 150.0f));
        break;
    }
    case 10: {
        const Vec2 left(s.width * 3.0f / 8.0f - 100.0f, 120.0f);
        const Vec2 right(s.width * 5.0f / 8.0f, 40.0f);
        stage.box(Size(200.0f, 20.0f), left);
        stage.box(Size(200.0f, 20.0f), right);
        // The line rises from the middle of one slab to a peak 100 below the top and comes down on
        // the other. Each ball starts 40 outside its slab's middle, so the line stands between
        // them.
        staticLine(stage, {left, Vec2(c.x, s.height - 100.0f), right}, 10.0f);
        stage.balls(Vec2(s.width * 3.0f / 8.0f - 140.0f, 160.0f), Vec2(s.width * 5.0f / 8.0f + 40.0f, 80.0f));
        break;
    }
    default: {
        stage.floor();
        const Vec2 pit(c.x, c.y - 40.0f);
        constexpr float SPAN = 220.0f;
        constexpr float HALF_SPAN = SPAN / 2.0f;
        const float rim = pit.y + SPAN;
        const Vec2 topLeft(pit.x - HALF_SPAN, rim);
        const Vec2 upperLeft(pit.x - SPAN, pit.y + HALF_SPAN);
        const Vec2 lowerLeft(pit.x - SPAN, pit.y - HALF_SPAN);
        const Vec2 bottomLeft(pit.x - HALF_SPAN, pit.y - SPAN);
        const Vec2 bottomRight(pit.x + HALF_SPAN, pit.y - SPAN);
        const Vec2 lowerRight(pit.x + SPAN, pit.y - HALF_SPAN);
        const Vec2 upperRight(pit.x + SPAN, pit.y + HALF_SPAN);
        const Vec2 topRight(pit.x + HALF_SPAN, rim);
        const float w = s.width;
        staticLine(stage,
                   {Vec2::ZERO, Vec2(0.0f, rim), topLeft, upperLeft, lowerLeft, bottomLeft, bottomRight, lowerRight,
                    upperRight, topRight, Vec2(w, rim), Vec2(w, 0.0f), Vec2::ZERO},
                   10.0f);
        // Each flank wraps round the pit, so it is cut into three bands, every one a convex
        // four-sided piece with its corners listed clockwise. The pit is an octagon without its
        // top edge, which leaves a mouth 220 wide, and its bottom is at y 60.
        for (const std::vector<Vec2>& piece :
             {std::vector<Vec2> {Vec2(0.0f, rim), topLeft, upperLeft, Vec2(0.0f, upperLeft.y)},
              {Vec2(0.0f, upperLeft.y), upperLeft, lowerLeft, Vec2(0.0f, lowerLeft.y)},
              {Vec2(0.0f, lowerLeft.y), lowerLeft, bottomLeft, Vec2(0.0f, bottomLeft.y)},
              {upperRight, Vec2(w, upperRight.y), Vec2(w, lowerRight.y), lowerRight},
              {lowerRight, Vec2(w, lowerRight.y), Vec2(w, bottomRight.y), bottomRight},
              {topRight, Vec2(w, rim), Vec2(w, upperRight.y), upperRight}}) {
            stage.polygon(piece, StageBuilder::STATIC_GREY);
        }
        stage.noDrawArea(Size(w, s.height - rim), Vec2(c.x, rim + (s.height - rim) / 2.0f));
        stage.balls(Vec2(w - 200.0f, s.height - 110.0f), Vec2(pit.x, pit.y - SPAN + 50.0f));
        break;
    }
    }
}

} // namespace

int Area24::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area24::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area24::setObject(platform::Node* node, const Vec2& position)
{
    // Takes OBJECT_GREY here, unlike the same method of areas 22, 23 and 25, which use
    // STATIC_BYTES.
    return StageBuilder::setObject(node, position, StageBuilder::OBJECT_GREY);
}
