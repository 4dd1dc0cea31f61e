/*
 * Lays out the stages of one area by issuing calls on the StageBuilder that StageBuilder::build
 * passes to buildStage. A layout is chosen by index alone, and nothing is remembered from one
 * stage to the next. Two pairs of stages share their parts: indexes 8 and 9 run through one case
 * that branches inside, and the last two both use cup and cornerBlock, whose positions depend on
 * each other.
 */
#include "game/area/stages/Area23.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <array>
#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 22;

using Motion = StageBuilder::Motion;

// The open cup of the last two stages, in the movable grey and tinted with it.
void cup(StageBuilder& stage, Motion motion)
{
    const float x = stage.size().width * 3.0f / 4.0f;
    const float third = stage.size().height / 3.0f;
    // Four points give a left side, a base and a right side, so the top stays open. The base is at
    // a third of the height plus 70, and cornerBlock's top at a third plus 60. Keep these two
    // offsets in step, or the cup starts inside the block or far above it.
    StageBuilder::with(stage.greyLine({Vec2(x - 90.0f, third + 255.0f), Vec2(x - 90.0f, third + 70.0f),
                                       Vec2(x + 90.0f, third + 70.0f), Vec2(x + 90.0f, third + 255.0f)},
                                      PrimitiveFactory::SQUARE, motion))
        .tint(StageBuilder::MOVABLE_BYTES);
}

// The box in the bottom right corner that the cup hangs over.
void cornerBlock(StageBuilder& stage)
{
    const Size s = stage.size();
    stage.placedBox(Size(s.width / 3.0f, s.height / 3.0f), StageBuilder::BOTTOM_RIGHT, Vec2(s.width, 60.0f));
}

