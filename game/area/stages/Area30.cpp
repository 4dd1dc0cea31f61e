/*
 * Lays out the twelve stages of one story area, several of them built around a laser that a switch
 * removes. getLevelinArea passes buildStage to StageBuilder::build, and buildStage selects the
 * layout by index. Most places are fractions of the level's size plus fixed offsets, so pieces
 * that touch must be changed together. A laser is created before its switch, because the switch is
 * given the laser's pointer. setObject stands apart from this path and forwards a node supplied by
 * the caller.
 */
#include "game/area/stages/Area30.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/Sprite.h"

#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 29;

// A laser across the level at a height with a switch that removes it.
void laserWithSwitch(StageBuilder& stage, float length, const Vec2& laserAt, const Vec2& switchAt)
{
    // The pointer links the two pieces: the switch acts on the lasers in its list, so the laser
    // has to be made first.
    Laser* laser = stage.laser(length, laserAt);
    stage.switchFor({laser}, switchAt);
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const float w = stage.size().width;
    const float h = stage.size().height;
    const auto ofW = [w](double fraction) { return StageBuilder::share(fraction, w); };
    const auto ofH = [h](double fraction) { return StageBuilder::share(fraction, h); };
    const Size shelf(120.0f, 40.0f);

    switch (index) {
    case 0:
        stage.boxes(shelf, {Vec2(60.0f, ofH(0.4)), Vec2(w - 60.0f, ofH(0.4)), Vec2(c.x, 60.0f)});
        // The outer shelves cover 120 at either side, so a laser of w - 240 exactly fills the
        // space between them. At a width of 1136 it is 896 long. The ball offset of 42 is half the
        // shelf's 40 plus 22.
        laserWithSwitch(stage, w - 240.0f, Vec2(c.x, ofH(0.4)), Vec2(w - 60.0f, ofH(0.4) + 36.0f));
        stage.balls(Vec2(60.0f, ofH(0.4) + 42.0f), Vec2(c.x, 102.0f));
        break;
    case 1:
        stage.box(Size(240.0f, 40.0f), Vec2(120.0f, ofH(0.4)));
        stage.boxes(shelf, {Vec2(w - 60.0f, ofH(0.7)), Vec2(c.x, 60.0f)});
        laserWithSwitch(stage, w, Vec2(c.x, ofH(0.4)), Vec2(w - 60.0f, ofH(0.7) + 36.0f));
        stage.balls(Vec2(120.0f, ofH(0.4) + 42.0f), Vec2(c.x, 102.0f));
        break;
    case 2:
        stage.box(Size(w / 3.0f, 40.0f), Vec2(c.x, ofH(0.3)));
        stage.box(Size(w / 1.5f, 40.0f), Vec2(c.x, 20.0f));
        // The laser at half the height lies between the upper ball at 0.8 and the switch, which
        // sits on the shelf at 0.3.
        laserWithSwitch(stage, w, c, Vec2(c.x, ofH(0.3) + 39.0f));
        stage.balls(Vec2(c.x, 82.0f), Vec2(c.x, ofH(0.8)));
        break;
    case 3:
        stage.box(Size(w / 2.0f, 40.0f), Vec2(c.x, ofH(0.3)));
        stage.box(Size(80.0f, 40.0f), Vec2(c.x, ofH(0.7)));
        laserWithSwitch(stage, w, Vec2(c.x, ofH(0.3)), Vec2(c.x, ofH(0.7) + 36.0f));
        stage.floor();
        stage.balls(Vec2(c.x, ofH(0.3) + 42.0f), Vec2(c.x, 82.0f));
        break;
    case 4: {
        // The two sides, the base and the laser enclose a basin, with the ridge dividing its
        // floor. The ridge stops 70 short of either side's centre line, and half a side takes 20
        // of that, so 50 of flat floor is left for a ball on each side.
        const Size side(40.0f, 250.0f);
        const float bottom = ofH(0.2);
        stage.box(side, Vec2(w / 4.0f, ofH(0.4) - 23.0f));
        stage.box(Size(w / 2.0f, 40.0f), Vec2(c.x, bottom));
        stage.box(side, Vec2(w * 3.0f / 4.0f, ofH(0.4) - 23.0f));
        stage.polygon(
            {Vec2(c.x + 70.0f - w / 4.0f, bottom), Vec2(c.x, bottom + 160.0f), Vec2(c.x - 70.0f + w / 4.0f, bottom)},
            StageBuilder::STATIC_GREY);
        // This laser gets no switch, so nothing in this stage is set up to remove it.
        stage.laser(w / 2.0f, Vec2(c.x, ofH(0.6) - 34.0f));
        stage.balls(Vec2(ofW(0.3), bottom + 42.0f), Vec2(ofW(0.7), bottom + 42.0f));
        break;
    }
    case 5:
        stage.boxes(shelf, {Vec2(c.x, ofH(0.5)), Vec2(c.x, ofH(0.15))});
        laserWithSwitch(stage, w, Vec2(c.x, ofH(0.4)), Vec2(c.x, ofH(0.5) + 39.0f));
        stage.balls(Vec2(ofW(0.4), ofH(0.8)), Vec2(c.x, ofH(0.15) + 42.0f));
        break;
    case 6:
        stage.polygon({Vec2(300.0f, c.y - 150.0f), Vec2(c.x, h - 150.0f), Vec2(w - 300.0f, c.y - 150.0f)},
                      StageBuilder::STATIC_GREY);
        // The strips cover 300 at either edge, and the triangle and the box below both span
        // exactly what is left between them, 536 at a width of 1136.
        stage.noDrawArea(Size(300.0f, h), Vec2(150.0f, c.y));
        stage.noDrawArea(Size(300.0f, h), Vec2(w - 150.0f, c.y));
        // The box counts as 61 high, one more than requested, so half of 61 stands it on the
        // bottom edge.
        stage.box(Size(w - 2.0f * 300.0f, 60.0f), Vec2(c.x, 61.0f / 2.0f));
        stage.balls(Vec2(c.x - 150.0f, h - 100.0f), Vec2(c.x + 150.0f, 80.0f));
        break;
    case 7: {
        // A thick hook: up, across, down the right side, back along the bottom and up again.
        const float a = ofW(0.4);
        const float b = ofH(0.45) - 8.0f;
        stage.boldLine({Vec2(a - 200.0f, b - 70.0f), Vec2(a - 200.0f, b + 50.0f), Vec2(a + 400.0f, b + 50.0f),
                        Vec2(a + 400.0f, b - 250.0f), Vec2(a, b - 250.0f), Vec2(a, b - 130.0f)},
                       PrimitiveFactory::SQUARE, 60.0f, StageBuilder::STATIC_GREY);
        // The area starts at about the hook's outer right side and runs past the level's edge. At
        // a width of 1136 it covers roughly 883 to 1224.
        stage.noDrawArea(Size(ofW(0.3), h), Vec2(ofW(0.92) + 8.0f, c.y));
        stage.balls(Vec2(ofW(0.55), ofH(0.6)), Vec2(ofW(0.55), ofH(0.14) - 8.0f));
        break;
    }
    case 8: {
        // The two shelves leave gaps of 0.3 of the width at opposite ends, the upper one on the
        // right and the lower one on the left, which makes a zigzag way down.
        const Size shelfAcross(ofW(0.7), 40.0f);
        stage.box(shelfAcross, Vec2(ofW(0.35), c.y + 60.0f));
        stage.box(shelfAcross, Vec2(ofW(0.65), h / 4.0f + 60.0f));
        stage.box(Size(40.0f, c.y + 60.0f), Vec2(20.0f, h / 4.0f + 10.0f));
        stage.box(Size(40.0f, h / 4.0f + 60.0f), Vec2(w - 20.0f, h / 4.0f - 30.0f));
        // The area reaches from the bottom edge to the upper shelf's centre line, so the space
        // above that shelf stays open for drawing.
        stage.noDrawArea(Size(w, c.y + 60.0f), Vec2(c.x, (c.y + 60.0f) / 2.0f));
        stage.floor();
        stage.balls(Vec2(w / 4.0f, c.y + 100.0f), Vec2(ofW(0.9), 100.0f));
        break;
    }
    case 9:
        stage.box(Size(200.0f, 40.0f), c);
        stage.noDrawArea(Size(200.0f, c.y), Vec2(c.x, h / 4.0f));
        stage.balls(Vec2(c.x, c.y + 50.0f), Vec2(c.x, c.y - 50.0f));
        break;
    case 10: {
        // Pillars standing on the bottom edge, each ball resting on one.
        const Size low(100.0f, c.y - 200.0f);
        const Size high(100.0f, c.y - 50.0f);
        const Vec2 lowAt(c.x - 200.0f, low.height / 2.0f);
        const Vec2 highAt(c.x + 200.0f, high.height / 2.0f);
        stage.box(low, lowAt);
        stage.box(high, highAt);
        // The area begins at the high pillar's left face and ends at the right edge, so that
        // pillar and its ball are inside it. At a width of 1136 it starts at 718 and is 418 wide.
        const float openFrom = highAt.x - high.width / 2.0f;
        stage.noDrawArea(Size(w - openFrom, h), Vec2(w - (w - openFrom) / 2.0f, c.y));
        stage.balls(lowAt + Vec2(0.0f, low.height / 2.0f + 22.0f), highAt + Vec2(0.0f, high.height / 2.0f + 22.0f));
        break;
    }
    default: {
        // Two boxes side by side, placed by their reported sizes 100 above the bottom edge.
        const platform::Sprite* low =
            stage.placedBox(Size(100.0f, 100.0f), StageBuilder::BOTTOM_RIGHT, Vec2(c.x, 100.0f));
        const platform::Sprite* high =
            stage.placedBox(Size(100.0f, 300.0f), StageBuilder::BOTTOM_LEFT, Vec2(c.x, 100.0f));
        // At a height of 640 this spans 400 to 640, starting level with the top of the taller box,
        // which stands at 100 and is 300 high.
        stage.noDrawArea(Size(w, h - 400.0f), Vec2(c.x, h - 120.0f));
        // The ball's height is taken from the box's position and size, so the boxes must be placed
        // first. A null box gives the origin instead of being read.
        const auto onTop = [](const platform::Node* box) {
            return box == nullptr ? Vec2::ZERO
                                  : box->getPosition() + Vec2(0.0f, box->getContentSize().height / 2.0f + 40.0f);
        };
        stage.balls(onTop(low), onTop(high));
        break;
    }
    }
}

} // namespace

int Area30::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area30::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area30::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
