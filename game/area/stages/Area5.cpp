/*
 * Sets out stages from boxes, polygons, a floor and no-draw areas, with no belt, laser or line
 * among them. buildStage picks the layout by index and places both balls in each case, and
 * getLevelinArea runs it through StageBuilder::build. A box's position is its centre, except where
 * placedBox names another point, so a box 40 high has its top 20 above the y it is given, and a
 * ball's height has to follow when a box is moved or resized.
 */
#include "game/area/stages/Area5.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/Sprite.h"

using platform::Size;
using platform::Vec2;

namespace {

// Counts from zero with twelve stages per area: 4 * 12 + 1 = 49, the first global stage named in
// Area5.h.
constexpr int AREA_ID = 4;

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();

    switch (index) {
    case 0:
        stage.balls(Vec2(c.x - 50.0f, 523.0f), Vec2(c.x + 50.0f, 123.0f));
        // Ledges alternate right and left of the centre line, one every 80 up.
        for (int i = 1; i <= 6; ++i) {
            // Odd i gives c.x + 50 and even i gives c.x - 50: the first ledge is at 80 under the
            // pink ball, the sixth at 480 under the blue one.
            stage.box(Size(100.0f, 30.0f), Vec2(c.x - 50.0f + 100.0f * static_cast<float>(i % 2), 80.0f * i));
        }
        break;
    case 1: {
        stage.balls(Vec2(s.width / 5.0f, c.y + 70.0f), Vec2(s.width * 4.0f / 5.0f, c.y + 70.0f));
        for (int i = 0; i < 4; ++i) {
            stage.box(Size(100.0f, 40.0f), Vec2(s.width * static_cast<float>(i + 1) / 5.0f, c.y));
        }
        break;
    }
    case 2: {
        // No floor: only its top is taken.
        const float floorTop = stage.base() + 2.0f;
        stage.balls(Vec2(c.x, floorTop + 232.0f), Vec2(c.x, s.height - 145.0f));
        stage.box(Size(100.0f, 30.0f), Vec2(c.x, floorTop + 200.0f));
        stage.box(Size(100.0f, 30.0f), Vec2(c.x, s.height - 187.0f));
        break;
    }
    case 3:
        stage.balls(Vec2(s.width / 4.0f, 323.0f), Vec2(s.width * 3.0f / 4.0f, 323.0f));
        // The boxes are centred on 0, so only their upper halves stand above it: 300 for the outer
        // pair, 100 for the middle box. The balls at 323 start 23 above the outer tops.
        stage.boxes(Size(100.0f, 600.0f), {Vec2(s.width / 4.0f, 0.0f), Vec2(s.width * 3.0f / 4.0f, 0.0f)});
        stage.box(Size(150.0f, 200.0f), Vec2(c.x, 0.0f));
        break;
    case 4:
        stage.balls(Vec2(c.x, 432.0f), Vec2(c.x, 222.0f));
        stage.box(Size(100.0f, 80.0f), Vec2(c.x, 370.0f));
        stage.box(Size(100.0f, 200.0f), Vec2(c.x, 100.0f));
        break;
    case 5:
        // Flat at 420 as far as x 184, then a slope down to 200 and a sheer drop; the box below
        // starts at the foot of that drop and carries the pink ball.
        stage.polygon({Vec2(0.0f, 0.0f), Vec2(0.0f, 420.0f), Vec2(184.0f, 420.0f), Vec2(c.x + 100.0f, 200.0f),
                       Vec2(c.x + 100.0f, 0.0f)},
                      StageBuilder::STATIC_GREY);
        stage.box(Size(150.0f, 40.0f), Vec2(c.x + 175.0f, 20.0f));
        stage.balls(Vec2(100.0f, 440.0f), Vec2(c.x + 150.0f, 60.0f));
        break;
    case 6:
        stage.floor();
        stage.balls(Vec2(168.0f, 170.0f), Vec2(s.width - 118.0f, 185.0f));
        stage.polygon({Vec2(c.x, 30.0f), Vec2(c.x + 300.0f, 160.0f), Vec2(s.width, 160.0f), Vec2(s.width, 30.0f)},
                      StageBuilder::STATIC_GREY);
        stage.noDrawArea(Size(s.width / 4.0f, 480.0f), Vec2(1006.0f, 400.0f));
        break;
    case 7:
        stage.noDrawHalf(StageBuilder::Half::RIGHT);
        stage.box(Size(c.x / 2.0f, 40.0f), Vec2(c.x - 140.0f, s.height * 2.0f / 3.0f));
        stage.box(Size(c.x / 2.0f + 100.0f, 40.0f), Vec2(c.x + 50.0f, s.height / 3.0f));
        stage.balls(Vec2(c.x - 140.0f, s.height * 2.0f / 3.0f + 40.0f), Vec2(c.x + 40.0f, s.height / 3.0f + 40.0f));
        break;
    case 8:
        stage.floor();
        stage.balls(c + Vec2(-425.0f, 100.0f), Vec2(s.width - 118.0f, 132.0f));
        stage.noDrawArea(Size(c.x, 480.0f), Vec2(c.x, 480.0f));
        stage.box(Size(s.width / 3.0f, 100.0f), Vec2(s.width * 5.0f / 6.0f, 60.0f));
        break;
    case 9: {
        stage.floor();
        // The post's top meets the no-draw area above it.
        const float postHeight = s.height - (c.y + 100.0f) - 60.0f;
        // At height 640 the post is 640 - 420 - 60 = 160 tall and stands from 60 to 220, the lower
        // edge of the area: 430 - 210. The area's numbers are fixed, so the two meet exactly at
        // that height alone.
        stage.placedBox(Size(60.0f, postHeight), StageBuilder::BOTTOM_MIDDLE, Vec2(c.x, 60.0f));
        stage.noDrawArea(Size(c.x, 420.0f), Vec2(c.x, 430.0f));
        stage.balls(Vec2(184.0f, c.y), Vec2(s.width - 160.0f, 80.0f));
        break;
    }
    case 10: {
        // A cup around the pink ball, the cap across its left wall.
        const float cupX = s.width * 2.0f / 3.0f + 50.0f;
        const float wallHeight = s.height / 6.0f;
        stage.balls(Vec2(318.0f, 340.0f), Vec2(cupX, 60.0f));
        // Spans cupX - 110 to cupX - 40: flush with the left wall's outer side and 30 past its
        // inner one, so the cup's mouth narrows from 140 to 110.
        stage.box(Size(70.0f, 40.0f), Vec2(cupX - 75.0f, wallHeight));
        stage.box(Size(40.0f, wallHeight), Vec2(cupX - 90.0f, wallHeight / 2.0f));
        stage.box(Size(200.0f, 40.0f), Vec2(cupX, 10.0f));
        stage.box(Size(40.0f, wallHeight), Vec2(cupX + 90.0f, wallHeight / 2.0f));
        stage.box(Size(300.0f, 40.0f), Vec2(318.0f, 300.0f));
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        break;
    }
    // Stands for index 11, since Area5.h promises null for an index outside 0 to 11.
    default:
        stage.balls(Vec2(268.0f, c.y + 40.0f), Vec2(868.0f, c.y + 40.0f));
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        stage.boxes(Size(s.width / 9.0f, 40.0f),
                    {Vec2(868.0f, c.y), Vec2(268.0f, c.y), Vec2(468.0f, 220.0f), Vec2(668.0f, 145.0f)});
        break;
    }
}

} // namespace

int Area5::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area5::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}
