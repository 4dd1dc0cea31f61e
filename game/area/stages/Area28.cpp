/*
 * Builds the stages of one story area from conveyor belts, set as platforms or as the floor, with
 * no-draw areas limiting where the player can help. The builder calls for a level by area id and
 * index, and buildStage answers with belts, boxes, grey outlines and the two balls. Stages with
 * several belts list them as BeltPlan rows which belts hands on in order, while the last three lay
 * one belt along the whole bottom through floorBelt. Belt positions are centres, and the balls
 * over them are usually set 50 higher.
 */
#include "game/area/stages/Area28.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"

#include <array>
#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 27;

using Direction = BeltConveyor::DirectionType;

// One belt to place. The rows in buildStage fill it by position, so the order of the fields must
// stay as it is or the braces would give wrong values.
struct BeltPlan {
    float length;
    Direction direction;
    int speed;
    Vec2 position;
};

// Belts are created in the order of the list. An empty list adds none.
void belts(StageBuilder& stage, const std::vector<BeltPlan>& plans)
{
    for (const BeltPlan& plan : plans) {
        stage.belt(plan.length, plan.direction, plan.speed, plan.position);
    }
}

// The belt the width of the level that serves as the floor.
void floorBelt(StageBuilder& stage, int speed)
{
    // The direction is fixed to RIGHT here, so callers choose only the speed.
    stage.belt(stage.size().width, BeltConveyor::RIGHT, speed, Vec2(stage.center().x, 30.0f));
}

// Five static boxes round the pink ball's place, open at the bottom between the floor pieces,
// with a no-draw area inside.
void enclosure(StageBuilder& stage)
{
    const float x = stage.center().x;
    const float floorY = stage.size().height * 2.0f / 3.0f;
    // The roof keeps 50 from the top edge while the floor pieces follow two thirds of the height.
    // At 640 high the roof is at 590 and the floor at about 427.
    const float roofY = stage.size().height - 50.0f;
    // The sides run from the centre line of the floor pieces to that of the roof, so they overlap
    // both by half of their 40 thickness and leave no gap at the corners.
    const Size side(40.0f, roofY - floorY);
    const float sideY = (floorY + roofY) / 2.0f;
    // This piece covers x + 70 to x + 210 and the left one x - 210 to x - 60. The opening is
    // therefore 130 wide and its middle lies 5 to the right of the centre line.
    stage.box(Size(140.0f, 40.0f), Vec2(x + 140.0f, floorY));
    stage.box(side, Vec2(x + 190.0f, sideY));
    stage.box(Size(420.0f, 40.0f), Vec2(x, roofY));
    stage.box(side, Vec2(x - 190.0f, sideY));
    stage.box(Size(150.0f, 40.0f), Vec2(x - 135.0f, floorY));
    // Slightly larger than the inside of the box: 350 wide against 340 between the sides, and 6
    // taller than the space between floor and roof. The overlap keeps a drawable sliver from
    // opening along the walls.
    stage.noDrawArea(Size(2.0f * 200.0f - 50.0f, stage.size().height / 3.0f - 84.0f), Vec2(x, sideY));
}

