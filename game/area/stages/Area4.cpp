/*
 * Builds the stages of an area around lasers tied to switches and floors that rotate.
 * getLevelinArea passes buildStage to StageBuilder::build as the routine that fills the stage for
 * an index. A laser that a switch is to control must be created first, because switchFor takes the
 * pointers that laser and placedLaser return. The numbers below take a level 1136 wide and 640
 * high.
 */
#include "game/area/stages/Area4.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "game/system/object/Laser.h"
#include "platform/render/Sprite.h"

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 3;
constexpr float HEAVY_BOARD = 10000000.0f;

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();

    switch (index) {
    case 0: {
        stage.floor();
        // Centred on 738, the laser spans 601.5 to 874.5, leaving 13.5 at each end of the 300 wide
        // pit between the boxes. The second ball lies in that pit, under the laser.
        Laser* laser = stage.laser(273.0f, Vec2(738.0f, 215.0f));
        stage.box(Size(80.0f, 220.0f), Vec2(548.0f, 110.0f));
        stage.box(Size(248.0f, 220.0f), Vec2(1012.0f, 110.0f));
        stage.box(Size(508.0f, 260.0f), Vec2(254.0f, 130.0f));
        stage.balls(Vec2(248.0f, 283.0f), Vec2(718.0f, 82.0f));
        stage.switchFor({laser}, Vec2(548.0f, 230.0f));
        break;
    }
    case 1: {
        // The gap between the side boxes runs from 284 to 852. Being 10 shorter and centred 5 to
        // the right, the laser starts 10 after the left box and ends flush with the right one.
        Laser* laser = stage.laser(c.x - 10.0f, Vec2(573.0f, 160.0f));
        stage.box(Size(468.0f, 40.0f), Vec2(c.x, 320.0f));
        stage.box(Size(c.x, 40.0f), Vec2(c.x, 20.0f));
        stage.box(Size(284.0f, 40.0f), Vec2(142.0f, 160.0f));
        stage.box(Size(284.0f, 40.0f), Vec2(994.0f, 160.0f));
        stage.switchFor({laser}, Vec2(223.0f, 190.0f));
        stage.balls(Vec2(c.x, 362.0f), Vec2(c.x, 62.0f));
        break;
    }
    case 2: {
        stage.box(Size(384.0f, 40.0f), Vec2(192.0f, 420.0f));
        stage.box(Size(284.0f, 40.0f), Vec2(718.0f, 220.0f));
        stage.box(Size(c.x, 60.0f), Vec2(852.0f, 30.0f));
        // The lasers span 20 to 588 and 852 to 1136, so both run into the box that covers 576 to
        // 860, and one switch takes the two together.
        Laser* first = stage.laser(c.x, Vec2(304.0f, 220.0f));
        Laser* second = stage.laser(284.0f, Vec2(994.0f, 220.0f));
        stage.switchFor({first, second}, Vec2(668.0f, 250.0f));
        stage.balls(Vec2(242.0f, 460.0f), Vec2(852.0f, 80.0f));
        break;
    }
    case 3: {
        stage.box(Size(c.x, 40.0f), Vec2(284.0f, 252.0f));
        stage.box(Size(200.0f, 220.0f), Vec2(1036.0f, 160.0f));
        // Anchored by its right end, which lies 20 inside the tall box starting at 936. The left
        // end comes to 588, 20 clear of the ledge.
        Laser* laser = stage.placedLaser(368.0f, StageBuilder::RIGHT_MIDDLE, Vec2(s.width - 200.0f + 20.0f, 252.0f));
        stage.switchFor({laser}, Vec2(916.0f, 70.0f));
        stage.balls(Vec2(284.0f, 296.0f), Vec2(284.0f, 85.0f));
        stage.floor();
        break;
    }
    case 4:
    case 5:
        // Reaches 100 past both side edges. No switch is linked to it, so the returned pointer is
        // dropped.
        stage.laser(s.width + 200.0f, Vec2(c.x, 96.0f));
        stage.floor();
        if (index == 4) {
            stage.balls(Vec2(c.x - 250.0f, c.y + 100.0f), Vec2(c.x + 250.0f, c.y + 100.0f));
        } else {
            stage.balls(Vec2(284.0f, c.y), Vec2(852.0f, 342.0f));
            stage.box(Size(100.0f, c.y), Vec2(852.0f, 160.0f));
        }
        break;
    case 6:
    case 8: {
        if (index == 6) {
            stage.rotatingFloor(Size(c.x, 40.0f), Vec2(c.x, s.height * 0.45f), HEAVY_BOARD);
        } else {
            stage.rotatingFloor(Size(s.width / 4.0f + 150.0f, 40.0f), Vec2(c.x, s.height * 0.37f), HEAVY_BOARD);
        }
        // 198.8 wide, which puts the inner ends at 248.8 and 887.2. The rotating floor of stage 6
        // is level with the ledges and leaves 35.2 on each side; that of stage 8 is narrower and
        // 51.2 lower, and leaves 102.2.
        const Size ledge((s.width - c.x * 1.3f) / 2.0f, 40.0f);
        stage.placedBox(ledge, StageBuilder::LEFT_MIDDLE, Vec2(50.0f, s.height * 0.45f));
        stage.placedBox(ledge, StageBuilder::RIGHT_MIDDLE, Vec2(s.width - 50.0f, s.height * 0.45f));
        stage.balls(Vec2(150.0f, 328.0f), Vec2(986.0f, 328.0f));
        break;
    }
    case 7: {
        const Size board(s.width / 4.0f, 40.0f);
        // Centres 152 either side of the middle leave 20 between the two boards, and 30 between
        // each and its side box. Their moment is a tenth of HEAVY_BOARD.
        stage.rotatingFloor(board, Vec2(c.x - (s.width / 8.0f + 10.0f), 288.0f), 1000000.0f);
        stage.rotatingFloor(board, Vec2(c.x + (s.width / 8.0f + 10.0f), 288.0f), 1000000.0f);
        stage.placedBox(board, StageBuilder::LEFT_MIDDLE, Vec2(-40.0f, 288.0f));
        stage.placedBox(board, StageBuilder::RIGHT_MIDDLE, Vec2(s.width + 40.0f, 288.0f));
        stage.balls(Vec2(150.0f, 328.0f), Vec2(986.0f, 328.0f));
        break;
    }
    case 9:
        stage.rotatingFloor(Size(c.x, 40.0f), c, HEAVY_BOARD);
        stage.placedBox(Size(284.0f, 40.0f), StageBuilder::LEFT_MIDDLE, Vec2(-60.0f, c.y));
        stage.box(Size(284.0f, 40.0f), Vec2(c.x - 40.0f, 20.0f));
        stage.balls(Vec2(150.0f, 360.0f), Vec2(c.x - 40.0f, 60.0f));
        break;
    case 10:
        stage.rotatingFloor(Size(c.x, 40.0f), Vec2(c.x + 20.0f, c.y - 150.0f), HEAVY_BOARD);
        stage.placedBox(Size(284.0f, 40.0f), StageBuilder::RIGHT_MIDDLE, Vec2(s.width + 60.0f, s.height - 350.0f));
        stage.placedBox(Size(284.0f, 40.0f), StageBuilder::LEFT_MIDDLE, Vec2(0.0f, c.y - 150.0f));
        stage.balls(Vec2(150.0f, 210.0f), Vec2(986.0f, 330.0f));
        break;
    // Serves the last stage, index 11. With x at 862 the rotating floors begin at 578, 20 beyond
    // the fixed boxes, which end at 558.
    default: {
        const float x = s.width * 3.0f / 4.0f + 10.0f;
        stage.rotatingFloor(Size(c.x, 40.0f), Vec2(x, 396.8f), HEAVY_BOARD);
        stage.rotatingFloor(Size(c.x, 40.0f), Vec2(x, 50.0f), HEAVY_BOARD);
        stage.box(Size(c.x, 40.0f), Vec2(274.0f, 384.0f));
        stage.box(Size(c.x, 40.0f), Vec2(274.0f, 40.0f));
        stage.balls(Vec2(284.0f, 426.0f), Vec2(284.0f, 82.0f));
        break;
    }
    }
}

} // namespace

int Area4::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area4::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}
