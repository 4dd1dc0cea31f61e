/*
 * Lays out the twelve stages of one story area and hands them out by index. A request goes to the
 * shared builder together with the area id and a layout callback, and the callback places boxes,
 * no-draw areas and the two balls for that index. Shapes that several stages share live in small
 * helpers which add to the same builder, so a case is a helper call plus its own balls and extras.
 * Nothing is kept here between calls. The worked numbers below take a level 1136 wide and 640
 * high.
 */
#include "game/area/stages/Area35.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"

#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

// Counted from zero, so one less than the number in the class name. With twelve stages to an area,
// the first global stage is 34 * 12 + 1 = 409.
constexpr int AREA_ID = 34;

// The closed room about (568, 2H/3), its floor open from x 508 to 638, its inside a no-draw
// area: the right floor piece, the right side, the roof, the left side, the left floor piece.
// The floor pieces lie at the lower end of the sides, the roof at their upper end.
void room(StageBuilder& stage)
{
    const float x = stage.center().x;
    const float y = stage.size().height * 2.0f / 3.0f;
    // Height of the sides. At a level height of 640, y is 426.7 and inner 163.3, which puts the
    // floor pieces at 345 and the roof at 508.3.
    const float inner = stage.size().height - 50.0f - y;
    const float floorY = y - inner / 2.0f;
    // The floor pieces have fixed x positions while the sides and roof follow the centre, so they
    // meet only when the centre is at 568: 708 + 70 and 568 + 190 + 20 both give 778. Changing one
    // set means changing the other.
    stage.box(Size(140.0f, 40.0f), Vec2(708.0f, floorY));
    stage.box(Size(40.0f, inner), Vec2(x + 190.0f, y));
    stage.box(Size(420.0f, 40.0f), Vec2(x, y + inner / 2.0f));
    stage.box(Size(40.0f, inner), Vec2(x - 190.0f, y));
    stage.box(Size(150.0f, 40.0f), Vec2(433.0f, floorY));
    stage.noDrawArea(Size(400.0f, inner), Vec2(x, y));
}

// Full-height no-draw areas over the outer thirds.
void outerThirds(StageBuilder& stage)
{
    const Size s = stage.size();
    // Centres at a sixth and five sixths of the width, each area a third wide, leave exactly the
    // middle third free for drawing.
    for (float x : {s.width / 6.0f, s.width * 5.0f / 6.0f}) {
        stage.noDrawArea(Size(s.width / 3.0f, s.height), Vec2(x, stage.center().y));
    }
}

// The triangle standing on the floor across the middle third.
void triangle(StageBuilder& stage)
{
    // The base is fixed at y 60 and no floor is added here, so the calling stage has to add it.
    const float third = stage.size().width / 3.0f;
    stage.polygon({Vec2(third, 60.0f), Vec2(stage.center().x, 260.0f), Vec2(2.0f * third, 60.0f)},
                  StageBuilder::STATIC_GREY);
}

