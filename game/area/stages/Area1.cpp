/*
 * Lays out the stages of one story area by handing buildStage to the StageBuilder as a callback.
 * The callback reads the stage's measures first and then picks one layout by index. Many positions
 * are worked out from the width, the floor or the ball radius, so that blocks meet the edges and
 * balls rest on surfaces; the rest are fixed stage points.
 */
#include "game/area/stages/Area1.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 0;

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float base = stage.base();
    const float onFloor = stage.ballOnFloor();
    const float r = StageBuilder::BALL_RADIUS;
    // The balls of the first stages float 250 either side of the centre, 100 above it.
    const Vec2 blueInAir(c.x - 250.0f, c.y + 100.0f);
    const Vec2 pinkInAir(c.x + 250.0f, c.y + 100.0f);

    switch (index) {
    case 0:
        stage.floor();
        stage.balls(blueInAir, pinkInAir);
        break;
    case 1:
        stage.floor();
        stage.balls(blueInAir, Vec2(pinkInAir.x, onFloor));
        break;
    case 2:
        stage.floor();
        stage.balls(Vec2(blueInAir.x, onFloor), Vec2(pinkInAir.x, onFloor));
        break;
    case 3:
        // The hill's feet are 180 from the centre and the balls 250, so their centres hang 70
        // outside it.
        stage.polygon({Vec2(c.x - 180.0f, base), Vec2(c.x, 270.0f), Vec2(c.x + 180.0f, base)}, StageBuilder::BYTE_GREY);
        stage.floor();
        stage.balls(blueInAir, pinkInAir);
        break;
    case 4: {
        const float ledgeTop = 200.0f;
        // On a stage 1200 wide the top is flat up to x = 400 and slopes down to height 60 at x =
        // 600; the blue ball rests on the flat part at x = 250.
        stage.polygon({Vec2(0.0f, 60.0f), Vec2(0.0f, ledgeTop), Vec2(s.width / 3.0f, ledgeTop), Vec2(c.x, 60.0f)},
                      StageBuilder::STATIC_GREY);
        stage.balls(Vec2(c.x / 2.0f - 50.0f, ledgeTop + r), Vec2(s.width - 300.0f, onFloor));
        stage.floor();
        break;
    }
    case 5: {
        // Taking 220 off each half leaves a gap of 440 between the blocks, whatever the width.
        // Each ball stands in the gap, touching its block's side.
        const Size block(s.width / 2.0f - 220.0f, 90.0f);
        const float y = base + block.height / 2.0f;
        stage.box(block, Vec2(block.width / 2.0f, y));
        stage.box(block, Vec2(s.width - block.width / 2.0f, y));
        stage.balls(Vec2(block.width + r, onFloor), Vec2(s.width - block.width - r, onFloor));
        stage.floor();
        break;
    }
    case 6: {
        const Size high(408.0f, 320.0f);
        const Size low(408.0f, 60.0f);
        stage.floor();
        stage.box(high, Vec2(high.width / 2.0f, base + high.height / 2.0f));
        stage.box(low, Vec2(s.width - low.width / 2.0f, base + low.height / 2.0f));
        stage.balls(Vec2(s.width / 4.0f, base + high.height + r), Vec2(s.width * 3.0f / 4.0f, base + low.height + r));
        break;
    }
    case 7: {
        const float rampTop = 170.0f;
        stage.polygon({Vec2(468.0f, 60.0f), Vec2(752.0f, rampTop), Vec2(752.0f, 60.0f)}, StageBuilder::STATIC_GREY);
        // The block starts at x = 752, where the ramp ends, and has the ramp's top height, so the
        // two form one unbroken surface.
        const Size block(s.width - 752.0f, rampTop);
        stage.box(block, Vec2(s.width - block.width / 2.0f, block.height / 2.0f));
        stage.balls(Vec2(234.0f, onFloor), Vec2(s.width - 200.0f, rampTop + r));
        stage.floor();
        break;
    }
    case 8: {
        const float width = s.width / 3.0f;
        // Anchored by opposite bottom corners at the same point, the boxes meet at the centre
        // line. With a width of 1200 they span 200 to 600 and 600 to 1000, and the balls at 400
        // and 800 sit mid-box.
        stage.placedBox(Size(width, 420.0f), StageBuilder::BOTTOM_RIGHT, Vec2(c.x, 0.0f));
        stage.placedBox(Size(width, 90.0f), StageBuilder::BOTTOM_LEFT, Vec2(c.x, 0.0f));
        stage.balls(Vec2(s.width / 3.0f, 420.0f + r), Vec2(s.width * 2.0f / 3.0f, 90.0f + r));
        break;
    }
    case 9: {
        const Size shelf(268.0f, 40.0f);
        const float y = 300.0f;
        stage.box(shelf, Vec2(c.x / 2.0f, y));
        stage.box(shelf, Vec2(c.x * 3.0f / 2.0f, y));
        stage.floor();
        // A shelf is placed by its centre, so its top is at 300 + 20 = 320 and the ball's centre
        // lies one radius above that.
        stage.balls(Vec2(c.x / 2.0f, y + shelf.height / 2.0f + r),
                    Vec2(c.x * 3.0f / 2.0f, y + shelf.height / 2.0f + r));
        break;
    }
    case 10: {
        const Size outer(314.0f, 200.0f);
        const Size inner(142.0f, 160.0f);
        // Steps down towards the middle: the outer block covers 0 to 314 at height 200, the inner
        // one 314 to 456 at height 160, and the right side mirrors them. Each ball's inward side
        // is flush with the edge of its outer block, one radius from the drop.
        stage.box(outer, Vec2(outer.width / 2.0f, outer.height / 2.0f));
        stage.box(inner, Vec2(outer.width + inner.width / 2.0f, inner.height / 2.0f));
        stage.box(outer, Vec2(s.width - outer.width / 2.0f, outer.height / 2.0f));
        stage.box(inner, Vec2(s.width - outer.width - inner.width / 2.0f, inner.height / 2.0f));
        stage.balls(Vec2(outer.width - r, outer.height + r), Vec2(s.width - outer.width + r, outer.height + r));
        break;
    }
    default: {
        // Index 11 lands here. The upper ball takes its place from the bar sprite, so it stays on
        // top if the bar is moved or resized.
        platform::Sprite* bar = stage.box(Size(368.0f, 40.0f), Vec2(c.x, 250.0f));
        const Vec2 barPosition = bar->getPosition();
        stage.balls(Vec2(barPosition.x, barPosition.y + bar->getContentSize().height / 2.0f + r), Vec2(c.x, onFloor));
        stage.floor();
        break;
    }
    }
}

} // namespace

int Area1::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area1::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}
