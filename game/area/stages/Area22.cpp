/*
 * Lays out the stages of one area as runs of calls on a StageBuilder. getLevelinArea hands
 * buildStage to StageBuilder::build as a function, with the area id and the index, and returns
 * what build gives back. buildStage picks a layout by index and adds boxes, boards, no-draw zones
 * and the two balls. No state is kept here between stages; it all goes into the builder passed in.
 */
#include "game/area/stages/Area22.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "game/system/object/CantTouchArea.h"
#include "game/system/object/RotateFloor.h"
#include "platform/render/Sprite.h"

#include <cstdint>
#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 21;
constexpr float BEAD_MASS = 1000.0f;
constexpr std::uint8_t HALF_SEEN_AREA = 120;

// A heavy board in the middle of the lower third between a left box at the same height and a
// right box against the right edge at rightY, with no-draw bands over the pivot and the right
// quarter.
void boardBetweenShelves(StageBuilder& stage, float rightY)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float third = s.height / 3.0f;
    stage.rotatingFloor(Size(c.x, 40.0f), Vec2(c.x, third), StageBuilder::HEAVY_BOARD_MOMENT);
    // The board covers the middle half of the width, so a shelf 50 shorter than a quarter leaves a
    // gap of 50 at either end of it. At width 1136 the board runs from 284 to 852, the left shelf
    // ends at 234 and the right one starts at 902.
    const Size shelf(s.width / 4.0f - 50.0f, 40.0f);
    stage.placedBox(shelf, StageBuilder::LEFT_MIDDLE, Vec2(0.0f, third));
    stage.placedBox(shelf, StageBuilder::RIGHT_MIDDLE, Vec2(s.width, rightY));
    stage.noDrawArea(Size(40.0f, s.height), c);
    stage.noDrawArea(Size(s.width / 4.0f, s.height), Vec2(s.width * 7.0f / 8.0f, c.y));
}

} // namespace

// Also passed by stage index 2 as the callback of objectBox, so its signature must stay a node and
// a position; the colour is fixed here because the callback has no place for it.
platform::Node* Area22::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}

namespace {

// There is no range check: default serves index 11 and any other value not listed. Fixed numbers
// are mixed with fractions of the level's size, so parts line up exactly at one size only; the
// figures below take 1136 by 640.
void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float third = s.height / 3.0f;

