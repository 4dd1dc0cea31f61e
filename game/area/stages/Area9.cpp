/*
 * Builds one of the twelve stages of an area, many of them made of belts, ramps and zones closed
 * to drawing. getLevelinArea gives StageBuilder::build the index and buildStage, which fills the
 * builder for that index through a switch. Most coordinates are fractions of the stage's size, and
 * the helpers cover layouts that two cases share. No state is kept between calls.
 */
#include "game/area/stages/Area9.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/Sprite.h"

#include <array>

using platform::Size;
using platform::Vec2;

namespace {

// Counted from zero, so 8 × 12 = 96 stages come before and index 0 is global stage 97.
constexpr int AREA_ID = 8;

// One entry of a belt table.
struct BeltLine {
    float length;
    BeltConveyor::DirectionType direction;
    int speed;
    Vec2 position;
};

// Two belts at mid-height either side of the centre, both carrying towards it.
void beltPair(StageBuilder& stage, float length, float offset, const std::array<int, 2>& speeds)
{
    const Vec2 c = stage.center();
    stage.belt(length, BeltConveyor::RIGHT, speeds[0], Vec2(c.x - offset, c.y));
    stage.belt(length, BeltConveyor::LEFT, speeds[1], Vec2(c.x + offset, c.y));
}

// The ramp over the whole width, from 60 at the left edge up to mid-height at the right.
void ramp(StageBuilder& stage)
{
    const Size s = stage.size();
    stage.polygon({Vec2(0.0f, 0.0f), Vec2(0.0f, 60.0f), Vec2(s.width, stage.center().y), Vec2(s.width, 0.0f)},
                  StageBuilder::STATIC_GREY);
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float third = s.width / 3.0f;
    const float sixth = s.width / 6.0f;

    switch (index) {
    case 0: {
        stage.balls(Vec2(sixth + 100.0f, s.height - 150.0f), Vec2(s.width * 5.0f / 6.0f - 100.0f, s.height - 150.0f));
        // The stage is split into nine cells, and the four that touch the middle cell along an
        // edge are closed to drawing; the corners and the middle stay open. The outer slabs have
        // their tops at exactly one third of the height, the lower edge of the closed side cells.
        const Size cell(third, s.height / 3.0f);
        stage.noDrawArea(cell, Vec2(c.x, s.height * 5.0f / 6.0f));
        stage.noDrawArea(cell, Vec2(c.x, s.height / 6.0f));
        stage.noDrawArea(cell, Vec2(sixth, c.y));
        stage.noDrawArea(cell, Vec2(s.width * 5.0f / 6.0f, c.y));
        const float slabY = s.height / 3.0f - 20.0f;
        stage.box(Size(third, 40.0f), Vec2(sixth, slabY));
        stage.box(Size(third - 200.0f, 40.0f), Vec2(c.x, 20.0f));
        stage.box(Size(third, 40.0f), Vec2(s.width * 5.0f / 6.0f, slabY));
        break;
    }
    case 1: {
        stage.wall(GameObjectFactory::LEFT);
        stage.wall(GameObjectFactory::RIGHT);
        // The left slab runs from 100 outside the stage to c.x / 2, where the ledge begins; the
        // right slab ends flush with the stage's right edge.
        const Size slab(c.x / 2.0f + 100.0f, 60.0f);
        stage.box(slab, Vec2(c.x / 4.0f - 50.0f, 30.0f));
        const Vec2 ledge(c.x / 2.0f + c.x / 8.0f, c.y);
        stage.box(Size(c.x / 4.0f, 40.0f), ledge);
        stage.box(slab, Vec2(s.width - c.x / 4.0f - 50.0f, 30.0f));
        stage.balls(Vec2(ledge.x, c.y + 40.0f), Vec2(919.0f, stage.ballOnFloor()));
        stage.noDrawArea(Size(c.x, s.width), c);
        break;
    }
    case 2: {
        const float ledgeY = s.height / 3.0f;
        stage.balls(Vec2(c.x - 300.0f, ledgeY + 40.0f), Vec2(c.x + 300.0f, ledgeY + 40.0f));
        // Anchoring each box by its inner end fixes the gap at 300 whatever the box length. The
        // closed strip is 200 wide, so 50 stays open to drawing beside each box.
        stage.placedBox(Size(300.0f, 40.0f), StageBuilder::RIGHT_MIDDLE, Vec2(c.x - 150.0f, ledgeY));
        stage.placedBox(Size(300.0f, 40.0f), StageBuilder::LEFT_MIDDLE, Vec2(c.x + 150.0f, ledgeY));
        stage.noDrawArea(Size(200.0f, s.height), c);
        break;
    }
    case 3: {
        // The offset follows from the length: (c.x - 100) / 2 + 50 + 50 leaves 100 from the centre
        // to each belt and brings the outer ends to the stage edges. The boxes below share length
        // and offset, so change them together.
        const float offset = c.x / 2.0f + 50.0f;
        beltPair(stage, c.x - 100.0f, offset, {1000, 200});
        stage.boxes(Size(c.x - 100.0f, 200.0f), {Vec2(c.x - offset, 100.0f), Vec2(c.x + offset, 100.0f)});
        stage.noDrawHalf(StageBuilder::Half::RIGHT);
        stage.balls(Vec2(100.0f, c.y + 100.0f), Vec2(s.width - 100.0f, c.y + 100.0f));
        break;
    }
    case 4: {
        stage.balls(Vec2(s.width * 0.15f, s.height * 0.5f + 55.0f), Vec2(s.width * 0.85f, s.height * 0.5f + 55.0f));
        beltPair(stage, c.x - 150.0f, c.x / 2.0f + 100.0f, {650, 1200});
        // Three boxes leave two equal openings of a quarter of the height. At 640 the boxes are
        // 128 high around 32, 320 and 608, so the openings run from 96 to 256 and from 384 to 544.
        stage.boxes(Size(100.0f, s.height / 5.0f),
                    {Vec2(c.x, c.y / 10.0f), Vec2(c.x, c.y), Vec2(c.x, s.height - c.y / 10.0f)});
        break;
    }
    case 5: {
        stage.balls(Vec2(400.0f, c.y + 150.0f), Vec2(200.0f, c.y / 2.0f));
        // The belts are staggered to hand a ball down. With the centre at x 568 the upper one ends
        // at 868, above the middle one, which spans 718 to 1018 and runs back to the left.
        const std::array<BeltLine, 3> belts {{
            {600.0f, BeltConveyor::RIGHT, 100, Vec2(c.x - 160.0f, 40.0f)},
            {300.0f, BeltConveyor::LEFT, 200, c + Vec2(300.0f, -100.0f)},
            {600.0f, BeltConveyor::RIGHT, 100, c + Vec2(0.0f, 100.0f)},
        }};
        for (const BeltLine& line : belts) {
            stage.belt(line.length, line.direction, line.speed, line.position);
        }
        break;
    }
    case 6: {
        // Despite its name this is an x coordinate, the middle of the plateau that carries the
        // pink ball. The blue ball starts halfway up the slope, at a height of 213 over a surface
        // at 190 when the stage is 640 high.
        const float top = s.width * 2.0f / 3.0f;
        stage.balls(Vec2(c.x - 100.0f, s.height / 3.0f), Vec2(top, c.y + 20.0f));
        stage.polygon({Vec2(third - 100.0f, 0.0f), Vec2(third - 100.0f, 60.0f), Vec2(top - 100.0f, c.y),
                       Vec2(top + 100.0f, c.y), Vec2(top + 100.0f, 0.0f)},
                      StageBuilder::STATIC_GREY);
        break;
    }
    case 7:
    case 8:
        stage.balls(Vec2(s.width / 4.0f, s.height * 3.0f / 4.0f), Vec2(s.width * 3.0f / 4.0f, s.height / 2.0f - 40.0f));
        ramp(stage);
        // The extra line passes below the blue ball, so the ball meets it before the ramp: at a
        // quarter of the width it is at 380, the ball at 480 and the ramp at 125 on a stage 640
        // high.
        if (index == 8) {
            stage.boldLine({Vec2(0.0f, c.y), Vec2(c.x, s.height * 3.0f / 4.0f - 40.0f)}, PrimitiveFactory::ROUND, 20.0f,
                           StageBuilder::STATIC_GREY);
        }
        break;
    case 9:
        stage.balls(Vec2(c.x / 2.0f - 100.0f, c.y + 22.0f), Vec2(s.width - 60.0f, 120.0f));
        stage.polygon({Vec2(0.0f, 0.0f), Vec2(0.0f, c.y), Vec2(c.x - 200.0f, c.y), Vec2(c.x + 300.0f, 50.0f),
                       Vec2(c.x + 300.0f, 0.0f)},
                      StageBuilder::STATIC_GREY);
        stage.box(Size(100.0f, 100.0f), Vec2(s.width - 40.0f, 50.0f));
        break;
    case 10:
        stage.balls(Vec2(s.width * 5.0f / 6.0f, s.height - 80.0f), Vec2(s.width - 100.0f, stage.ballOnFloor()));
        stage.floor();
        stage.box(Size(s.width * 2.0f / 3.0f, 40.0f), Vec2(third + third, c.y));
        // The wall's top is c.y - 50 + 70, level with the ledge's top at c.y + 20, so the two form
        // one corner over the pink ball's side.
        stage.box(Size(40.0f, 140.0f), Vec2(third, c.y - 50.0f));
        stage.box(Size(40.0f, 100.0f), Vec2(c.x, 110.0f));
        break;
    default:
        // Only the right half gets ground. Its top is at 60, and the pink ball's centre is 22
        // above it.
        stage.box(Size(c.x, 60.0f), Vec2(c.x + c.x / 2.0f, 30.0f));
        stage.balls(Vec2(c.x - 250.0f, c.y), Vec2(c.x + 250.0f, 82.0f));
        break;
    }
}

} // namespace

int Area9::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area9::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}
