/*
 * Composes the stages of one area from boxes, tilted boards, lasers, fade-out blocks and no-draw
 * areas. getLevelinArea gives buildStage to StageBuilder::build, and buildStage switches on the
 * index, drawing on small helpers for layouts that two stages share and for runs of equal fade-out
 * blocks. Many pieces are sized to abut or plug a gap exactly, so moving one usually means moving
 * its neighbours. The numbers below take a level 1136 wide and 640 high.
 */
#include "game/area/stages/Area41.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"

#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 40;

// Four boards 518 x 30 zigzagging down: the upper three tilted 10, -10 and 10 degrees, the
// bottom one level; the blue ball above the top board, the pink one above the bottom one.
void zigzagFloors(StageBuilder& stage)
{
    // The balls are placed here too, so stages 3 and 4 add none themselves. The bottom board spans
    // 309 to 827 with its top at 66.2, and the side blocks of both stages are fitted to it.
    const Size s = stage.size();
    const Size board(518.0f, 30.0f);
    stage.freeFloor(board, Vec2(0.35f * s.width, 0.7f * s.height), 10.0f);
    stage.freeFloor(board, Vec2(0.65f * s.width, 0.5f * s.height), -10.0f);
    stage.freeFloor(board, Vec2(0.35f * s.width, 0.3f * s.height), 10.0f);
    stage.freeFloor(board, Vec2(stage.center().x, 0.08f * s.height));
    stage.balls(Vec2(0.4f * s.width, 0.75f * s.height), Vec2(0.38f * s.width, 0.15f * s.height));
}

// Fade-out blocks of one size and fade time, in the order of their positions.
void fadeOutRun(StageBuilder& stage, const Size& blockSize, float seconds, const std::vector<Vec2>& positions)
{
    for (const Vec2& position : positions) {
        stage.fadeOut(blockSize, seconds, position);
    }
}

// Three fade-out slabs of that width stacked upwards from y 356 about x.
std::vector<Vec2> slabStack(float x)
{
    // The spacing of 40 equals the block height both callers pass. The stack thus fills 356 to
    // 476, the same band as the 120 high boxes at 416 beside it.
    return {Vec2(x, 376.0f), Vec2(x, 416.0f), Vec2(x, 456.0f)};
}