    switch (index) {
    case 0: {
        const Size ledge(300.0f, 40.0f);
        stage.placedBox(ledge, StageBuilder::LEFT_MIDDLE, Vec2(0.0f, c.y));
        stage.placedBox(ledge, StageBuilder::RIGHT_MIDDLE, Vec2(s.width, c.y));
        stage.noDrawArea(Size(100.0f, s.height), c);
        stage.balls(Vec2(150.0f, third * 2.0f + 10.0f), Vec2(986.0f, c.y + 40.0f));
        break;
    }
    case 1: {
        // The pivot comes out at x 752, the same as the fixed cup.x, so the board sits centred
        // above the cup. Its left end is at 468, 100 from the end of the left box.
        stage.rotatingFloor(Size(c.x, 40.0f), Vec2(s.width * 3.0f / 4.0f - 100.0f, third * 2.0f),
                            StageBuilder::HEAVY_BOARD_MOMENT);
        stage.placedBox(Size(368.0f, 40.0f), StageBuilder::LEFT_MIDDLE, Vec2(0.0f, third * 2.0f));
        const Vec2 cup(752.0f, 100.0f);
        // Two slabs joined by an upright on the right, which leaves the cup open to the left. The
        // upright reaches up to about 127, level with the top of the upper slab, so the corner has
        // no slit.
        stage.sizedBoxes({{Size(200.0f, 40.0f), Vec2(cup.x, s.height / 6.0f)},
                          {Size(200.0f, 40.0f), Vec2(cup.x, 10.0f)},
                          {Size(40.0f, s.height / 6.0f + 40.0f), Vec2(cup.x + 90.0f, s.height / 12.0f)}});
        stage.noDrawArea(Size(s.width, third), Vec2(c.x, third / 2.0f));
        stage.balls(Vec2(s.width / 4.0f, 540.0f), Vec2(cup.x, cup.y - 50.0f));
        break;
    }
    case 2: {
        stage.wall(GameObjectFactory::LEFT);
        stage.wall(GameObjectFactory::RIGHT);
        const Vec2 pink(c.x, 520.0f);
        stage.noDrawArea(Size(142.0f, 260.0f), pink);
        stage.objectBox(Area22::setObject, Size(384.0f, 60.0f), Vec2(222.0f, 30.0f));
        stage.objectBox(Area22::setObject, Size(184.0f, 40.0f), Vec2(1014.0f, 220.0f));
        // This box and the upright after it form an L round the second ball. The box's top is at
        // 390 and the upright's right edge at 497, exactly the lower and left edges of the no-draw
        // zone.
        stage.objectBox(Area22::setObject, Size(142.0f, 40.0f), Vec2(c.x, 370.0f));
        stage.objectBox(Area22::setObject, Size(40.0f, 290.0f), Vec2(477.0f, 495.0f));
        stage.balls(Vec2(80.0f, 120.0f), pink);
        break;
    }
    case 3: {
        const float fifth = s.width / 5.0f;
        const float y = c.y + 20.0f;
        const std::vector<Vec2> positions {Vec2(s.width / 10.0f, y), Vec2(s.width * 9.0f / 10.0f, y), Vec2(c.x, y)};
        stage.boxes(Size(fifth, 40.0f), positions);
        stage.noDrawArea(Size(fifth, s.height), c);
        // The second ball starts at seven tenths of the width, the middle of the gap between the
        // centre and right boxes, so it has no box under it. The first starts over the left box.
        stage.balls(positions[0] + Vec2(0.0f, 40.0f), positions[1] + Vec2(-fifth, 40.0f));
        break;
    }
    case 4:
        stage.placedBox(Size(618.0f, 40.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(0.0f, 0.0f));
        stage.placedBox(Size(408.0f, 40.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(s.width * 3.0f / 4.0f + 80.0f, 0.0f));
        // The post runs from 220 to 740, past the top of the level, so the only way by is
        // underneath. Both balls start to its left, in the no-draw half.
        stage.box(Size(40.0f, 520.0f), Vec2(588.0f, 480.0f));
        stage.noDrawArea(Size(c.x, s.height), Vec2(c.x / 2.0f, c.y));
        stage.balls(Vec2(200.0f, 80.0f), Vec2(80.0f, 80.0f));
        stage.wall(GameObjectFactory::LEFT);
        stage.wall(GameObjectFactory::RIGHT);
        break;
    case 5:
        for (const Vec2& quarter : {Vec2(c.x / 2.0f, c.y / 2.0f), Vec2(c.x * 1.5f, c.y * 1.5f)}) {
            stage.noDrawArea(Size(c.x, c.y), quarter);
        }
        stage.box(Size(468.0f, 60.0f), Vec2(c.x * 1.5f, 30.0f));
        stage.balls(Vec2(c.x / 2.0f, 480.0f), Vec2(c.x * 1.5f, 160.0f));
        break;
    case 6:
        stage.floor();
        stage.wall(GameObjectFactory::LEFT);
        stage.wall(GameObjectFactory::RIGHT);
        stage.noDrawArea(Size(438.0f, 330.0f), Vec2(250.0f, 475.0f));
        // The shelf's top is at 310, where the no-draw zone begins, so the space above it is
        // closed to drawing right down to the surface.
        stage.box(Size(468.0f, 40.0f), Vec2(234.0f, s.height - 350.0f));
        stage.balls(Vec2(284.0f, 80.0f), Vec2(284.0f, 505.0f));
        break;
    case 7:
        boardBetweenShelves(stage, third * 2.0f);
        stage.balls(Vec2(150.0f, third + 40.0f), Vec2(986.0f, third * 2.0f + 40.0f));
        break;
    case 8: {
        stage.rotatingFloor(Size(c.x, 40.0f), Vec2(752.0f, c.y), StageBuilder::HEAVY_BOARD_MOMENT);
        stage.placedBox(Size(368.0f, 40.0f), StageBuilder::LEFT_MIDDLE, Vec2(0.0f, third * 2.0f));
        const Vec2 nook(184.0f, c.y);
        stage.sizedBoxes({{Size(200.0f, 30.0f), nook + Vec2(90.0f, 10.0f)},
                          {Size(200.0f, 30.0f), nook + Vec2(90.0f, -90.0f)},
                          {Size(30.0f, 120.0f), nook + Vec2(5.0f, -40.0f)}});
        stage.noDrawArea(Size(s.width, third), c);
        stage.balls(Vec2(s.width / 4.0f, 540.0f), nook + Vec2(60.0f, -40.0f));
        break;
    }
    case 9: {
        // Anchored by its bottom edge, the platform fills y 320 to 380, and the upright splits its
        // top in two. The balls at 309 and 827 each start 25 inside an outer end.
        stage.placedBox(Size(c.x, 60.0f), StageBuilder::BOTTOM_MIDDLE, c);
        stage.sizedBoxes({{Size(250.0f, 60.0f), Vec2(125.0f, 30.0f)},
                          {Size(250.0f, 60.0f), Vec2(s.width - 100.0f, 30.0f)},
                          {Size(40.0f, c.y), Vec2(c.x, 480.0f)}});
        // No moment of its own: the board keeps the floor's.
        stage.rotatingFloor(Size(c.x, 60.0f), Vec2(c.x, 30.0f), RotateFloor::BOARD_MOMENT);
        StageBuilder::with(stage.noDrawArea(Size(c.x, s.height), c)).opacity(HALF_SEEN_AREA);
        stage.balls(Vec2(309.0f, 400.0f), Vec2(827.0f, 400.0f));
        break;
    }
    case 10: {
        stage.rotatingFloor(Size(s.width / 3.0f, 40.0f), Vec2(s.width * 5.0f / 8.0f + 70.0f, c.y - 40.0f),
                            RotateFloor::BOARD_MOMENT);
        stage.polygon({Vec2(0.0f, 0.0f), Vec2(0.0f, 470.0f), Vec2(c.x, 380.0f), Vec2(c.x, 0.0f)},
                      StageBuilder::STATIC_GREY);
        const Vec2 first(s.width / 4.0f, s.height * 3.0f / 4.0f);
        // Each step of 50 across goes 10 down, close to the fall of the slope below (90 over half
        // the width). Centres are about 51 apart and beads 40 wide, so they start without
        // touching, in a row between the two balls.
        for (const Vec2& offset : {Vec2(0.0f, 0.0f), Vec2(50.0f, -10.0f), Vec2(-50.0f, 10.0f)}) {
            StageBuilder::with(
                stage.circleOfDiameter(40.0f, first + offset, StageBuilder::STATIC_GREY, StageBuilder::Motion::MOVABLE))
                .tint(StageBuilder::MOVABLE_BYTES)
                .mass(BEAD_MASS);
        }
        stage.noDrawArea(Size(c.x, s.height), Vec2(c.x / 2.0f, c.y));
        stage.balls(Vec2(100.0f, 520.0f), Vec2(468.0f, 440.0f));
        stage.wall(GameObjectFactory::RIGHT);
        break;
    }
    default:
        boardBetweenShelves(stage, c.y);
        stage.wall(GameObjectFactory::RIGHT);
        stage.wall(GameObjectFactory::LEFT);
        stage.placedBox(Size(s.width / 4.0f, 40.0f), StageBuilder::TOP_MIDDLE, Vec2(s.width * 7.0f / 8.0f, s.height));
        stage.balls(Vec2(150.0f, third + 50.0f), Vec2(986.0f, c.y + 40.0f));
        break;
    }
}

} // namespace

int Area22::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area22::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}
