/*
 * Lays out the twelve stages of one story area from crosses, staircases, lids and cups, most of
 * them with no-draw areas. getLevelinArea passes buildStage to StageBuilder::build, and buildStage
 * picks the layout by index. In the staircase stages the step block is built before the balls,
 * because stepBalls reads the block's reported height to place the pink one. Several positions are
 * fixed numbers that fit a level of 1136 by 640, while others follow the stage's size.
 */
#include "game/area/stages/Area33.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/Sprite.h"

#include <array>
#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 32;

// An open-topped cup 150 wide and 200 tall about its centre, held until the start.
void cup(StageBuilder& stage, const Vec2& centre)
{
    const float left = centre.x - 75.0f;
    const float right = centre.x + 75.0f;
    const float bottom = centre.y - 100.0f;
    const float top = centre.y + 100.0f;
    // The two top corners are the ends of the line and are not joined, which leaves the cup open.
    // A centre at y 165 puts its bottom at 65 and its rim at 265.
    stage.greyLine({Vec2(left, top), Vec2(left, bottom), Vec2(right, bottom), Vec2(right, top)},
                   PrimitiveFactory::SQUARE);
}

// A lid a third of the height tall about its centre, open at the bottom, held until the start.
void lid(StageBuilder& stage, const Vec2& centre, float width)
{
    stage.greyLine(StageBuilder::cornerListByOrientation(centre, Size(width, stage.size().height / 3.0f), 1),
                   PrimitiveFactory::SQUARE);
}

// The no-draw area over the step block, up past the top edge.
void noDrawAboveBlock(StageBuilder& stage)
{
    const Size s = stage.size();
    // The area is centred at five sixths both ways, so it covers the right third and starts two
    // thirds of the height above the floor.
    stage.noDrawArea(Size(s.width / 3.0f, s.height / 3.0f),
                     Vec2(s.width * 5.0f / 6.0f, stage.floorTop() + s.height * 5.0f / 6.0f));
}

