/*
 * Lays out the twelve stages of one story area, mostly from a few shared shapes: cups, an open
 * room, switched lasers and a pair of mounds. getLevelinArea passes buildStage to
 * StageBuilder::build, which gives it the stage to fill and the index that selects a layout. The
 * helpers add straight to that stage and return nothing, and mounds places the balls too, while
 * the other layouts place their own. Stages sharing a shape differ mainly in where drawing is
 * blocked.
 */
#include "game/area/stages/Area32.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"

#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 31;

// A movable U open at the top, x0 to x1 wide and y0 to y1 deep.
void cup(StageBuilder& stage, float x0, float x1, float y0, float y1)
{
    // The line runs down, across and up, and stays open because the two y1 ends are not joined. y1
    // has to be the larger value; swapped heights would turn the opening downwards.
    stage.greyLine({Vec2(x0, y1), Vec2(x0, y0), Vec2(x1, y0), Vec2(x1, y1)}, PrimitiveFactory::SQUARE);
}

// A cup on a box of that reported height at a point: 5 above its top, a sixth of the width
// wide and a quarter of the height deep.
void cupOn(StageBuilder& stage, const Vec2& at, float reportedHeight)
{
    const float w = stage.size().width;
    // The 5 keeps the cup from starting inside the box. For a box at y 376.7 with a reported
    // height of 41, the cup's bottom is at 376.7 + 20.5 + 5 = 402.2.
    const float y0 = at.y + reportedHeight / 2.0f + 5.0f;
    cup(stage, at.x - w / 12.0f, at.x + w / 12.0f, y0, y0 + stage.size().height / 4.0f);
}

// A cup 150 wide and 200 deep about a ball, and a box 170 wide just under it.
void cupOverBox(StageBuilder& stage, const Vec2& ball)
{
    cup(stage, ball.x - 75.0f, ball.x + 75.0f, ball.y - 100.0f, ball.y + 100.0f);
    // The box counts as 41 high, so its top comes out 5 below the cup. With the ball at 320 the
    // cup's bottom is at 220, the box's top at 215 and its centre at 194.5.
    stage.box(Size(170.0f, 40.0f), Vec2(ball.x, ball.y - 100.0f - 5.0f - 41.0f / 2.0f));
}

// A static room a third of the level each way about its centre, drawn 40 wide, its bottom
// wall drawn from the right corner to 150 past the left one.
void openRoom(StageBuilder& stage)
{
    const float w = stage.size().width;
    const float h = stage.size().height;
    const float left = w / 3.0f;
    const float right = w * 2.0f / 3.0f;
    const float bottom = h / 3.0f;
    const float top = h * 2.0f / 3.0f;
    // The bottom wall stops 150 from the left wall's centre line, and that gap is the way out of
    // the room. The 40 wide stroke takes up part of it.
    stage.boldLine(
        {Vec2(left, bottom), Vec2(left, top), Vec2(right, top), Vec2(right, bottom), Vec2(left + 150.0f, bottom)},
        PrimitiveFactory::SQUARE, 40.0f, StageBuilder::STATIC_GREY);
}

// A laser across the level with a switch that removes it.
void laserWithSwitch(StageBuilder& stage, float length, const Vec2& laserAt, const Vec2& switchAt)
{
    // The laser comes first because its pointer goes into the switch's list.
    Laser* laser = stage.laser(length, laserAt);
    stage.switchFor({laser}, switchAt);
}

