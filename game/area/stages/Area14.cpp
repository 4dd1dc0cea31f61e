/*
 * Lays out twelve physics puzzles as one switch over the stage index, each case placing its
 * obstacles and one pair of balls through the StageBuilder it is given. A level request passes
 * buildStage to StageBuilder::build as a callback, so the switch never creates or returns the
 * level itself. The small helpers above it add shapes that several cases share. Positions mix
 * fractions of the stage size with fixed numbers, so only part of a layout follows a change of
 * size.
 */
#include "game/area/stages/Area14.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <array>
#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 13;

using Motion = StageBuilder::Motion;

// A movable-grey figure with square tips, held until the start.
platform::DrawNode* figure(StageBuilder& stage, const std::vector<Vec2>& points)
{
    return stage.greyLine(points, PrimitiveFactory::SQUARE);
}

// An open cup about a centre, tinted the movable grey.
void tintedCup(StageBuilder& stage, float left, float right, float bottom, float rim)
{
    // The four arguments are edge coordinates, not a centre and a size. The line runs down the
    // left side, along the bottom and up the right, and the rim stays open because the first point
    // is not repeated.
    StageBuilder::with(figure(stage, {Vec2(left, rim), Vec2(left, bottom), Vec2(right, bottom), Vec2(right, rim)}))
        .tint(StageBuilder::MOVABLE_BYTES);
}

// The zigzag box about a centre with a ball in each of its chambers.
void zigzagWithBalls(StageBuilder& stage, const Vec2& centre)
{
    figure(stage, StageBuilder::zigzagBox(centre));
    // The offsets mirror each other through the centre, one ball up and left, the other down and
    // right. They are tied to the fixed chamber size of zigzagBox, so both must change together.
    stage.balls(centre + Vec2(-60.0f, 60.0f), centre + Vec2(60.0f, -60.0f));
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();

    switch (index) {
    case 0:
        stage.floor();
        zigzagWithBalls(stage, c);
        break;
    case 1:
        StageBuilder::with(
            stage.circleOfDiameter(80.0f, Vec2(c.x, s.height * 3.0f / 4.0f + 40.0f), StageBuilder::STATIC_GREY))
            .tint(StageBuilder::STATIC_BYTES)
            .mass(1000.0f);
        zigzagWithBalls(stage, c);
        break;
    case 2:
        stage.floor();
        zigzagWithBalls(stage, Vec2(c.x, 159.0f));
        break;
    case 3: {
        const Vec2 left(s.width / 4.0f, 360.0f);
        const Vec2 right(s.width * 3.0f / 4.0f, 360.0f);
        figure(stage, StageBuilder::trident(left));
        figure(stage, StageBuilder::trident(right));
        stage.floor();
        stage.balls(left + Vec2(-40.0f, 100.0f), right + Vec2(40.0f, 100.0f));
        break;
    }
    case 4: {
        stage.floor();
        const Vec2 arch(s.width * 2.0f / 3.0f - 10.0f, c.y - 50.0f);
        // The semicircle's points are built without a position, so the figure has to be moved to
        // the arch point afterwards. The first ball uses the same x and therefore starts under the
        // arch.
        StageBuilder::with(stage.greyLine(StageBuilder::semicircle(s.width / 3.0f - 100.0f), PrimitiveFactory::ROUND))
            .at(arch);
        stage.balls(Vec2(arch.x, stage.ballOnFloor()), Vec2(200.0f, stage.ballOnFloor()));
        break;
    }
    case 5:
        stage.floor();
        // The right cup's points are listed first.
        for (float x : {c.x * 3.0f / 2.0f, c.x / 2.0f}) {
            tintedCup(stage, x - 50.0f, x + 50.0f, 70.0f, c.y * 1.5f);
        }
        stage.balls(Vec2(c.x / 2.0f, 100.0f), Vec2(c.x * 3.0f / 2.0f, 100.0f));
        break;
    case 6:
        stage.placedBox(Size(s.width / 4.0f, 60.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(c.x, 0.0f));
        stage.placedBox(Size(s.width / 4.0f, 40.0f), StageBuilder::LEFT_MIDDLE, Vec2(0.0f, 480.0f));
        // The two zones meet without a gap: this one is 320 high about y 60 and ends at 220, and
        // the next is 520 high about 480 and begins at 220.
        stage.noDrawArea(Size(s.width, 320.0f), Vec2(c.x, 60.0f));
        stage.noDrawArea(Size(s.width / 4.0f, 520.0f), Vec2(s.width / 8.0f, 480.0f));
        stage.balls(Vec2(s.width * 7.0f / 8.0f, s.height - 100.0f), Vec2(s.width / 8.0f + 80.0f, s.height - 100.0f));
        break;
    case 7: {
        stage.floor();
        stage.wall(GameObjectFactory::RIGHT);
        const float x = s.width * 11.0f / 12.0f;
        stage.noDrawArea(Size(s.width / 6.0f, s.height / 4.0f), Vec2(x, s.height * 7.0f / 8.0f));
        stage.box(Size(s.width / 6.0f, s.height * 3.0f / 4.0f), Vec2(x, s.height * 3.0f / 8.0f));
        stage.balls(Vec2(c.x, stage.ballOnFloor()), Vec2(x - 50.0f, s.height * 7.0f / 8.0f + 40.0f));
        break;
    }
    case 8:
        stage.floor();
        // The posts leave a gap of 160 between them, from -80 to 80 about the centre, and 165
        // covers it with 2.5 to spare on both sides.
        stage.noDrawArea(Size(165.0f, 300.0f), Vec2(c.x, 490.0f));
        stage.box(Size(240.0f, 40.0f), c);
        for (float x : {c.x - 100.0f, c.x + 100.0f}) {
            stage.placedBox(Size(40.0f, 80.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(x, c.y));
        }
        stage.balls(Vec2(c.x, stage.ballOnFloor()), Vec2(c.x, c.y + 40.0f));
        break;
    case 9:
        stage.floor();
        stage.noDrawArea(Size(s.width, 300.0f), Vec2(c.x, 490.0f));
        stage.box(Size(200.0f, 40.0f), c);
        stage.balls(Vec2(c.x, stage.ballOnFloor()), Vec2(c.x, c.y + 40.0f));
        break;
    case 10: {
        stage.floor();
        const std::array<Vec2, 2> centres {Vec2(s.width / 4.0f, c.y), Vec2(s.width * 3.0f / 4.0f, c.y)};
        for (const Vec2& centre : centres) {
            // The cup's bottom line lies 5 above the bar, whose top is at centre.y + 20, and its
            // 180 width stays inside the bar's 200.
            tintedCup(stage, centre.x - 90.0f, centre.x + 90.0f, centre.y + 25.0f, centre.y + 200.0f);
            stage.box(Size(200.0f, 40.0f), centre);
        }
        stage.balls(centres[0] + Vec2(0.0f, 100.0f), centres[1] + Vec2(0.0f, 100.0f));
        break;
    }
    // Takes index 11, and would take any other unlisted value too, since no range check is made in
    // this switch.
    default:
        stage.floor();
        tintedCup(stage, c.x - 90.0f, c.x + 90.0f, 65.0f, 265.0f);
        stage.box(Size(200.0f, 40.0f), c);
        stage.noDrawArea(Size(200.0f, s.height), c);
        stage.balls(Vec2(c.x, 100.0f), Vec2(c.x, c.y + 40.0f));
        break;
    }
}

} // namespace

int Area14::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area14::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area14::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
