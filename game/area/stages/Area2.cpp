/*
 * Builds the twelve stages of one story area from static blocks, polygons and bold lines, each
 * with two balls. The index passed to getLevelinArea reaches buildStage through
 * StageBuilder::build, and the matching case fills the builder. Some cases derive positions from
 * the stage size while others use fixed coordinates that suit a stage 1136 wide, so a different
 * size would move only part of the scenery. Worked numbers in the comments below take 1136 by 640.
 */
#include "game/area/stages/Area2.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

using platform::Size;
using platform::Vec2;

namespace {

// Zero-based: index 0 is global stage 1 * 12 + 1 = 13.
constexpr int AREA_ID = 1;

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float r = StageBuilder::BALL_RADIUS;
    const platform::Color4F& grey = StageBuilder::STATIC_GREY;

    switch (index) {
    case 0: {
        const Size block(668.0f, 320.0f);
        // The block is flush with the right edge and sunk 80 below the bottom one, so its top is
        // at 240. Its left face is at 468, which leaves the first ball, at x = 284, with nothing
        // beneath it.
        const Vec2 at(s.width - block.width / 2.0f, 80.0f);
        stage.box(block, at);
        stage.balls(Vec2(s.width / 4.0f, at.y + 250.0f), Vec2(at.x, at.y + 250.0f));
        break;
    }
    case 1:
        stage.floor();
        stage.balls(Vec2(268.0f, 420.0f), Vec2(868.0f, 420.0f));
        // The points are relative to the position set afterwards: the apex ends up at 400 and the
        // base at y = 60, reaching 200 to each side. Both balls start 300 from the centre, outside
        // the base.
        stage.polygon({Vec2(200.0f, -240.0f), Vec2(-200.0f, -240.0f), Vec2(0.0f, 100.0f)}, grey)
            ->setPosition(Vec2(c.x, 300.0f));
        break;
    case 2: {
        const Size block(100.0f, 80.0f);
        // Block centre, plus half its height, plus the ball's radius: each ball starts resting on
        // its block.
        stage.balls(Vec2(284.0f, 370.0f + block.height / 2.0f + r), Vec2(852.0f, 210.0f + block.height / 2.0f + r));
        stage.box(block, Vec2(284.0f, 370.0f));
        stage.box(block, Vec2(852.0f, 210.0f));
        break;
    }
    // Two stages share this layout. Index 3 has both ledges and starts the balls at mid-height;
    // index 4 drops the left ledge and starts both balls 40 higher.
    case 3:
    case 4: {
        const Size ledge(s.width / 3.0f - 80.0f, 40.0f);
        const float y = c.y - 40.0f;
        const float lift = index == 3 ? 0.0f : 40.0f;
        stage.balls(Vec2(s.width * 2.0f / 8.0f + 20.0f, c.y + lift), Vec2(s.width * 6.0f / 8.0f - 20.0f, c.y + lift));
        if (index == 3) {
            stage.placedBox(ledge, StageBuilder::LEFT_MIDDLE, Vec2(160.0f, y));
        }
        stage.placedBox(ledge, StageBuilder::RIGHT_MIDDLE, Vec2(s.width - 160.0f, y));
        break;
    }
    case 5: {
        const Size pillar(200.0f, 300.0f);
        stage.box(pillar, Vec2(284.0f, pillar.height / 2.0f));
        stage.box(pillar, Vec2(852.0f, pillar.height / 2.0f));
        // The first ball starts 40 clear of its pillar and falls onto it, while the second already
        // touches its own.
        stage.balls(Vec2(284.0f, pillar.height + r + 40.0f), Vec2(852.0f, pillar.height + r));
        break;
    }
    case 6:
        stage.balls(Vec2(408.0f, 420.0f), Vec2(728.0f, 420.0f));
        // Points are relative to the stage centre. The side corners are 150 out and the balls
        // start 160 out, above them.
        stage.polygon({Vec2(150.0f, -30.0f), Vec2(0.0f, -160.0f), Vec2(-150.0f, -30.0f), Vec2(0.0f, 100.0f)}, grey)
            ->setPosition(c);
        break;
    case 7: {
        const Size tower(s.width / 4.0f, 370.0f);
        stage.box(tower, Vec2(tower.width / 2.0f, tower.height / 2.0f));
        stage.box(tower, Vec2(s.width - tower.width / 2.0f, tower.height / 2.0f));
        const float stepWidth = s.width / 16.0f;
        // Centre of the step next to the right tower. The loop moves one step width left each
        // time, so the heights must stay in descending order for the stairs to go down away from
        // the tower.
        float x = s.width - tower.width - stepWidth / 2.0f;
        for (const float height : {300.0f, 230.0f, 160.0f}) {
            stage.box(Size(stepWidth, height), Vec2(x, height / 2.0f));
            x -= stepWidth;
        }
        stage.balls(Vec2(tower.width / 2.0f, tower.height + 20.0f),
                    Vec2(s.width - tower.width / 2.0f, tower.height + 20.0f));
        break;
    }
    case 8: {
        // Each shelf is 100 longer than half the stage, so the two overlap by 200 in the middle
        // and a ball has to change direction to get down past both.
        const Size shelf(c.x + 100.0f, 40.0f);
        const float height = s.height - stage.base();
        const float upper = height * 2.0f / 3.0f + 40.0f;
        stage.floor();
        stage.box(shelf, Vec2(shelf.width / 2.0f, upper));
        stage.box(shelf, Vec2(s.width - shelf.width / 2.0f, height / 3.0f + 40.0f));
        stage.balls(Vec2(s.width / 6.0f, upper + shelf.height / 2.0f + r),
                    Vec2(s.width * 5.0f / 6.0f, s.height / 3.0f - 130.0f));
        break;
    }
    case 9: {
        const Size block(60.0f, 60.0f);
        // The first ball starts above the top block of column 1, the second above the lowest block
        // of column 4, between it and the block at 320.
        stage.balls(Vec2(s.width / 5.0f, 480.0f + block.height / 2.0f + 25.0f),
                    Vec2(s.width * 4.0f / 5.0f, 160.0f + block.height / 2.0f + 25.0f));
        for (int column = 1; column <= 4; ++column) {
            for (const float y : {160.0f, 320.0f, 480.0f}) {
                stage.box(block, Vec2(s.width * static_cast<float>(column) / 5.0f, y));
            }
        }
        break;
    }
    case 10:
        stage.box(Size(318.0f, 40.0f), Vec2(c.x, 270.0f));
        stage.box(Size(c.x, 40.0f), Vec2(c.x, 20.0f));
        // Each sum is the bar's centre height, half its thickness of 40, then the ball's
        // clearance. The second ball starts directly beneath the upper bar.
        stage.balls(Vec2(c.x, 270.0f + 20.0f + 21.0f), Vec2(c.x, 20.0f + 20.0f + r));
        break;
    default: {
        const auto tips = PrimitiveFactory::SQUARE;
        const float width = 10.0f;
        stage.floor();
        // Left open at the bottom, where the floor is. This outline is centred on x = 568, and the
        // shapes below lie inside it at fixed coordinates.
        stage.boldLine({Vec2(368, 50), Vec2(368, 350), Vec2(768, 350), Vec2(768, 50)}, tips, width, grey);
        // The first point is repeated at the end to close the square; the next two lines cross at
        // its centre, (468, 235).
        stage.boldLine({Vec2(418, 185), Vec2(418, 285), Vec2(518, 285), Vec2(518, 185), Vec2(418, 185)}, tips, width,
                       grey);
        stage.boldLine({Vec2(468, 285), Vec2(468, 185)}, tips, width, grey);
        stage.boldLine({Vec2(418, 235), Vec2(518, 235)}, tips, width, grey);
        stage.boldLine({Vec2(618, 50), Vec2(618, 260), Vec2(718, 260), Vec2(718, 50)}, tips, width, grey);
        StageBuilder::with(stage.circle(5.0f, Vec2(698.0f, 120.0f), grey)).mass(1000.0f);
        stage.balls(Vec2(388.0f, 377.0f), Vec2(748.0f, 377.0f));
        break;
    }
    }
}

} // namespace

int Area2::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area2::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}
