/*
 * Builds twelve stages whose common theme is ground, walls or lids that fade away after a set
 * number of seconds. The entry point passes the area id, the index and a layout callback to the
 * shared builder, and the callback does all the placing in one switch. Fade times differ from
 * block to block, so they are as much a part of a puzzle as the positions. Worked numbers below
 * assume a level 1136 wide and 640 high.
 */
#include "game/area/stages/Area36.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"

#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

// Zero-based area number, which together with the stage index selects the stage.
constexpr int AREA_ID = 35;

// The shared values are taken from the level size, but many positions are plain numbers fitted to
// a centre of 568, so the two kinds have to be kept in step when a layout is moved.
void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float third = s.width / 3.0f;
    const float sixth = s.width / 6.0f;

    switch (index) {
    case 0:
        // This strip is the only ground in the stage, so nothing is left to land on once its 0.9
        // seconds are over.
        stage.fadeOut(Size(s.width, 60.0f), 0.9f, Vec2(c.x, 30.0f));
        stage.balls(Vec2(318.0f, 420.0f), Vec2(818.0f, 420.0f));
        break;
    case 1: {
        // Measured from the floor's top; the floor itself is not added.
        const float floorTop = stage.floorTop();
        // Reaches from 0 to 260. With a floor top of 60, the first ball starts at 280, 20 above
        // it, and the shelf's top edge is at 475, 23 below the second ball. The block and the
        // second ball have fixed heights, so they don't follow a change of the floor.
        stage.fadeOut(Size(100.0f, 260.0f), 3.7f, Vec2(c.x, 130.0f));
        stage.box(Size(100.0f, 30.0f), Vec2(c.x, floorTop + 400.0f));
        stage.balls(Vec2(c.x, floorTop + 220.0f), Vec2(c.x, 498.0f));
        break;
    }
    case 2:
        stage.laser(s.width + 200.0f, Vec2(c.x, 96.0f));
        stage.floor();
        // Centres 64 apart for blocks 64 high make a stack without gaps, from 59 to 379. The
        // second ball starts 27 above its top.
        for (int k = 1; k <= 5; ++k) {
            stage.fadeOut(Size(100.0f, 64.0f), 0.3f, Vec2(853.0f, 64.0f * static_cast<float>(k) + 27.0f));
        }
        stage.balls(Vec2(c.x / 2.0f, c.y), Vec2(c.x * 1.5f, 406.0f));
        break;
    case 3: {
        // The shelves sit one and two rises up, plus 40: with a height of 640, rise is 192.7 and
        // the centres are 232.7 and 425.3. Each is 668 wide and starts at its own edge, so they
        // overlap between x 468 and 668. The second ball starts under the lower shelf, over the
        // fading ground.
        const float rise = (s.height - 62.0f) / 3.0f;
        stage.box(Size(668.0f, 40.0f), Vec2(334.0f, 2.0f * rise + 40.0f));
        stage.box(Size(668.0f, 40.0f), Vec2(s.width - 334.0f, rise + 40.0f));
        stage.fadeOut(Size(s.width, 60.0f), 8.0f, Vec2(c.x, 30.0f));
        stage.balls(Vec2(sixth, 470.0f), Vec2(5.0f * sixth, s.height / 3.0f - 130.0f));
        break;
    }
    case 4:
        // The ledge spans 418 to 718, so neither ball starts over it, and there is no other
        // ground.
        stage.fadeOut(Size(300.0f, 40.0f), 3.4f, Vec2(c.x, 300.0f));
        stage.balls(Vec2(304.0f, 362.0f), Vec2(832.0f, 362.0f));
        break;
    case 5:
        StageBuilder::with(stage.circleOfDiameter(80.0f, Vec2(c.x * 1.5f, c.y), StageBuilder::STATIC_GREY))
            .mass(1000.0f);
        stage.fadeOut(Size(c.x, 40.0f), 3.5f, Vec2(c.x / 2.0f, c.y));
        stage.balls(Vec2(c.x / 2.0f, 362.0f), Vec2(c.x * 1.5f + 150.0f, c.y));
        break;
    case 6: {
        // One cell of a three by three grid. The no-draw areas take the middle cell of each side,
        // which leaves the four corners and the centre for drawing.
        const Size cell(third, s.height / 3.0f);
        for (const Vec2& centre : {Vec2(c.x, s.height * 5.0f / 6.0f), Vec2(c.x, s.height / 6.0f), Vec2(sixth, c.y),
                                   Vec2(5.0f * sixth, c.y)}) {
            stage.noDrawArea(cell, centre);
        }
        for (float x : {sixth, 5.0f * sixth}) {
            // Subtracting half the box's height puts its top edge level with the top of the lowest
            // row of cells.
            stage.box(Size(third, 40.0f), Vec2(x, cell.height - 20.0f));
        }
        stage.fadeOut(Size(200.0f, 40.0f), 1.5f, Vec2(c.x, 20.0f));
        stage.balls(Vec2(sixth, 490.0f), Vec2(5.0f * sixth, 490.0f));
        break;
    }
    case 7:
        stage.belt(418.0f, BeltConveyor::RIGHT, 650, Vec2(184.0f, c.y));
        stage.belt(418.0f, BeltConveyor::LEFT, 1200, Vec2(s.width - 184.0f, c.y));
        // The three blocks form a broken column at the centre: 0 to 96, 256 to 384 and 544 to 640
        // at a height of 640. Two openings of 160 remain, and the lowest block fades in half the
        // time of the others.
        stage.fadeOut(Size(100.0f, 128.0f), 0.3f, c);
        stage.fadeOut(Size(100.0f, 96.0f), 0.3f, Vec2(c.x, s.height - 48.0f));
        stage.fadeOut(Size(100.0f, 96.0f), 0.15f, Vec2(c.x, 48.0f));
        for (float x : {179.0f, s.width - 179.0f}) {
            stage.noDrawArea(Size(418.0f, s.height), Vec2(x, c.y));
        }
        stage.balls(Vec2(s.width * 0.15f, 375.0f), Vec2(s.width * 0.85f, 375.0f));
        break;
    case 8:
        for (int i = 0; i < 12; ++i) {
            // The remainder gives the column and the quotient the row, counted from the bottom.
            // For i = 6 that is column 2, row 1, so the block is at 0.6 of the width and 0.4 of
            // the height.
            const auto column = static_cast<float>(i % 4);
            const auto row = static_cast<float>(i / 4);
            stage.fadeOut(Size(80.0f, 80.0f), 2.0f,
                          Vec2(0.2f * s.width * (column + 1.0f), s.height * (0.13f + 0.27f * row)));
        }
        stage.balls(Vec2(0.2f * s.width, 510.0f), Vec2(0.8f * s.width, 330.0f));
        break;
    case 9:
        stage.belt(c.x, BeltConveyor::RIGHT, 250, Vec2(c.x / 2.0f, c.y));
        stage.belt(s.width, BeltConveyor::RIGHT, 200, Vec2(c.x, 35.0f));
        // Placed by its upper right corner, so it covers x 458 to 538 and y 65 to 287, in the
        // space between the two belts.
        stage.fadeOutByTopRight(Size(80.0f, 222.0f), 6.0f, Vec2(538.0f, 287.0f));
        stage.balls(Vec2(c.x / 2.0f, 375.0f), Vec2(100.0f, 90.0f));
        break;
    case 10: {
        const float x = 2.0f * third;
        const float sixthHigh = s.height / 6.0f;
        // The four boxes around x form an open cup with the second ball in it. Its left rim is at
        // sixthHigh + 20 and its right wall ends 40 lower, which leaves room for the lid.
        stage.box(Size(70.0f, 40.0f), Vec2(x - 25.0f, sixthHigh));
        stage.box(Size(40.0f, sixthHigh), Vec2(x - 40.0f, sixthHigh / 2.0f));
        stage.box(Size(200.0f, 40.0f), Vec2(x + 50.0f, 10.0f));
        stage.box(Size(40.0f, sixthHigh - 20.0f), Vec2(x + 140.0f, (sixthHigh - 20.0f) / 2.0f));
        stage.box(Size(300.0f, 40.0f), Vec2(318.0f, 300.0f));
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        // The lid's upper right corner lies over the right wall's outer edge at x + 160. It rests
        // at the height of that wall's top, sixthHigh - 20, and its top is level with the left
        // rim.
        stage.fadeOutByTopRight(Size(185.0f, 40.0f), 4.0f, Vec2(x + 160.0f, sixthHigh + 20.0f));
        stage.balls(Vec2(318.0f, 340.0f), Vec2(x + 50.0f, 60.0f));
        break;
    }
    case 11:
        for (float x : {688.0f, 948.0f}) {
            stage.box(Size(40.0f, 100.0f), Vec2(x, 240.0f));
        }
        stage.box(Size(300.0f, 40.0f), Vec2(818.0f, 180.0f));
        stage.belt(368.0f, BeltConveyor::RIGHT, 2000, Vec2(c.x / 2.0f, c.y));
        stage.noDrawHalf(StageBuilder::Half::RIGHT);
        // Closes the cup made by the two posts and the base. It spans 688 to 938 against an inside
        // of 708 to 928, so it reaches into both posts, and its top at 290 is level with theirs.
        stage.fadeOut(Size(250.0f, 40.0f), 4.0f, Vec2(813.0f, 270.0f));
        stage.balls(Vec2(150.0f, 400.0f), Vec2(818.0f, 222.0f));
        break;
    default:
        break;
    }
}

} // namespace

// The switch above handles exactly the indices 0 to 11, so this count and the cases must change
// together.
int Area36::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area36::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area36::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