// The balls of the steps stages: blue on the ground at the left, pink on the block.
void stepBalls(StageBuilder& stage, const platform::Sprite* block)
{
    const Size s = stage.size();
    // The height is read from the block itself, so the ball follows if the block's size changes.
    // The 80 lifts it by the floor under the block and a little clearance.
    stage.balls(Vec2(s.width / 6.0f, 80.0f),
                Vec2(s.width * 2.0f / 3.0f + 40.0f, StageBuilder::reportedSize(block).height + 80.0f));
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float third = s.width / 3.0f;

    switch (index) {
    case 0: {
        // Sizes and positions are paired by index, so both arrays need the same order and length.
        // The shapes are a bar across the middle, a column from the bar to the top edge and a
        // short one from the bottom edge; at a height of 640 the gap under the bar runs from 160
        // to 300.
        const std::array<Size, 3> sizes {{Size(c.x, 40.0f), Size(40.0f, c.y), Size(40.0f, c.y / 2.0f)}};
        const std::array<Vec2, 3> positions {{c, Vec2(c.x, c.y * 1.5f), Vec2(c.x, c.y / 4.0f)}};
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            stage.box(sizes[i], positions[i]);
        }
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        stage.floor();
        stage.balls(Vec2(c.x / 2.0f + 22.0f, 84.0f), Vec2(c.x * 1.5f - 22.0f, 84.0f));
        break;
    }
    case 1:
        stage.box(Size(468.0f, 60.0f), c);
        stage.box(Size(60.0f, 468.0f), c);
        // The area is as wide as the cross and spans 0 to 554, which at a height of 640 is exactly
        // the top of the upright: 320 + 234.
        stage.noDrawArea(Size(468.0f, 554.0f), Vec2(c.x, 277.0f));
        stage.balls(Vec2(356.0f, 372.0f), Vec2(780.0f, 372.0f));
        break;
    case 2:
        stage.box(Size(c.x, 60.0f), Vec2(c.x, 220.0f));
        // The upright starts at the bar's centre line, 220, and ends at 640, so together they form
        // an upside-down T with a ball on either arm.
        stage.box(Size(60.0f, 420.0f), Vec2(c.x, 430.0f));
        stage.noDrawArea(Size(s.width, c.y), Vec2(c.x, 220.0f));
        stage.wall(GameObjectFactory::LEFT);
        stage.wall(GameObjectFactory::RIGHT);
        stage.balls(Vec2(350.0f, 272.0f), Vec2(786.0f, 272.0f));
        break;
    case 3: {
        stage.steps();
        stage.floor();
        const platform::Sprite* block = stage.stepBlock();
        noDrawAboveBlock(stage);
        // A second area lies on the floor over the left third, up to a sixth of the height, and
        // the blue ball starts within it.
        stage.noDrawArea(Size(third, s.height / 6.0f), Vec2(s.width / 6.0f, stage.floorTop() + s.height / 12.0f));
        stepBalls(stage, block);
        break;
    }
    case 4: {
        stage.steps();
        // There is no full floor here. Centred at two thirds, this box covers the right two thirds
        // of the width, and the belt below fills the left third, under the blue ball.
        stage.placedBox(Size(2.0f * third, 60.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(2.0f * third, 0.0f));
        const platform::Sprite* block = stage.stepBlock();
        stage.belt(third, BeltConveyor::LEFT, 200, Vec2(s.width / 6.0f, 30.0f));
        noDrawAboveBlock(stage);
        stepBalls(stage, block);
        break;
    }
    case 5: {
        stage.steps();
        stage.floor();
        const platform::Sprite* block = stage.stepBlock();
        noDrawAboveBlock(stage);
        // At a height of 640 this blocks 60 to 380 across the whole width, in addition to the area
        // over the block.
        stage.noDrawArea(Size(s.width, c.y), Vec2(c.x, 220.0f));
        stepBalls(stage, block);
        break;
    }
    case 6:
        stage.floor();
        // The list holds one centre, so one lid is made. A sixth of the height is half the lid,
        // which puts its lower ends at 70 whatever the level's height, with one ball under it and
        // the other above.
        for (const Vec2& centre : {Vec2(c.x, 70.0f + s.height / 6.0f)}) {
            lid(stage, centre, 2.0f * third);
        }
        stage.balls(Vec2(c.x, s.height * 2.0f / 3.0f), Vec2(c.x, 80.0f));
        break;
    case 7:
        lid(stage, Vec2(c.x, 70.0f + s.height / 6.0f), third);
        // The ground is 20 wider than the lid, so it reaches 10 past the lid's sides and there is
        // something under both of its ends.
        stage.placedBox(Size(third + 20.0f, 60.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(c.x, 0.0f));
        stage.balls(Vec2(c.x, s.height * 2.0f / 3.0f), Vec2(c.x, 80.0f));
        break;
    case 8:
        stage.box(Size(120.0f, 40.0f), Vec2(c.x, 384.0f));
        stage.box(Size(c.x, 60.0f), Vec2(c.x / 2.0f, 30.0f));
        // The lid starts higher than in the two stages before, with its lower ends at 100. At a
        // height of 640 it reaches 313.3, which encloses the second ball at 213.3 and stays below
        // the small box at 364.
        lid(stage, Vec2(c.x, 100.0f + s.height / 6.0f), third);
        stage.balls(Vec2(c.x, s.height * 2.0f / 3.0f), Vec2(c.x, s.height / 3.0f));
        break;
    case 9:
        cup(stage, Vec2(852.0f, 165.0f));
        stage.floor();
        stage.noDrawArea(Size(284.0f, s.height), Vec2(852.0f, c.y));
        stage.balls(Vec2(284.0f, 80.0f), Vec2(852.0f, 165.0f));
        break;
    case 10:
        cup(stage, Vec2(284.0f, 165.0f));
        cup(stage, Vec2(852.0f, 165.0f));
        stage.floor();
        // The right half is blocked over the second cup, while the first stays in the open half.
        stage.noDrawHalf(StageBuilder::Half::RIGHT);
        stage.balls(Vec2(284.0f, 165.0f), Vec2(852.0f, 165.0f));
        break;
    case 11:
        // Both cups stand in blocked strips 284 wide. At a width of 1136 these are the outer
        // quarters, 0 to 284 and 852 to 1136, so the middle half is left for drawing.
        for (float x : {142.0f, 994.0f}) {
            cup(stage, Vec2(x, 165.0f));
            stage.noDrawArea(Size(284.0f, s.height), Vec2(x, c.y));
        }
        stage.floor();
        stage.balls(Vec2(142.0f, 165.0f), Vec2(994.0f, 165.0f));
        break;
    // Indices 0 to 11 have their own cases, so another index would leave the stage without objects
    // instead of reusing a layout.
    default:
        break;
    }
}

} // namespace

int Area33::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area33::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area33::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
