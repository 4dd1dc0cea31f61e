/*
 * Lays out the stages of a story area that combines belts, boxes and zones closed to drawing. As a
 * callback of the StageBuilder, buildStage picks a layout by index and adds its pieces through the
 * builder. The zones are sized from the stage or from nearby pieces, so a change to a block or
 * ledge often has to be matched in its zone and balls. setObject is defined ahead of buildStage
 * and is itself passed to the builder in one of the layouts.
 */
#include "game/area/stages/Area10.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/Sprite.h"

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 9;

} // namespace

platform::Node* Area10::setObject(platform::Node* node, const Vec2& position)
{
    // Fixes the colour, which leaves the two-argument form that objectBox is given as its placing
    // function.
    return StageBuilder::setObject(node, position, StageBuilder::OBJECT_GREY);
}

namespace {

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();

    switch (index) {
    case 0:
        // Each belt's inner end is 300 - 134 = 166 from the centre, so the balls at 180 start just
        // 14 in from those ends.
        stage.belt(268.0f, BeltConveyor::LEFT, 600, Vec2(c.x - 300.0f, c.y));
        stage.belt(268.0f, BeltConveyor::RIGHT, 700, Vec2(c.x + 300.0f, c.y));
        stage.balls(Vec2(c.x - 180.0f, c.y + 50.0f), Vec2(c.x + 180.0f, c.y + 50.0f));
        stage.noDrawArea(Size(s.width, 300.0f), Vec2(c.x, 142.0f));
        stage.floor();
        break;
    case 1:
        stage.belt(468.0f, BeltConveyor::LEFT, 200, Vec2(c.x, 520.0f));
        stage.belt(468.0f, BeltConveyor::RIGHT, 500, c);
        stage.box(Size(468.0f, 160.0f), Vec2(c.x, 80.0f));
        // Half the stage height, centred: the zone covers the middle half, from a quarter to three
        // quarters of the way up, and is as wide as the belts.
        stage.noDrawArea(Size(468.0f, c.y), c);
        stage.balls(Vec2(c.x, 570.0f), Vec2(c.x, c.y + 50.0f));
        break;
    case 2: {
        stage.belt(c.x, BeltConveyor::LEFT, 200, Vec2(c.x, c.y + 100.0f));
        stage.belt(c.x, BeltConveyor::RIGHT, 300, Vec2(c.x, c.y - 100.0f));
        // The zones lie in opposite corners. On a stage of 1000 by 600 one covers x 0 to 400 in
        // the upper half and the other x 600 to 1000 in the lower half.
        const Size band(s.width * 2.0f / 5.0f, c.y);
        stage.noDrawArea(band, Vec2(s.width / 5.0f, c.y + c.y / 2.0f));
        stage.noDrawArea(band, Vec2(s.width * 4.0f / 5.0f, c.y / 2.0f));
        stage.balls(Vec2(c.x, c.y + 150.0f), Vec2(c.x, c.y - 50.0f));
        stage.floor();
        break;
    }
    case 3: {
        const Size block(c.x / 2.0f + 100.0f, 60.0f);
        stage.boxes(block, {Vec2(block.width / 2.0f, 30.0f), Vec2(s.width - block.width / 2.0f, 30.0f)});
        stage.balls(Vec2(142.0f, 130.0f), Vec2(994.0f, 80.0f));
        // The zone covers everything right of the left block, including the right block. With a
        // width of 1000 the block is 350 wide and the zone runs from 350 to 1000, so drawing stays
        // possible above the left block.
        const float open = s.width - block.width;
        stage.noDrawArea(Size(open, s.height), Vec2(block.width + open / 2.0f, c.y));
        break;
    }
    case 4: {
        stage.noDrawAreaAbove(stage.placedBox(Size(c.x, 40.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(c.x, 100.0f)),
                              100.0f);
        stage.balls(Vec2(234.0f, c.y), Vec2(902.0f, c.y));
        break;
    }
    case 5:
        stage.boxes(Size(100.0f, 40.0f), {Vec2(200.0f, 180.0f), Vec2(s.width - 200.0f, 180.0f)});
        stage.balls(Vec2(200.0f, 222.0f), Vec2(s.width - 200.0f, 222.0f));
        // On a stage 1136 wide the zone spans 150 to 986, which matches the outer sides of the two
        // boxes.
        stage.noDrawArea(Size(836.0f, c.y), c);
        break;
    case 6:
        stage.box(Size(c.x, 40.0f), c);
        stage.noDrawHalf(StageBuilder::Half::MIDDLE);
        stage.floor();
        stage.balls(Vec2(c.x, c.y + 40.0f), Vec2(c.x, stage.ballOnFloor()));
        break;
    case 7: {
        const float column = c.x / 2.5f;
        // Nine tenths of the stage width. The slab is a quarter of the width, so with a width of
        // 1000 it spans 775 to 1025 and runs past the right edge.
        const float slabX = c.x / 5.0f * 9.0f;
        stage.box(Size(column, 40.0f), Vec2(column / 2.0f, 240.0f));
        stage.box(Size(c.x / 2.0f, 60.0f), Vec2(slabX, 30.0f));
        stage.box(Size(c.x / 2.0f, 60.0f), Vec2(c.x, 30.0f));
        // A wall on the left edge that reaches from the shelf to far above the stage. For a height
        // of 640 it is 960.25 tall around y = 720, so its foot at 239.875 ends inside the shelf,
        // which spans 220 to 260.
        stage.box(Size(40.0f, c.y + s.height + 0.25f), Vec2(20.0f, s.height + 80.0f));
        stage.balls(Vec2(column / 2.0f, 283.0f), Vec2(slabX, stage.ballOnFloor()));
        stage.noDrawArea(Size(column, s.height), Vec2(column / 2.0f, c.y));
        break;
    }
    case 8:
        stage.balls(Vec2(c.x, c.y + 40.0f), Vec2(s.width * 2.0f / 3.0f + 100.0f, s.height / 3.0f - 50.0f));
        stage.box(Size(s.width * 2.0f / 3.0f, 40.0f), c);
        stage.noDrawArea(Size(300.0f, c.y), Vec2(c.x, c.y / 2.0f));
        break;
    case 9:
        // On a stage of 1136 by 640 this covers x 617 to 1105 and y 70 to 240, so the ball at
        // (1056, 100) starts inside it.
        stage.noDrawArea(Size(c.x - 80.0f, c.y - 150.0f), Vec2(861.0f, 155.0f));
        stage.belt(c.x, BeltConveyor::LEFT, 600, Vec2(852.0f, 40.0f));
        stage.belt(s.width / 4.0f, BeltConveyor::RIGHT, 600, Vec2(268.0f, 220.0f));
        stage.belt(s.width / 4.0f, BeltConveyor::LEFT, 600, Vec2(c.x, 270.0f));
        stage.belt(s.width / 6.0f, BeltConveyor::RIGHT, 600, Vec2(868.0f, 420.0f));
        stage.balls(Vec2(80.0f, 420.0f), Vec2(1056.0f, 100.0f));
        break;
    case 10: {
        // Two slabs of this width leave a gap of 200 in the middle, whatever the stage width.
        const Size slab(c.x - 100.0f, 60.0f);
        const Size ledge(c.x - 300.0f, 40.0f);
        stage.objectBox(Area10::setObject, slab, Vec2(slab.width / 2.0f, 30.0f));
        stage.objectBox(Area10::setObject, slab, Vec2(s.width - slab.width / 2.0f, 30.0f));
        stage.objectBox(Area10::setObject, ledge, Vec2(s.width / 4.0f, c.y));
        stage.objectBox(Area10::setObject, ledge, Vec2(s.width * 3.0f / 4.0f, c.y));
        stage.noDrawArea(Size(ledge.width, s.height), Vec2(s.width / 4.0f, c.y));
        // From x = 718 on, as wide as a slab: it reaches 50 beyond the right edge.
        stage.noDrawArea(Size(slab.width, s.height), Vec2(718.0f + slab.width / 2.0f, c.y));
        // With a width of 1136 the ledges span 150 to 418 and 718 to 986, so each ball sits 20 in
        // from its ledge's outer end.
        stage.balls(Vec2(170.0f, c.y + 40.0f), Vec2(966.0f, c.y + 40.0f));
        break;
    }
    default: {
        // The layout works in fifths of the width. At 1000 the ledges span 200 to 400 and 600 to
        // 800, while the slabs below leave a gap from 400 to 600. Each zone is as wide as its
        // ledge and fills the upper half of the stage above it.
        const Size ledge(s.width / 5.0f, 40.0f);
        const float left = s.width * 3.0f / 10.0f;
        const float right = s.width * 7.0f / 10.0f;
        stage.boxes(ledge, {Vec2(left, 300.0f), Vec2(right, 300.0f)});
        const Size slab(s.width * 2.0f / 5.0f, 60.0f);
        stage.boxes(slab, {Vec2(slab.width / 2.0f, 30.0f), Vec2(s.width - slab.width / 2.0f, 30.0f)});
        stage.noDrawArea(Size(ledge.width, c.y), Vec2(left, c.y + c.y / 2.0f));
        stage.noDrawArea(Size(ledge.width, c.y), Vec2(right, c.y + c.y / 2.0f));
        stage.balls(Vec2(left, 340.0f), Vec2(right, 340.0f));
        break;
    }
    }
}

} // namespace

int Area10::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area10::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}