// Two static mounds with flat tops a fifth of the level's own width wide at half its height,
// each ball on one of them.
void mounds(StageBuilder& stage)
{
    // Widths come from the level's own content size but the height from the stage's centre. For a
    // width of 1000 the flat tops cover 0 to 200 and 800 to 1000, the slopes end at 400 and 600,
    // and the bottom between them is open.
    const Size own = stage.levelContentSize();
    const float top = stage.center().y;
    stage.polygon({Vec2(0.0f, 0.0f), Vec2(0.0f, top), Vec2(own.width / 5.0f, top), Vec2(own.width * 2.0f / 5.0f, 0.0f)},
                  StageBuilder::STATIC_GREY);
    stage.polygon({Vec2(own.width * 3.0f / 5.0f, 0.0f), Vec2(own.width * 4.0f / 5.0f, top), Vec2(own.width, top),
                   Vec2(own.width, 0.0f)},
                  StageBuilder::STATIC_GREY);
    // Stages that call this helper must not place balls again; both are set here, in the middle of
    // their flat tops.
    stage.balls(Vec2(own.width / 10.0f, top + 22.0f), Vec2(own.width * 9.0f / 10.0f, top + 22.0f));
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const float w = stage.size().width;
    const float h = stage.size().height;
    const auto ofW = [w](double fraction) { return StageBuilder::share(fraction, w); };
    const auto ofH = [h](double fraction) { return StageBuilder::share(fraction, h); };

    switch (index) {
    case 0: {
        // The ledge is requested 40 high, and the cups are given one more, the height the finished
        // box reports.
        const Size ledge(w / 6.0f + 40.0f, 40.0f);
        const Vec2 left(w / 4.0f, h * 2.0f / 3.0f - 50.0f);
        const Vec2 right(w * 3.0f / 4.0f, h / 3.0f - 100.0f);
        stage.box(ledge, left);
        stage.box(ledge, right);
        cupOn(stage, left, ledge.height + 1.0f);
        cupOn(stage, right, ledge.height + 1.0f);
        stage.balls(left + Vec2(0.0f, 50.0f), right + Vec2(0.0f, 50.0f));
        break;
    }
    case 1: {
        const Vec2 blue(w / 4.0f, c.y);
        const Vec2 pink(w * 3.0f / 4.0f, c.y);
        cupOverBox(stage, blue);
        cupOverBox(stage, pink);
        stage.balls(blue, pink);
        break;
    }
    case 2: {
        const Size block(w / 6.0f + 40.0f, h / 3.0f);
        // Half the reported height stands the blocks on the bottom edge. At a level height of 640
        // the block reports about 214.3, so its centre is at 107.2.
        const float y = (block.height + 1.0f) / 2.0f;
        const Vec2 left(w / 4.0f, y);
        const Vec2 right(w * 3.0f / 4.0f, y);
        stage.boxes(block, {left, right});
        cupOn(stage, left, block.height + 1.0f);
        cupOn(stage, right, block.height + 1.0f);
        // This puts the balls 50 above the block's top, which is 45 above the bottom of the cup
        // that starts between them.
        const Vec2 aboveBlock(0.0f, (block.height + 1.0f) / 2.0f + 50.0f);
        stage.balls(left + aboveBlock, right + aboveBlock);
        break;
    }
    case 3:
        openRoom(stage);
        // The room's opening is in its bottom wall at a third of the height, so it stays outside
        // the blocked upper half.
        stage.noDrawHalf(StageBuilder::Half::UPPER);
        stage.balls(c, Vec2(c.x, h - 50.0f));
        break;
    case 4:
        openRoom(stage);
        // The left half is blocked instead. At a width of 1136 that takes in the room's opening,
        // which lies between about 379 and 529.
        stage.noDrawArea(Size(c.x, h), Vec2(c.x / 2.0f, c.y));
        stage.balls(c, Vec2(c.x, h - 50.0f));
        break;
    case 5: {
        const Vec2 offset(0.0f, 100.0f);
        stage.plateAndRoof(offset);
        stage.balls(Vec2(c.x - 44.0f, 162.0f), Vec2(c.x + 44.0f, 162.0f));
        break;
    }
    case 6: {
        const Size shelf(120.0f, 40.0f);
        stage.boxes(
            shelf,
            {Vec2(180.0f, ofH(0.7)), Vec2(w - 180.0f, ofH(0.7)), Vec2(180.0f, ofH(0.3)), Vec2(w - 180.0f, ofH(0.3))});
        // The laser crosses the full width between the upper and lower shelves and so separates
        // the two balls, which are on the left. The switch is on the upper right shelf, on the
        // first ball's side of the laser.
        laserWithSwitch(stage, w, c, Vec2(w - 180.0f, ofH(0.7) + 38.0f));
        stage.balls(Vec2(180.0f, ofH(0.7) + 42.0f), Vec2(180.0f, ofH(0.3) + 42.0f));
        break;
    }
    case 7:
        stage.box(Size(w / 2.0f, 40.0f), Vec2(c.x, ofH(0.3)));
        stage.box(Size(w / 4.0f, 40.0f), Vec2(c.x, ofH(0.05)));
        stage.polygon({Vec2(324.0f, ofH(0.3)), Vec2(c.x, ofH(0.8)), Vec2(w - 324.0f, ofH(0.3))},
                      StageBuilder::STATIC_GREY);
        // The triangle stops short of the shelf's ends, and the switch stands on the free strip at
        // the left. At a width of 1136 that strip is 284 to 324 and the switch is at 318, across
        // the peak from the first ball.
        laserWithSwitch(stage, w, Vec2(c.x, ofH(0.2)), Vec2(w / 4.0f + 34.0f, ofH(0.3) + 38.0f));
        stage.balls(Vec2(ofW(0.73), ofH(0.65)), Vec2(c.x, ofH(0.05) + 42.0f));
        break;
    case 8: {
        const Size column(40.0f, ofH(0.4));
        stage.box(column, Vec2(c.x, ofH(0.2)));
        // The two columns reach 0.4 of the height from the bottom and from the top, which leaves a
        // gap of 0.2 between them, 128 at a height of 640.
        stage.box(column, Vec2(c.x, h - ofH(0.2)));
        stage.box(Size(40.0f, ofH(0.3)), Vec2(w * 3.0f / 4.0f, ofH(0.15)));
        // The laser is a quarter of the width long and centred at five eighths, so it runs from
        // the middle columns to the one at three quarters.
        laserWithSwitch(stage, w / 4.0f, Vec2(w * 5.0f / 8.0f, ofH(0.29)), Vec2(w * 3.0f / 4.0f, ofH(0.3) + 16.0f));
        stage.noDrawArea(Size(c.x + 50.0f, h), Vec2(w * 3.0f / 4.0f + 6.0f, c.y));
        stage.floor();
        stage.balls(Vec2(ofW(0.1), 82.0f), Vec2(ofW(0.85), 82.0f));
        break;
    }
    case 9:
        mounds(stage);
        // Centred at three fifths of the width, the area covers the slopes and the bottom between
        // them, and leaves the two flat tops free for drawing.
        stage.noDrawArea(Size(stage.levelContentSize().width * 3.0f / 5.0f, h), c);
        break;
    case 10: {
        mounds(stage);
        const Size own = stage.levelContentSize();
        // The reverse of the stage before: the two strips block the flat tops, where the balls
        // are, and leave the slopes and the middle open.
        stage.noDrawArea(Size(own.width / 5.0f, h), Vec2(own.width / 10.0f, c.y));
        stage.noDrawArea(Size(own.width / 5.0f, h), Vec2(own.width * 9.0f / 10.0f, c.y));
        break;
    }
    default:
        mounds(stage);
        // The mounds are half the stage's height, so the blocked half begins level with their
        // tops.
        stage.noDrawHalf(StageBuilder::Half::UPPER);
        break;
    }
}

} // namespace

int Area32::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area32::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area32::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
