/*
 * Lays out the stages of one area: staggered grids of bars and discs, closed outlines that hold
 * the balls, and stages with belts or plain boxes. getLevelinArea passes buildStage to
 * StageBuilder::build, and the branch for the index places everything through the builder. The
 * grid origins are worked out before the switch and shared by the first two stages. Where a place
 * depends on an object's real width, the object is made first and then measured.
 */
#include "game/area/stages/Area13.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 12;
constexpr float SPACING = 270.0f;

using Motion = StageBuilder::Motion;

// A heavy movable-grey disc held until the start.
void heavyDisc(StageBuilder& stage, const Vec2& position)
{
    StageBuilder::with(stage.circleOfDiameter(40.0f, position, StageBuilder::STATIC_GREY, Motion::MOVABLE))
        .tint(StageBuilder::MOVABLE_BYTES)
        .mass(1000.0f);
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    // The left column of the four-column grids, and of the three staggered between them.
    const float fourColumns = c.x - (4.0f / 2.0f - 1.0f) * SPACING - SPACING / 2.0f;
    // With c.x at 568 the four columns stand at 163, 433, 703 and 973 and the three at 298, 568
    // and 838, each halfway between two of the others.
    const float threeColumns = c.x - SPACING;

    switch (index) {
    case 0: {
        stage.floor();
        constexpr float BAR = 80.0f;
        const float top = s.height * 3.0f / 4.0f + 180.0f;
        // k % 4 is the column and k / 4, a whole-number division, the row. At a height of 640 top
        // is 660, so these bars cover y 700 to 620, 520 to 440 and 340 to 260. The bars of the
        // next loop start where these end, at 620 and 440.
        for (int k = 0; k < 12; ++k) {
            const float x = fourColumns + SPACING * static_cast<float>(k % 4);
            const float t = top + BAR / 2.0f - 180.0f * static_cast<float>(k / 4);
            stage.boldLine({Vec2(x, t), Vec2(x, t - BAR)}, PrimitiveFactory::ROUND, 20.0f, StageBuilder::MOVABLE_GREY,
                           Motion::MOVABLE);
        }
        for (int k = 0; k < 6; ++k) {
            const float x = threeColumns + SPACING * static_cast<float>(k % 3);
            const float t = top - BAR / 2.0f - 180.0f * static_cast<float>(k / 3);
            stage.boldLine({Vec2(x, t), Vec2(x, t - BAR)}, PrimitiveFactory::ROUND, 20.0f, StageBuilder::MOVABLE_GREY,
                           Motion::MOVABLE);
        }
        stage.balls(Vec2(300.0f, 82.0f), Vec2(836.0f, 82.0f));
        break;
    }
    case 1:
        stage.floor();
        // Numbers 4 and 7 are the first and last columns of the middle row, which lies at c.y. The
        // balls are put at these two points, so changing the grid means changing the numbers as
        // well.
        for (int k = 0; k < 12; ++k) {
            // The two ball places stay free.
            if (k != 4 && k != 7) {
                heavyDisc(stage,
                          Vec2(fourColumns + SPACING * static_cast<float>(k % 4),
                               c.y + 220.0f - 220.0f * static_cast<float>(k / 4)));
            }
        }
        // The rows of three, at c.y + 120 and c.y - 100, lie between the rows of four at c.y +
        // 220, c.y and c.y - 220.
        for (int k = 0; k < 6; ++k) {
            heavyDisc(stage,
                      Vec2(threeColumns + SPACING * static_cast<float>(k % 3),
                           c.y + 120.0f - 220.0f * static_cast<float>(k / 3)));
        }
        stage.balls(Vec2(fourColumns, c.y), Vec2(fourColumns + 3.0f * SPACING, c.y));
        break;
    case 2: {
        const float height = s.height - 150.0f;
        stage.floor();
        stage.greyLine(StageBuilder::tree(c.x, height), PrimitiveFactory::ROUND, Motion::DYNAMIC);
        stage.balls(Vec2(c.x - 50.0f, height * 3.0f / 4.0f), Vec2(c.x + 50.0f, height / 4.0f));
        break;
    }
    case 3: {
        const Vec2 apex(c.x, c.y + 100.0f);
        const Vec2 outerRight = StageBuilder::arcPoint(apex, 270.0f, 315);
        const Vec2 outerLeft = StageBuilder::arcPoint(apex, 270.0f, 225);
        // Outer and inner edges are drawn as one line, closed by repeating apex. The arms point
        // down at 45 degrees, and the inner edge starts 100 below the outer one, which leaves a
        // hollow between them.
        stage.greyLine({apex, outerRight, StageBuilder::arcPoint(c, 200.0f, 315), c,
                        StageBuilder::arcPoint(c, 200.0f, 225), outerLeft, apex},
                       PrimitiveFactory::ROUND);
        stage.floor();
        // The offsets put each ball inside the hollow arm: the left one is at about c.x - 121, c.y
        // - 71, midway between the outer edge at c.y - 21 and the inner one at c.y - 121.
        stage.balls(outerLeft + Vec2(70.0f, 20.0f), outerRight + Vec2(-70.0f, 20.0f));
        break;
    }
    case 4:
        // A closed outline of a plus sign, its upright from x 535 to 601 and its crossbar from y
        // 270 to 340. The second ball starts inside the right arm.
        stage.greyLine({Vec2(601.0f, 70.0f), Vec2(601.0f, 270.0f), Vec2(801.0f, 270.0f), Vec2(801.0f, 340.0f),
                        Vec2(601.0f, 340.0f), Vec2(601.0f, 540.0f), Vec2(535.0f, 540.0f), Vec2(535.0f, 340.0f),
                        Vec2(335.0f, 340.0f), Vec2(335.0f, 270.0f), Vec2(535.0f, 270.0f), Vec2(535.0f, 70.0f),
                        Vec2(601.0f, 70.0f)},
                       PrimitiveFactory::SQUARE);
        stage.floor();
        stage.balls(Vec2(c.x, 100.0f), Vec2(768.0f, 300.0f));
        break;
    case 5: {
        const Vec2 corner(468.0f, 68.0f);
        const float side = 200.0f;
        const float right = corner.x + side;
        const float slot = corner.x + side / 3.0f;
        const float slotTop = corner.y + side * 2.0f / 3.0f;
        const float slotBottom = corner.y + side / 3.0f;
        // A closed outline of a square with a slot cut in from the right, one third of the side
        // high. The slot runs from y 134.7 to 201.3, and the balls at 100 and 234 start inside the
        // hollow arms below and above it.
        stage.greyLine({Vec2(right, corner.y), corner, Vec2(corner.x, corner.y + side), Vec2(right, corner.y + side),
                        Vec2(right, slotTop), Vec2(slot, slotTop), Vec2(slot, slotBottom), Vec2(right, slotBottom),
                        Vec2(right, corner.y)},
                       PrimitiveFactory::SQUARE);
        stage.floor();
        stage.balls(Vec2(right - 30.0f, corner.y + 32.0f), Vec2(right - 30.0f, corner.y + side - 34.0f));
        break;
    }
    case 6: {
        stage.floor();
        const Vec2 blue(c.x, s.height * 2.0f / 3.0f);
        // The discs form a diamond around the first ball, four at its corners and four halfway
        // along its sides. Neighbours are about 71 apart, so discs 40 across leave gaps of about
        // 31.
        for (const Vec2& offset :
             {Vec2(0.0f, 100.0f), Vec2(-100.0f, 0.0f), Vec2(100.0f, 0.0f), Vec2(0.0f, -100.0f), Vec2(-50.0f, 50.0f),
              Vec2(50.0f, 50.0f), Vec2(-50.0f, -50.0f), Vec2(50.0f, -50.0f)}) {
            heavyDisc(stage, blue + offset);
        }
        stage.balls(blue, Vec2(852.0f, 160.0f));
        break;
    }
    case 7: {
        stage.floor();
        const float x = s.width * 2.0f / 3.0f;
        const float y0 = s.height * 3.0f / 4.0f;
        stage.box(Size(40.0f, 80.0f), Vec2(x - 100.0f, y0 - 20.0f));
        stage.box(Size(200.0f, 40.0f), Vec2(x, y0 - 40.0f));
        stage.box(Size(40.0f, 80.0f), Vec2(x + 100.0f, y0 - 20.0f));
        // Slightly wider than the 160 between the cup's sides. At a height of 640 y0 is 480, and
        // the area is 178 high around 545, from y 456, just under the bottom's upper face at 460,
        // to 634.
        stage.noDrawArea(Size(200.0f - 34.0f, s.height - y0 - 62.0f + 80.0f),
                         Vec2(x, s.height - (s.height - y0 - 40.0f + 80.0f) / 2.0f + 5.0f));
        stage.balls(Vec2(s.width / 6.0f, c.y), Vec2(x, y0 + 10.0f));
        break;
    }
    case 8: {
        const float strip = 60.0f;
        // Made at the origin first because its own width decides its place: moved right by half of
        // it, the belt starts at the left edge. If there is no belt, the half width counts as 0.
        BeltConveyor* belt = stage.belt(284.0f, BeltConveyor::RIGHT, 100, Vec2::ZERO);
        const float beltHalf = belt != nullptr ? belt->getContentSize().width / 2.0f : 0.0f;
        StageBuilder::with(belt).at(Vec2(beltHalf, c.y));
        stage.noDrawArea(Size(strip, s.height), Vec2(s.width * 2.0f / 3.0f, c.y));
        StageBuilder::with(stage.circleOfDiameter(40.0f, c, StageBuilder::STATIC_GREY)).mass(1000.0f);
        stage.noDrawArea(Size(strip, s.height), Vec2(s.width / 3.0f, c.y));
        const platform::Sprite* box =
            stage.placedBox(Size(284.0f, 40.0f), StageBuilder::RIGHT_MIDDLE, Vec2(s.width, c.y));
        const float boxHalf = box != nullptr ? box->getContentSize().width / 2.0f : 0.0f;
        stage.balls(Vec2(boxHalf, c.y + 70.0f), Vec2(s.width - beltHalf, c.y + 70.0f));
        break;
    }
    case 9:
        stage.placedBox(Size(c.x, 60.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(c.x / 2.0f, 0.0f));
        // Covers the right half of the stage, while the box above fills the bottom of the left
        // half.
        stage.noDrawArea(Size(c.x, s.height), Vec2(s.width * 3.0f / 4.0f, c.y));
        stage.belt(284.0f, BeltConveyor::LEFT, 20, Vec2(s.width * 3.0f / 4.0f, s.height * 2.0f / 3.0f));
        stage.balls(Vec2(s.width / 6.0f, 80.0f), Vec2(s.width * 3.0f / 4.0f, 540.0f));
        break;
    case 10:
        for (int k = 0; k < 3; ++k) {
            // Each box stands 284 further right and 150 higher than the last. At a height of 640
            // they span y 50 to 263, 200 to 413 and 350 to 563.
            stage.box(
                Size(40.0f, s.height / 3.0f),
                Vec2(284.0f * static_cast<float>(k + 1), 150.0f * static_cast<float>(k) + s.height / 6.0f + 50.0f));
        }
        stage.polygon({Vec2(s.width, 0.0f), Vec2(368.0f, 0.0f), Vec2(s.width, 370.0f)}, StageBuilder::STATIC_GREY);
        stage.balls(Vec2(s.width / 6.0f - 60.0f, c.y + 40.0f), Vec2(s.width * 5.0f / 6.0f + 60.0f, c.y + 40.0f));
        break;
    default:
        stage.box(Size(c.x, 40.0f), c);
        // Spans y 340 to 660. At a height of 640 the bar's top is also at 340, so the area begins
        // right on it and the balls start within it.
        stage.noDrawArea(Size(s.width, 320.0f), Vec2(c.x, 500.0f));
        stage.floor();
        stage.balls(Vec2(c.x - 50.0f, 360.0f), Vec2(c.x + 50.0f, 360.0f));
        break;
    }
}

} // namespace

int Area13::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area13::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area13::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::OBJECT_GREY);
}
