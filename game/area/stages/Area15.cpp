/*
 * Builds twelve puzzles around levers, lasers, belts and clusters, one per switch case, and hands
 * the switch to StageBuilder::build as a callback. Some pieces depend on others: a laser must
 * exist before its switch is made, and where a reported size feeds a later position, the piece it
 * is read from has to be created first. Paired arrays of sizes and positions are matched by index,
 * so their entries must stay in the same order.
 */
#include "game/area/stages/Area15.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "game/system/object/Laser.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <array>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 14;
constexpr float PEG_LENGTH = 100.0f;
constexpr float HEAVY_RADIUS = 60.0f;
constexpr float HEAVY_MASS = 50000.0f;

// A lever lying level from one end to the other, its right end raised.
void lever(StageBuilder& stage, const Vec2& left, const Vec2& right, float raise)
{
    // Three points make an L: the long arm, then a short upright at the right end that works as a
    // lip for whatever rests there.
    stage.greyLine({left, right, Vec2(right.x, right.y + raise)}, PrimitiveFactory::SQUARE);
}

// The heavy ball that starts above the top edge over the lever's left end.
void heavyBall(StageBuilder& stage, const Vec2& position)
{
    // With a radius of 60, a centre 20 above the top edge leaves the lowest 40 of the ball already
    // inside the stage.
    stage.weight(HEAVY_RADIUS, position, HEAVY_MASS, StageBuilder::MOVABLE_BYTES);
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float third = s.width / 3.0f;
    const auto square = PrimitiveFactory::SQUARE;

    switch (index) {
    case 0: {
        stage.balls(Vec2(160.0f, c.y + 150.0f), Vec2(s.width - 160.0f, c.y + 150.0f));
        const auto peg = [&stage, square](const Vec2& top) {
            stage.boldLine({top, Vec2(top.x, top.y - PEG_LENGTH)}, square, 20.0f, StageBuilder::STATIC_GREY);
        };
        for (int cell = 0; cell < 12; ++cell) {
            // Drops the four corners of a grid of four columns and three rows, which leaves eight
            // pegs.
            if (cell == 0 || cell == 3 || cell == 8 || cell == 11) {
                continue;
            }
            // The remainder gives the column and the whole-number division gives the row, so the
            // division must happen before the cast to float. Cell 5 is column 1, row 1, and its
            // top lands at c.x - 135, c.y + 50.
            peg(Vec2(c.x - 405.0f + 270.0f * static_cast<float>(cell % 4),
                     c.y + 270.0f - 220.0f * static_cast<float>(cell / 4)));
        }
        for (int cell = 0; cell < 6; ++cell) {
            // This second grid fills the gaps of the first: its columns at -270, 0 and 270 lie
            // midway between -405, -135, 135 and 405. Its tops at c.y + 170 and c.y - 50 are where
            // the 100 long pegs of the first grid's upper two rows end.
            peg(Vec2(c.x - 270.0f + 270.0f * static_cast<float>(cell % 3),
                     c.y + 170.0f - 220.0f * static_cast<float>(cell / 3)));
        }
        break;
    }
    case 1: {
        const Vec2 p(s.width * 3.0f / 4.0f, 80.0f);
        stage.polygon({p + Vec2(-20.0f, -20.0f), p + Vec2(0.0f, 20.0f), p + Vec2(20.0f, -20.0f)},
                      StageBuilder::STATIC_GREY);
        // The triangle's tip is at p.y + 20, so the lever starts 20 above it. The heavy ball comes
        // down 20 inside the left end, and the second ball waits 20 inside the lip on the right.
        lever(stage, Vec2(p.x - 200.0f, p.y + 40.0f), Vec2(p.x + 200.0f, p.y + 40.0f), 40.0f);
        heavyBall(stage, Vec2(p.x - 180.0f, s.height + 20.0f));
        stage.noDrawArea(Size(c.x, s.height), Vec2(p.x, c.y));
        stage.floor();
        stage.balls(Vec2(200.0f, stage.ballOnFloor()), p + Vec2(180.0f, 100.0f));
        break;
    }
    case 2: {
        const Vec2 q(s.width * 3.0f / 4.0f, 80.0f);
        stage.circle(40.0f, q, StageBuilder::STATIC_GREY);
        lever(stage, Vec2(q.x - 250.0f, q.y + 80.0f), Vec2(q.x + 250.0f, q.y + 80.0f), 40.0f);
        const Vec2 cage = q + Vec2(100.0f, 300.0f);
        // The cluster and the second ball share the cage point, so moving that one value keeps the
        // ball in the middle.
        stage.cluster(cage, 70.0f);
        heavyBall(stage, Vec2(q.x - 180.0f, s.height + 20.0f));
        stage.noDrawArea(Size(c.x, s.height), Vec2(q.x, c.y));
        stage.floor();
        stage.balls(Vec2(200.0f, stage.ballOnFloor()), cage);
        break;
    }
    case 3: {
        // The widths add up to the full stage. On a width of 1000 the low slab covers 0 to 600,
        // the high one 600 to 1000, and the no-draw area 400 to 1000, reaching 200 over the low
        // slab.
        const std::array<Size, 2> sizes {Size(s.width * 3.0f / 5.0f, 60.0f), Size(s.width * 2.0f / 5.0f, 40.0f)};
        const std::array<Vec2, 2> positions {Vec2(sizes[0].width / 2.0f, 30.0f),
                                             Vec2(s.width - sizes[1].width / 2.0f, c.y + 20.0f)};
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            stage.box(sizes[i], positions[i]);
        }
        stage.noDrawArea(Size(sizes[0].width, s.height), Vec2(s.width - sizes[0].width / 2.0f, c.y));
        stage.balls(Vec2(s.width / 4.0f, c.y + 100.0f), Vec2(s.width * 3.0f / 4.0f, c.y + 100.0f));
        break;
    }
    case 4: {
        stage.floor();
        stage.balls(c + Vec2(-300.0f, -150.0f), c + Vec2(300.0f, -240.0f));
        // The width is read back from the created block, because the laser's length and position
        // are both derived from it: taken about its middle, the beam fills the space from the
        // block to the right edge.
        const float blockWidth =
            StageBuilder::reportedSize(stage.placedBox(Size(200.0f, 50.0f), StageBuilder::LEFT_MIDDLE, Vec2(0.0f, c.y)))
                .width;
        Laser* laser = stage.laser(s.width - blockWidth, Vec2::ZERO);
        // The height comes from the laser itself, so it is created at zero first and moved once
        // its size is known.
        StageBuilder::with(laser).at(Vec2(c.x + blockWidth / 2.0f, c.y + StageBuilder::reportedSize(laser).height));
        stage.placedBox(Size(50.0f, 200.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(c.x, 0.0f));
        break;
    }
    case 5: {
        stage.floor();
        stage.wall(GameObjectFactory::LEFT);
        stage.wall(GameObjectFactory::RIGHT);
        const float shelfY = s.height * 3.0f / 8.0f;
        stage.balls(Vec2(s.width * 2.5f / 8.0f, shelfY - 100.0f), Vec2(120.0f, c.y + 105.0f));
        Laser* laser = stage.laser(c.x, Vec2(s.width / 4.0f, s.height - 300.0f));
        stage.noDrawArea(Size(s.width, 300.0f), Vec2(c.x, s.height - 150.0f));
        BeltConveyor* belt = stage.belt(third, BeltConveyor::RIGHT, 50, Vec2::ZERO);
        // Half the reported width plus 30 puts the belt's left end 30 from the stage edge,
        // whatever size the belt reports.
        StageBuilder::with(belt).at(Vec2(StageBuilder::reportedSize(belt).width / 2.0f + 30.0f, c.y + 50.0f));
        const float shelfWidth =
            StageBuilder::reportedSize(
                stage.placedBox(Size(300.0f, 20.0f), StageBuilder::RIGHT_MIDDLE, Vec2(s.width, shelfY)))
                .width;
        // The switch is centred on the shelf through the reported width, and its y is 10 above the
        // top of the 20 high shelf.
        stage.switchFor({laser}, Vec2(s.width - shelfWidth / 2.0f, shelfY + 20.0f));
        break;
    }
    case 6: {
        for (int j = 0; j < 2; ++j) {
            // On a height of 640 the belts lie at 240 and 400, the upper one a quarter of the
            // width further right.
            const float y = j == 0 ? s.height / 4.0f + 80.0f : s.height * 3.0f / 4.0f - 80.0f;
            stage.belt(third, BeltConveyor::LEFT, 300, Vec2(s.width * static_cast<float>(2 + j) / 4.0f, y));
        }
        stage.placedBox(Size(third, 50.0f), StageBuilder::BOTTOM_LEFT, Vec2::ZERO);
        const Vec2 blue(s.width * 3.0f / 4.0f + 80.0f, s.height * 7.0f / 8.0f);
        stage.balls(blue, Vec2(100.0f, stage.ballOnFloor()));
        stage.cluster(blue, 80.0f);
        break;
    }
    case 7: {
        const Vec2 blue(s.width / 4.0f, s.height * 2.0f / 3.0f);
        stage.balls(blue, Vec2(s.width * 3.0f / 4.0f, stage.ballOnFloor()));
        stage.floor();
        stage.cluster(blue, 100.0f);
        // The triangle is drawn from the origin with its right angle at the lower left, then
        // lifted by 30. Its slope falls from the left edge down to the middle of the stage.
        StageBuilder::with(stage.polygon({Vec2::ZERO, Vec2(0.0f, c.y), Vec2(c.x, 0.0f)}, StageBuilder::STATIC_GREY))
            .at(Vec2(0.0f, 30.0f));
        break;
    }
    case 8:
        stage.balls(Vec2(s.width / 6.0f, s.height * 0.3f), Vec2(c.x + 180.0f, 82.0f));
        // The slab runs from 125 left of the stage to 325 right of its middle, because the stage
        // width cancels out of both ends. The second ball at c.x + 180 therefore starts above it.
        stage.placedBox(Size(c.x + 450.0f, 60.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(s.width / 4.0f + 100.0f, 0.0f));
        stage.placedBox(Size(40.0f, c.y), StageBuilder::BOTTOM_MIDDLE, Vec2(c.x, 0.0f));
        stage.noDrawHalf(StageBuilder::Half::RIGHT);
        break;
    case 9: {
        // Pairs of width and centre x. The first slab is centred on the left edge, so only half of
        // it shows, up to c.x / 2 + 25. The second starts at c.x, which leaves a pit between them.
        const std::array<std::pair<float, float>, 2> slabs {{{c.x + 50.0f, 0.0f}, {c.x, s.width * 3.0f / 4.0f}}};
        for (const auto& [width, x] : slabs) {
            stage.placedBox(Size(width, 60.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(x, 0.0f));
        }
        stage.box(Size(40.0f, c.y + 200.0f), Vec2(c.x + 20.0f, s.height * 3.0f / 4.0f));
        stage.noDrawArea(Size(c.x, s.height), Vec2(c.x / 2.0f, c.y));
        const Vec2 at(s.width / 4.0f - 120.0f, c.y);
        const Size reported = StageBuilder::reportedSize(stage.belt(250.0f, BeltConveyor::RIGHT, 20, at));
        // Both offsets start from the belt's reported size: 40 in from its left end and 20 above
        // its top.
        stage.balls(Vec2(at.x - reported.width / 2.0f + 40.0f, at.y + reported.height / 2.0f + 20.0f),
                    Vec2(80.0f, stage.ballOnFloor()));
        stage.wall(GameObjectFactory::LEFT);
        stage.wall(GameObjectFactory::RIGHT);
        break;
    }
    case 10: {
        Laser* laser = stage.laser(s.width, Vec2(c.x, c.y - 100.0f));
        const std::array<Size, 3> sizes {Size(c.x - 100.0f, 40.0f), Size(c.x, 60.0f), Size(100.0f, 40.0f)};
        const std::array<Vec2, 3> positions {Vec2(c.x / 2.0f - 50.0f, c.y), Vec2(c.x / 2.0f, 30.0f),
                                             Vec2(s.width - 80.0f, c.y - 100.0f)};
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            stage.box(sizes[i], positions[i]);
        }
        // This is 10 above the third box, whose top is at c.y - 80, so the two positions must move
        // together.
        stage.switchFor({laser}, Vec2(s.width - 80.0f, c.y - 70.0f));
        stage.balls(Vec2(c.x / 2.0f, c.y + 43.0f), Vec2(c.x / 2.0f, stage.ballOnFloor()));
        stage.floor();
        stage.wall(GameObjectFactory::RIGHT);
        break;
    }
    default: {
        Laser* laser = stage.laser(s.width - 100.0f, Vec2(c.x - 50.0f, c.y - 100.0f));
        const std::array<Size, 3> sizes {Size(200.0f, 40.0f), Size(200.0f, 140.0f), Size(c.x, 60.0f)};
        const std::array<Vec2, 3> positions {c, Vec2(s.width - 100.0f, c.y - 50.0f), Vec2(c.x, 30.0f)};
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            stage.box(sizes[i], positions[i]);
        }
        stage.switchFor({laser}, Vec2(s.width - 100.0f, c.y + 30.0f));
        stage.balls(Vec2(c.x - 50.0f, c.y + 140.0f), Vec2(c.x, stage.ballOnFloor()));
        stage.belt(c.x - 300.0f, BeltConveyor::RIGHT, 2000, Vec2(c.x / 2.0f - 150.0f, c.y));
        // The zone spans c.x + 100 to s.width - 200, exactly the gap between the centre box and
        // the tall block on the right.
        stage.noDrawArea(Size(c.x - 300.0f, s.height), Vec2(c.x / 2.0f * 3.0f - 50.0f, c.y));
        break;
    }
    }
}

} // namespace

int Area15::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area15::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}