// The no-draw top over the high band.
void noDrawTop(StageBuilder& stage)
{
    // Centred at 499.2 and 288 high, it begins at 355.2, just under the band's lower edge at 356,
    // and runs past the top of the level.
    stage.noDrawArea(Size(stage.size().width, 288.0f), Vec2(stage.center().x, 0.78f * stage.size().height));
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float onFloor = stage.floorTop() + StageBuilder::BALL_RADIUS;

    switch (index) {
    case 0:
        stage.box(Size(0.4f * s.width, 0.9f * s.height), Vec2(c.x, 0.45f * s.height));
        // Fills 576 to 640, so box and block together close the middle up to the level's top, and
        // only this upper tenth can fade.
        stage.fadeOut(Size(0.4f * s.width, 0.1f * s.height), 3.0f, Vec2(c.x, 0.95f * s.height));
        stage.floor();
        stage.balls(Vec2(0.14f * s.width, onFloor), Vec2(0.86f * s.width, onFloor));
        break;
    case 1: {
        const Size tall(0.25f * s.width, 0.75f * s.height);
        stage.boxes(tall,
                    {Vec2(0.1f * s.width, 0.34f * s.height), Vec2(0.9f * s.width, 0.34f * s.height),
                     Vec2(c.x, 0.65f * s.height)});
        // Each piece exactly fills the space between a side box and the middle one, 255.6 to 426
        // on the left. That leaves an opening 284 wide under the middle box, which is the laser's
        // length.
        stage.boxes(Size(0.15f * s.width, 60.0f), {Vec2(0.7f * s.width, 30.0f), Vec2(0.3f * s.width, 30.0f)});
        stage.laser(tall.width, Vec2(c.x, 47.0f));
        stage.noDrawArea(Size(s.width, 0.75f * s.height), Vec2(c.x, 220.0f));
        // Plugs the opening around the laser up to 175.8, just below the middle box's underside at
        // 176.
        stage.fadeOut(Size(284.64f, 178.8f), 3.0f, Vec2(c.x, 0.135f * s.height));
        stage.balls(Vec2(0.14f * s.width, 0.75f * s.height), Vec2(0.86f * s.width, 0.75f * s.height));
        break;
    }
    case 2: {
        const float standing = 0.3f * s.height;
        // The hanging boxes reach from 356 to 740, 28 lower than the standing boxes' tops at 384,
        // so no level path leads across.
        const float hanging = 548.0f;
        stage.boxes(Size(0.125f * s.width, 0.6f * s.height),
                    {Vec2(0.0625f * s.width, standing), Vec2(0.285f * s.width, hanging), Vec2(c.x, standing),
                     Vec2(0.715f * s.width, hanging), Vec2(s.width - 0.0625f * s.width, standing)});
        fadeOutRun(stage, Size(0.25f * s.width, 0.3f * s.height), 3.0f,
                   {Vec2(320.0f, 0.15f * s.height), Vec2(816.0f, 0.15f * s.height)});
        stage.balls(Vec2(0.0625f * s.width, 0.65f * s.height), Vec2(s.width - 0.0625f * s.width, 0.65f * s.height));
        break;
    }
    case 3:
        zigzagFloors(stage);
        // These lie 1.8 above the bottom board and overlap its ends by 51, covering 0 to 360 on
        // the left.
        fadeOutRun(stage, Size(360.0f, 40.0f), 1.5f, {Vec2(180.0f, 88.0f), Vec2(s.width - 180.0f, 88.0f)});
        break;
    case 4:
        zigzagFloors(stage);
        // Narrower than in stage 3 and down at the bottom edge: they end 4 short of the board, at
        // 305 against 309.
        fadeOutRun(stage, Size(305.0f, 60.0f), 2.0f, {Vec2(152.5f, 30.0f), Vec2(s.width - 152.5f, 30.0f)});
        break;
    case 5:
        stage.freeFloor(Size(0.8f * s.width, 40.0f), Vec2(c.x, 220.0f));
        stage.fadeOut(Size(100.0f, 100.0f), 2.0f, c);
        stage.noDrawArea(Size(s.width, 0.4f * s.height), c);
        stage.balls(Vec2(0.2f * s.width, 284.0f), Vec2(0.8f * s.width, 284.0f));
        break;
    case 6:
        stage.boxes(Size(100.0f, 40.0f), {Vec2(200.0f, 180.0f), Vec2(936.0f, 180.0f)});
        fadeOutRun(stage, Size(0.4f * s.width, 0.5f * s.height), 1.0f,
                   {Vec2(c.x, 0.25f * s.height), Vec2(c.x, 0.75f * s.height)});
        // Runs from the left box's outer side at 150 to the right one's at 986.
        stage.noDrawArea(Size(836.0f, 0.5f * s.height), c);
        stage.balls(Vec2(200.0f, 222.0f), Vec2(936.0f, 222.0f));
        break;
    case 7: {
        const std::vector<Vec2> positions {Vec2(0.25f * s.width, 0.175f * s.height),
                                           Vec2(0.75f * s.width, 0.175f * s.height)};
        for (std::size_t i = 0; i < positions.size(); ++i) {
            // The fade time falls with the index: 1.0 for the left block, 0.5 for the right. A
            // third position would get 0.
            stage.fadeOut(Size(0.4f * s.width, 0.5f * s.height), 1.0f - 0.5f * static_cast<float>(i), positions[i]);
        }
        stage.balls(Vec2(300.0f, 330.0f), Vec2(836.0f, 330.0f));
        break;
    }
    case 8: {
        for (int i = 0; i < 21; ++i) {
            // Row and column come from dividing by seven: i = 8 gives row 1, column 1, a block at
            // (270, 320). Columns are 150 apart for blocks 140 wide, which leaves slits of 10.
            const float row = static_cast<float>(i / 7);
            const float column = static_cast<float>(i % 7);
            stage.fadeOut(Size(140.0f, 40.0f), 2.0f,
                          Vec2(120.0f + 150.0f * column, 0.65f * s.height - 0.15f * s.height * row));
        }
        // The line runs down, across and up again, forming a cup open at the top, with its corner
        // points at 98 and 48, under the second ball.
        const float rim = 0.2f * s.height - 30.0f;
        const float bottom = 0.2f * s.height - 50.0f - 30.0f;
        stage.boldLine(
            {Vec2(c.x - 80.0f, rim), Vec2(c.x - 80.0f, bottom), Vec2(c.x + 80.0f, bottom), Vec2(c.x + 80.0f, rim)},
            PrimitiveFactory::SQUARE, 30.0f, StageBuilder::STATIC_GREY);
        // Each pair lies along the lower edge of one block row, 416 - 20 = 396 for the top one.
        // The openings are at 790 to 970, 345 to 520 and 625 to 820, so the way down swings from
        // right to left and back.
        stage.laser(800.0f, Vec2(390.0f, 396.0f));
        stage.laser(200.0f, Vec2(1070.0f, 396.0f));
        stage.laser(500.0f, Vec2(95.0f, 300.0f));
        stage.laser(700.0f, Vec2(870.0f, 300.0f));
        stage.laser(650.0f, Vec2(300.0f, 204.0f));
        stage.laser(400.0f, Vec2(1020.0f, 204.0f));
        stage.balls(Vec2(270.0f, 0.73f * s.height), Vec2(c.x, 0.19f * s.height));
        break;
    }
    case 9:
        stage.boxes(Size(0.25f * s.width, 120.0f), {Vec2(0.125f * s.width, 416.0f), Vec2(0.875f * s.width, 416.0f)});
        fadeOutRun(stage, Size(0.5f * s.width, 40.0f), 3.0f, slabStack(c.x));
        noDrawTop(stage);
        stage.floor();
        stage.balls(Vec2(418.0f, 150.0f), Vec2(918.0f, 0.78f * s.height));
        break;
    case 10: {
        // Boxes and slab stacks alternate and meet exactly, at 340.8, 568 and 908.8, so the band
        // is closed across the full width.
        stage.boxes(Size(0.2f * s.width, 120.0f), {Vec2(0.4f * s.width, 416.0f), Vec2(0.9f * s.width, 416.0f)});
        std::vector<Vec2> slabs = slabStack(0.15f * s.width);
        const std::vector<Vec2> right = slabStack(0.65f * s.width);
        slabs.insert(slabs.end(), right.begin(), right.end());
        fadeOutRun(stage, Size(0.3f * s.width, 40.0f), 3.0f, slabs);
        // Stands on the left end of the right box and reaches the level's top, walling off the
        // second ball.
        stage.fadeOut(Size(40.0f, 0.26f * s.height), 3.0f, Vec2(0.8f * s.width + 20.0f, 558.0f));
        noDrawTop(stage);
        stage.floor();
        stage.balls(Vec2(418.0f, 150.0f), Vec2(0.9f * s.width, 0.78f * s.height));
        break;
    }
    case 11: {
        stage.box(Size(c.x, 60.0f), Vec2(0.25f * s.width, 30.0f));
        stage.box(Size(60.0f, 0.75f * s.height), Vec2(c.x, 0.375f * s.height));
        // Eight layers of 60 make 480, the height of the wall beside them. They start at the
        // wall's centre line, so they overlap its right half.
        for (int i = 0; i < 8; ++i) {
            stage.fadeOut(Size(c.x, 60.0f), 2.0f, Vec2(0.75f * s.width, 30.0f + 60.0f * static_cast<float>(i)));
        }
        stage.noDrawArea(Size(608.0f, s.height), Vec2(0.74f * s.width, c.y));
        stage.balls(Vec2(268.0f, 102.0f), Vec2(868.0f, 540.0f));
        break;
    }
    default:
        break;
    }
}

} // namespace

int Area41::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area41::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area41::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