// Picks one layout by index, with index 11 handled by the default. A new belt stage needs its
// balls placed from the same coordinates as its belts, since nothing links the two.
void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const float w = stage.size().width;
    const float h = stage.size().height;
    const float quarter = w / 4.0f;
    const float third = w / 3.0f;

    switch (index) {
    case 0:
        // The belts are set to run apart, the left one LEFT and the right one RIGHT, with the
        // balls above their centres.
        belts(stage,
              {{quarter, BeltConveyor::LEFT, 200, Vec2(w / 4.0f, h / 4.0f)},
               {quarter, BeltConveyor::RIGHT, 200, Vec2(w * 3.0f / 4.0f, h / 4.0f)}});
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        stage.balls(Vec2(w / 4.0f, h / 4.0f + 50.0f), Vec2(w * 3.0f / 4.0f, h / 4.0f + 50.0f));
        break;
    case 1:
        belts(stage,
              {{quarter, BeltConveyor::LEFT, 200, Vec2(w / 4.0f, c.y)},
               {quarter, BeltConveyor::RIGHT, 200, Vec2(w * 3.0f / 4.0f, c.y)}});
        // The gap between the belts is a quarter of the width, 284 at 1136, so closing the middle
        // 200 leaves 42 open to drawing at either side.
        stage.noDrawArea(Size(200.0f, h), c);
        stage.balls(Vec2(w / 4.0f, c.y + 50.0f), Vec2(w * 3.0f / 4.0f, c.y + 50.0f));
        break;
    case 2:
        // The outer belts are set to run towards the middle. The middle one lies 5 higher, and
        // there is an eighth of the width between neighbours.
        belts(stage,
              {{quarter, BeltConveyor::LEFT, 200, Vec2(c.x, c.y + 5.0f)},
               {quarter, BeltConveyor::RIGHT, 200, Vec2(w / 8.0f, c.y)},
               {quarter, BeltConveyor::LEFT, 200, Vec2(w * 7.0f / 8.0f, c.y)}});
        // The 50 is half the area's width, so its right side is flush with the left end of the
        // middle belt. The second area mirrors it, and both leave a narrow part of each gap open.
        stage.noDrawArea(Size(100.0f, h), Vec2(c.x - w / 8.0f - 50.0f, c.y));
        stage.noDrawArea(Size(100.0f, h), Vec2(c.x + w / 8.0f + 50.0f, c.y));
        stage.balls(Vec2(w / 8.0f, c.y + 50.0f), Vec2(w * 7.0f / 8.0f, c.y + 50.0f));
        break;
    case 3:
        belts(stage,
              {{quarter, BeltConveyor::LEFT, 200, Vec2(w / 4.0f, h / 4.0f)},
               {quarter, BeltConveyor::LEFT, 200, Vec2(w * 3.0f / 4.0f, h * 3.0f / 4.0f)}});
        stage.noDrawHalf(StageBuilder::Half::RIGHT);
        stage.balls(Vec2(w / 4.0f, h / 4.0f + 50.0f), Vec2(w * 3.0f / 4.0f, h * 3.0f / 4.0f + 50.0f));
        break;
    case 4:
        // The pink ball is on the high middle belt and the blue one on the low left belt. The
        // third belt starts with no ball above it.
        belts(stage,
              {{quarter, BeltConveyor::RIGHT, 200, Vec2(c.x, h * 2.0f / 3.0f)},
               {quarter, BeltConveyor::LEFT, 200, Vec2(w / 4.0f, h / 4.0f)},
               {quarter, BeltConveyor::LEFT, 200, Vec2(w * 3.0f / 4.0f, h / 3.0f)}});
        stage.noDrawArea(Size(quarter, h), c);
        stage.balls(Vec2(w / 4.0f, h / 4.0f + 50.0f), Vec2(c.x, h * 2.0f / 3.0f + 50.0f));
        break;
    case 5:
        // Two belts one above the other with opposite directions. The closed lower half takes in
        // the lower belt, while the upper one at two thirds of the height stays outside.
        belts(stage,
              {{third, BeltConveyor::RIGHT, 200, Vec2(c.x, h * 2.0f / 3.0f)},
               {third, BeltConveyor::LEFT, 200, Vec2(c.x, h / 3.0f)}});
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        stage.balls(Vec2(c.x, h * 2.0f / 3.0f + 50.0f), Vec2(c.x, h / 3.0f + 50.0f));
        break;
    case 6: {
        const Vec2 left(w / 6.0f, 30.0f);
        const Vec2 right(w * 5.0f / 6.0f, 30.0f);
        belts(stage, {{third, BeltConveyor::LEFT, 30, left}, {third, BeltConveyor::RIGHT, 30, right}});
        // Fills the middle third between the two belts, so the three pieces span the width. At 40
        // high with its centre at 20.5, its top is at 40.5.
        stage.box(Size(third, 40.0f), Vec2(c.x, 41.0f / 2.0f));
        // With the outer thirds closed, drawing is possible only over the middle box.
        stage.noDrawArea(Size(third, h), Vec2(left.x, c.y));
        stage.noDrawArea(Size(third, h), Vec2(right.x, c.y));
        stage.balls(left + Vec2(0.0f, 50.0f), right + Vec2(0.0f, 50.0f));
        break;
    }
    case 7:
        stage.belt(w / 2.0f, BeltConveyor::LEFT, 50, Vec2(w / 4.0f, 100.0f));
        stage.box(Size(w / 2.0f, 60.0f), Vec2(w * 3.0f / 4.0f, 61.0f / 2.0f));
        stage.noDrawArea(Size(w / 2.0f, h), Vec2(w / 4.0f, c.y));
        stage.balls(Vec2(w / 4.0f, 150.0f), Vec2(w * 5.0f / 6.0f, 80.0f));
        break;
    case 8:
        belts(stage,
              {{third, BeltConveyor::LEFT, 100, Vec2(w / 4.0f, c.y)},
               {third, BeltConveyor::RIGHT, 100, Vec2(w * 3.0f / 4.0f, c.y)}});
        // The wall is as high as the level but lowered by 100, so there is an opening 100 high
        // above it. The no-draw area is not lowered and closes that opening to drawing as well.
        stage.box(Size(100.0f, h), Vec2(c.x, c.y - 100.0f));
        stage.noDrawArea(Size(100.0f, h), c);
        stage.balls(Vec2(w / 4.0f, c.y + 100.0f), Vec2(w * 3.0f / 4.0f, c.y + 100.0f));
        break;
    case 9: {
        const Vec2 centre(c.x, 160.0f);
        // The balls sit on a diagonal about the outline's centre, blue up and to the left, pink
        // down and to the right. Both are taken from centre, so they move with the outline.
        stage.balls(centre + Vec2(-60.0f, 60.0f), centre + Vec2(60.0f, -60.0f));
        stage.greyLine(StageBuilder::zigzagBox(centre), PrimitiveFactory::SQUARE);
        floorBelt(stage, 100);
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        break;
    }
    case 10: {
        // The same two points place the outlines and the balls, which keeps each ball at the
        // middle of its own outline.
        const std::array<Vec2, 2> centres {Vec2(w / 4.0f, 165.0f), Vec2(w * 3.0f / 4.0f, 165.0f)};
        for (const Vec2& centre : centres) {
            stage.greyLine(StageBuilder::cornerListByOrientation(centre, Size(150.0f, 200.0f), 1),
                           PrimitiveFactory::SQUARE);
        }
        floorBelt(stage, 100);
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        stage.balls(centres[0], centres[1]);
        break;
    }
    default:
        // The pink ball's offset of 120 puts it over the right floor piece of the enclosure, which
        // covers 70 to 210 from the centre line, and so clear of the opening.
        stage.balls(Vec2(w / 4.0f, h / 3.0f), Vec2(c.x + 120.0f, h * 2.0f / 3.0f + 50.0f));
        enclosure(stage);
        floorBelt(stage, 200);
        break;
    }
}

} // namespace

int Area28::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area28::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area28::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