// Fills the builder for one index. An index without a case adds nothing, so the cases must cover
// the whole range that getNumberOfStages promises.
void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float third = s.width / 3.0f;
    const float sixth = s.width / 6.0f;

    switch (index) {
    case 0:
        stage.weight(60.0f, Vec2(c.x, 120.0f), 1000.0f, StageBuilder::MOVABLE_BYTES);
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        stage.floor();
        stage.balls(Vec2(third, 80.0f), Vec2(2.0f * third, 80.0f));
        break;
    case 1: {
        const Vec2 centre(c.x, s.height / 3.0f);
        stage.greyLine(StageBuilder::zigzagBox(centre), PrimitiveFactory::SQUARE);
        stage.alternatingBoxRow(150.0f);
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        // Opposite offsets from the zigzag's own centre, so the balls move with it if the level
        // height changes.
        stage.balls(centre + Vec2(-60.0f, 60.0f), centre + Vec2(60.0f, -60.0f));
        break;
    }
    case 2:
        stage.alternatingBoxRow(150.0f);
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        // Over the outer boxes, 40 above their reported height.
        stage.balls(Vec2(75.0f, 61.0f + 40.0f), Vec2(s.width - 75.0f, 61.0f + 40.0f));
        break;
    case 3:
        room(stage);
        stage.balls(Vec2(268.0f, 540.0f), Vec2(688.0f, s.height * 2.0f / 3.0f));
        break;
    case 4:
        room(stage);
        StageBuilder::with(stage.circleOfDiameter(80.0f, Vec2(c.x, s.height / 3.0f - 50.0f), StageBuilder::STATIC_GREY))
            .tint(StageBuilder::MOVABLE_BYTES);
        stage.balls(Vec2(268.0f, s.height / 3.0f), Vec2(688.0f, s.height * 2.0f / 3.0f));
        break;
    case 5:
        room(stage);
        // Both balls start inside the room, one over each floor piece, with the opening from 508
        // to 638 between them.
        stage.balls(Vec2(448.0f, s.height * 2.0f / 3.0f), Vec2(688.0f, s.height * 2.0f / 3.0f));
        break;
    case 6:
        stage.floor();
        stage.wall(GameObjectFactory::LEFT);
        stage.wall(GameObjectFactory::RIGHT);
        triangle(stage);
        outerThirds(stage);
        stage.balls(Vec2(sixth, 82.0f), Vec2(5.0f * sixth, 82.0f));
        break;
    case 7:
        // The layout of stage 6 without its side walls.
        stage.floor();
        triangle(stage);
        outerThirds(stage);
        stage.balls(Vec2(sixth, 82.0f), Vec2(5.0f * sixth, 82.0f));
        break;
    case 8: {
        // The outer quarters, each a quarter of the width wide.
        const float quarter = s.width / 4.0f;
        // Half a quarter is the middle of the left platform, and the right one mirrors it. At 1136
        // wide the centres are 142 and 994, and the base below spans 284 to 852, so there is no
        // ground under either platform.
        const float left = quarter / 2.0f;
        const float right = s.width - left;
        stage.box(Size(quarter, 40.0f), Vec2(left, 340.0f));
        stage.box(Size(c.x, 60.0f), Vec2(c.x, 30.0f));
        stage.box(Size(quarter, 40.0f), Vec2(right, 340.0f));
        for (float x : {left, right}) {
            stage.noDrawArea(Size(quarter, s.height), Vec2(x, c.y));
        }
        stage.wall(GameObjectFactory::LEFT);
        stage.wall(GameObjectFactory::RIGHT);
        stage.balls(Vec2(left, 382.0f), Vec2(right, 382.0f));
        break;
    }
    case 9:
        // The two floor pieces leave the middle third without ground, and the raised slab at 340
        // spans that gap.
        stage.box(Size(third, 60.0f), Vec2(sixth, 30.0f));
        stage.box(Size(third, 40.0f), Vec2(c.x, 340.0f));
        stage.box(Size(third, 60.0f), Vec2(5.0f * sixth, 30.0f));
        outerThirds(stage);
        stage.wall(GameObjectFactory::LEFT);
        stage.wall(GameObjectFactory::RIGHT);
        stage.balls(Vec2(sixth, 84.0f), Vec2(5.0f * sixth, 84.0f));
        break;
    case 10:
        // Three steps rising to the right, with top edges at 60, 200 and 340. Each ball starts 22
        // above its step: 60 + 22 = 82 and 340 + 22 = 362.
        stage.box(Size(third, 60.0f), Vec2(sixth, 30.0f));
        stage.box(Size(third, 40.0f), Vec2(c.x, 180.0f));
        stage.box(Size(third, 40.0f), Vec2(5.0f * sixth, 320.0f));
        outerThirds(stage);
        stage.balls(Vec2(sixth, 82.0f), Vec2(5.0f * sixth, 362.0f));
        break;
    case 11:
        stage.box(Size(third, 60.0f), Vec2(sixth, 30.0f));
        stage.box(Size(third, 40.0f), Vec2(5.0f * sixth, 400.0f));
        // The circle is the one solid thing in the middle third, which has no floor, and it hangs
        // between a left ledge topped at 60 and a right one topped at 420.
        stage.circleOfDiameter(80.0f, Vec2(c.x, 220.0f), StageBuilder::STATIC_GREY);
        outerThirds(stage);
        stage.balls(Vec2(sixth, 82.0f), Vec2(5.0f * sixth, 442.0f));
        break;
    default:
        break;
    }
}

} // namespace

// Has to match the cases 0 to 11 in buildStage, or a caller could ask for a stage with an empty
// layout.
int Area35::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area35::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area35::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