// Indexes outside 0 to 10 all fall to default. The worked figures below take a level 1136 by 640.
void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float twoThirdsUp = s.height * 2.0f / 3.0f;

    switch (index) {
    case 0: {
        stage.rotatingFloor(Size(c.x, 40.0f), Vec2(c.x, twoThirdsUp), 1e8f);
        stage.placedBox(Size(s.width / 4.0f - 50.0f, 40.0f), StageBuilder::LEFT_MIDDLE, Vec2(0.0f, twoThirdsUp));
        const float upright = s.height / 6.0f;
        // With the three boxes after the next one, this makes a jar round the second ball. The two
        // lids reach from 110 to 40 either side of the middle, leaving a mouth 80 wide.
        stage.box(Size(70.0f, 40.0f), Vec2(c.x - 75.0f, upright));
        stage.box(Size(40.0f, upright), Vec2(c.x - 90.0f, s.height / 12.0f));
        stage.box(Size(200.0f, 40.0f), Vec2(c.x, 10.0f));
        stage.box(Size(40.0f, upright), Vec2(c.x + 90.0f, s.height / 12.0f));
        stage.box(Size(70.0f, 40.0f), Vec2(c.x + 75.0f, upright));
        stage.balls(Vec2(s.width / 6.0f, twoThirdsUp + 40.0f), Vec2(c.x, 50.0f));
        break;
    }
    case 1:
        StageBuilder::with(stage.circleOfDiameter(80.0f, Vec2(c.x, s.height - 100.0f), StageBuilder::STATIC_GREY))
            .tint(StageBuilder::STATIC_BYTES)
            .mass(1000.0f);
        stage.weightRow(c.y);
        stage.balls(Vec2(s.width / 8.0f, c.y), Vec2(s.width * 7.0f / 8.0f, c.y));
        break;
    case 2:
        stage.floor();
        stage.boldLine(StageBuilder::sixSpokeStar(Vec2(c.x, 220.0f)), PrimitiveFactory::ROUND,
                       StageBuilder::GREY_LINE_WIDTH, StageBuilder::MOVABLE_GREY, Motion::DYNAMIC);
        for (int k = 0; k < 5; ++k) {
            const float height = k % 2 == 0 ? 60.0f : 90.0f;
            // Five blocks at a pitch of 246.5, which is (1136 - 150) / 4, so the outer two end
            // flush with the level's sides. Even k gives 60 high and odd k gives 90, so the outer
            // and middle blocks are the low ones.
            stage.placedBox(Size(150.0f, height), StageBuilder::BOTTOM_MIDDLE,
                            Vec2(c.x + 246.5f * static_cast<float>(k - 2), 60.0f));
        }
        stage.balls(Vec2(c.x - 50.0f, s.height / 4.0f + 150.0f), Vec2(c.x + 50.0f, s.height / 4.0f + 150.0f));
        break;
    case 3:
        for (float x : {s.width / 6.0f, c.x, s.width * 5.0f / 6.0f}) {
            stage.greyLine(StageBuilder::trident(Vec2(x, 170.0f)), PrimitiveFactory::SQUARE);
        }
        stage.balls(Vec2(s.width / 6.0f - 40.0f, 270.0f), Vec2(s.width * 5.0f / 6.0f + 40.0f, 270.0f));
        stage.floor();
        break;
    case 4: {
        stage.floor();
        const float roof = s.height - 50.0f;
        // The walls of the hood fill the height between the lower lips and the roof, about 427 to
        // 590, and wallY is the midpoint of that span. The lips end at 508 and 638, so the mouth
        // is 130 wide, and the second ball starts above the right lip.
        const float wallHeight = roof - twoThirdsUp;
        const float wallY = (roof + twoThirdsUp) / 2.0f;
        stage.box(Size(140.0f, 40.0f), Vec2(708.0f, twoThirdsUp));
        stage.box(Size(40.0f, wallHeight), Vec2(c.x + 190.0f, wallY));
        stage.box(Size(420.0f, 40.0f), Vec2(c.x, roof));
        stage.box(Size(40.0f, wallHeight), Vec2(c.x - 190.0f, wallY));
        stage.box(Size(150.0f, 40.0f), Vec2(433.0f, twoThirdsUp));
        stage.noDrawArea(Size(350.0f, s.height / 3.0f - 84.0f), Vec2(c.x, wallY));
        stage.balls(Vec2(c.x, s.height / 3.0f), Vec2(c.x + 120.0f, twoThirdsUp + 50.0f));
        break;
    }
    case 5:
        stage.floor();
        // The planks step down by 100 from the middle outwards: 540 high for k 0, then 440, 340,
        // 240 and 140 at k 4 and -4. The sign of k changes only the side, not the height.
        for (int k : {0, 1, 2, 3, 4, -1, -2, -3, -4}) {
            const float height = s.height - 100.0f - 100.0f * static_cast<float>(k < 0 ? -k : k);
            // Stood on the floor by half its reported height.
            StageBuilder::with(stage.box(Size(20.0f, height),
                                         Vec2(c.x - 100.0f * static_cast<float>(k), 60.0f + (height + 1.0f) / 2.0f),
                                         Motion::MOVABLE))
                .tint(StageBuilder::MOVABLE_BYTES);
        }
        // Centred on the level's edges, each block shows 20 of its width and rises to 90, which is
        // 30 above the floor's surface. This stage has no walls, so these are the stops at either
        // end.
        for (float x : {0.0f, s.width}) {
            stage.placedBox(Size(40.0f, 60.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(x, 30.0f));
        }
        stage.balls(Vec2(100.0f, s.height - 200.0f), Vec2(s.width - 80.0f, 80.0f));
        break;
    case 6: {
        const std::array<float, 3> xs {s.width / 6.0f, c.x, s.width * 5.0f / 6.0f};
        for (float x : xs) {
            stage.placedBox(Size(150.0f, 60.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(x, 0.0f));
        }
        const std::array<float, 3> heights {s.height - 300.0f, s.height - 200.0f, s.height - 300.0f};
        for (std::size_t k = 0; k < xs.size(); ++k) {
            // Stands of 410, 510 and 410, one over each block. There is no floor, so the spaces
            // between the blocks are open.
            stage.greyLine(StageBuilder::yStand(xs[k], 70.0f + heights[k]), PrimitiveFactory::ROUND, Motion::DYNAMIC);
        }
        stage.balls(Vec2(xs[0], 390.0f), Vec2(xs[2], 390.0f));
        break;
    }
    case 7: {
        stage.floor();
        const std::array<float, 5> heights {s.height - 300.0f, s.height - 400.0f, s.height - 200.0f, s.height - 400.0f,
                                            s.height - 300.0f};
        for (int k = 1; k <= 5; ++k) {
            // k starts at 1, so all five stands are right of the middle, at about 663, 757, 852,
            // 947 and 1041, and the height is read at k - 1.
            const float x = c.x + static_cast<float>(k) * s.width / 12.0f;
            const float footY = k == 2 ? 65.0f : 70.0f;
            stage.greyLine(StageBuilder::yStand(x, heights[k - 1] + 85.0f, 25.0f, footY), PrimitiveFactory::ROUND,
                           Motion::DYNAMIC);
        }
        const float quarterOut = c.x + s.width * 3.0f / 12.0f;
        // The first ball mirrors the third stand, at 284 against 852. The second starts half a
        // pitch right of that stand, between it and the fourth.
        stage.balls(Vec2(s.width - quarterOut, c.y + 50.0f), Vec2(quarterOut + s.width / 24.0f, 100.0f));
        break;
    }
    case 8:
    case 9:
        stage.floor();
        if (index == 8) {
            stage.wall(GameObjectFactory::LEFT);
            stage.wall(GameObjectFactory::RIGHT);
        }
        // The zone leaves a strip of 200 at each side and 100 along the top for drawing. The row
        // of weights added at the end is at 490, inside the zone, whose top is at 540.
        stage.noDrawArea(Size(s.width - 400.0f, s.height - 100.0f), Vec2(c.x, (s.height - 100.0f) / 2.0f));
        if (index == 8) {
            stage.polygon({Vec2(c.x - 200.0f, 60.0f), Vec2(c.x, c.y), Vec2(c.x + 200.0f, 60.0f)},
                          StageBuilder::STATIC_GREY);
            stage.balls(Vec2(s.width / 8.0f, 120.0f), Vec2(s.width * 7.0f / 8.0f, 120.0f));
        } else {
            // The ramp climbs from 60 to 160 across the level, which is why the right ball starts
            // at 240 and the left at 120; at one shared height the right one would be below the
            // slope's surface or close to it.
            stage.polygon({Vec2(0.0f, 0.0f), Vec2(0.0f, 60.0f), Vec2(s.width, s.height / 4.0f), Vec2(s.width, 0.0f)},
                          StageBuilder::STATIC_GREY);
            stage.balls(Vec2(s.width / 8.0f, 120.0f), Vec2(s.width * 7.0f / 8.0f, 240.0f));
        }
        stage.weightRow(s.height - 150.0f);
        break;
    case 10:
        stage.floor();
        stage.wall(GameObjectFactory::LEFT);
        stage.wall(GameObjectFactory::RIGHT);
        cup(stage, Motion::DYNAMIC);
        cornerBlock(stage);
        stage.balls(Vec2(s.width / 4.0f, 90.0f), Vec2(s.width * 3.0f / 4.0f, s.height / 3.0f + 160.0f));
        break;
    default:
        stage.floor();
        cup(stage, Motion::MOVABLE);
        cornerBlock(stage);
        // Differs from the stage before in three ways: the cup is MOVABLE, there are no side
        // walls, and this zone closes the whole right third, cup and corner block included.
        stage.noDrawArea(Size(s.width / 3.0f, s.height), Vec2(s.width - s.width / 6.0f, c.y));
        stage.balls(Vec2(s.width / 4.0f, 90.0f), Vec2(s.width * 3.0f / 4.0f, s.height / 3.0f + 160.0f));
        break;
    }
}

} // namespace

int Area23::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area23::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area23::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
