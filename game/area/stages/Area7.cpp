/*
 * Builds stages from belts, boxes, a circle and polygons in the earlier cases and from line
 * figures over a floor from case 6 on. A figure is one list of points joined in order, so a branch
 * is drawn by going out along it and back to the point where it left. buildStage fills the stage
 * that StageBuilder::build hands it on behalf of getLevelinArea, and its default case holds the
 * last layout.
 */
#include "game/area/stages/Area7.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 6;

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float third = s.width / 3.0f;

    switch (index) {
    case 0: {
        for (int i = 0; i < 2; ++i) {
            // The first belt is centred on a quarter of the width and 80 above the middle, the
            // second on half the width and 80 below. Each is a third long, so the first ends over
            // the second, and the second ends at two thirds, where the box below begins.
            const float x = s.width * static_cast<float>(i + 1) / 4.0f;
            const float y = i == 0 ? c.y + 80.0f : c.y - 80.0f;
            stage.belt(third, BeltConveyor::RIGHT, 1200, Vec2(x, y));
        }
        // Against the right and bottom edges by its reported size.
        stage.placedBox(Size(third, 50.0f), StageBuilder::BOTTOM_RIGHT, Vec2(s.width, 0.0f));
        stage.balls(Vec2(250.0f, s.height * 7.0f / 8.0f), Vec2(s.width * 3.0f / 4.0f + 80.0f, 70.0f));
        break;
    }
    case 1:
        // Covers 170 to 430, from the underside of the lower box to the top of the upper one.
        stage.noDrawArea(Size(500.0f, 260.0f), Vec2(c.x, 300.0f));
        stage.box(Size(300.0f, 40.0f), Vec2(c.x + 100.0f, 190.0f));
        stage.box(Size(500.0f, 40.0f), Vec2(c.x, 410.0f));
        // The 42 is half the box's height, 20, plus 22 above its top.
        stage.balls(Vec2(c.x, 410.0f + 42.0f), Vec2(c.x + 100.0f, 190.0f + 42.0f));
        break;
    case 2:
        stage.box(Size(40.0f, 100.0f), Vec2(688.0f, 240.0f));
        stage.box(Size(40.0f, 100.0f), Vec2(948.0f, 240.0f));
        stage.box(Size(300.0f, 40.0f), Vec2(818.0f, 180.0f));
        stage.belt(368.0f, BeltConveyor::RIGHT, 2000, Vec2(s.width / 4.0f, c.y));
        stage.balls(Vec2(150.0f, 400.0f), Vec2(818.0f, 260.0f));
        stage.noDrawHalf(StageBuilder::Half::RIGHT);
        break;
    case 3:
        stage.circle(40.0f, Vec2(c.x, c.y - 150.0f), StageBuilder::STATIC_GREY);
        stage.balls(Vec2(c.x - 234.0f, c.y + 100.0f), Vec2(c.x + 234.0f, c.y + 100.0f));
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        break;
    case 4: {
        // At width 1136 this is 278.67 wide and covers 428.67 to 707.33, the gap between the two
        // polygons, whose facing sides stand at 429 and 708.
        stage.noDrawArea(Size(third - 100.0f, s.height), c);
        const float lowTop = s.height / 3.3f;
        const float lowEnd = s.width / 4.0f + 145.0f;
        stage.polygon({Vec2(0.0f, 0.0f), Vec2(0.0f, lowTop), Vec2(lowEnd, lowTop), Vec2(lowEnd, 0.0f)},
                      StageBuilder::STATIC_GREY);
        const float riseStart = s.width / 2.0f + 140.0f;
        stage.polygon({Vec2(riseStart, 0.0f), Vec2(riseStart, s.height / 2.5f), Vec2(s.width, s.height / 2.0f + 100.0f),
                       Vec2(s.width, 0.0f)},
                      StageBuilder::STATIC_GREY);
        const float blueX = s.width / 6.0f + 25.0f;
        stage.balls(Vec2(blueX, s.height / 2.0f + 100.0f), Vec2(s.width - blueX, s.height / 2.0f + 100.0f));
        break;
    }
    case 5:
        stage.box(Size(100.0f, 480.0f), Vec2(c.x, 400.0f));
        stage.boxes(Size(100.0f, 40.0f), {Vec2(s.width / 4.0f, 180.0f), Vec2(s.width * 3.0f / 4.0f, 180.0f)});
        stage.balls(Vec2(s.width / 4.0f, 420.0f), Vec2(s.width * 3.0f / 4.0f, 420.0f));
        stage.noDrawArea(Size(234.0f, s.height), Vec2(117.0f, c.y));
        stage.noDrawArea(Size(234.0f, s.height), Vec2(s.width - 117.0f, c.y));
        break;
    case 6: {
        // A fork on a foot, standing from the first frame.
        const float stemX = third - 50.0f;
        const Vec2 fork(stemX, 350.0f);
        stage.balls(Vec2(stemX, 413.0f), Vec2(902.0f, 82.0f));
        stage.floor();
        // The fork point is listed twice so that the line returns down the right arm before it
        // takes the stem; without the second entry it would run straight from the arm's tip to the
        // foot.
        stage.greyLine({Vec2(stemX - 50.0f, 450.0f), fork, Vec2(stemX + 50.0f, 450.0f), fork, Vec2(stemX, 70.0f),
                        Vec2(stemX - 50.0f, 70.0f), Vec2(stemX + 50.0f, 70.0f)},
                       PrimitiveFactory::ROUND, StageBuilder::Motion::DYNAMIC);
        break;
    }
    case 7:
        stage.polygon({Vec2(c.x - 150.0f, 60.0f), c, Vec2(c.x + 150.0f, 60.0f)}, StageBuilder::STATIC_GREY);
        // With a stage centre at 320 the beam lies at 325, 5 above the triangle's tip, and the
        // balls start 27 above it at equal distances from the tip.
        stage.greyLine({Vec2(c.x - 300.0f, c.y + 5.0f), Vec2(c.x + 300.0f, c.y + 5.0f)}, PrimitiveFactory::SQUARE,
                       StageBuilder::Motion::DYNAMIC);
        stage.floor();
        stage.balls(Vec2(c.x - 200.0f, 352.0f), Vec2(c.x + 200.0f, 352.0f));
        break;
    case 8:
        stage.balls(Vec2(200.0f, 82.0f), Vec2(752.0f, 82.0f));
        stage.floor();
        stage.greyLine({Vec2(652.0f, 68.0f), Vec2(652.0f, 238.0f), Vec2(952.0f, 238.0f), Vec2(852.0f, 238.0f),
                        Vec2(852.0f, 68.0f)},
                       PrimitiveFactory::SQUARE, StageBuilder::Motion::DYNAMIC);
        break;
    case 9: {
        // An E open to the right, a ball in each slot.
        const float top = s.height * 2.0f / 3.0f + 80.0f;
        const float middle = top - 80.0f;
        const float bottom = middle - 80.0f;
        stage.balls(Vec2(c.x, top - 40.0f), Vec2(c.x, middle - 40.0f));
        // The middle bar is drawn out and back from the left side. The bars are 80 apart, and each
        // ball starts halfway between two of them.
        stage.greyLine({Vec2(c.x + 75.0f, top), Vec2(c.x - 75.0f, top), Vec2(c.x - 75.0f, middle),
                        Vec2(c.x + 75.0f, middle), Vec2(c.x - 75.0f, middle), Vec2(c.x - 75.0f, bottom),
                        Vec2(c.x + 75.0f, bottom)},
                       PrimitiveFactory::SQUARE, StageBuilder::Motion::MOVABLE);
        stage.floor();
        break;
    }
    case 10: {
        // A bowl with a post up from its lowest point.
        const float halfPost = s.height / 6.0f / 2.0f;
        const Vec2 centre(c.x, c.y - halfPost + 240.0f);
        const Vec2 postTop(c.x, c.y + halfPost);
        // The circle's lowest point, centre.y - 240, is c.y - halfPost, so the post runs from
        // there to c.y + halfPost, a sixth of the height. foot is copied before the post's top is
        // added, because points.back() would then be that top. The second arc starts at 280, since
        // the foot already stands for 270.
        std::vector<Vec2> points = StageBuilder::arc(centre, 240.0f, 210, 270, 10);
        const Vec2 foot = points.back();
        points.push_back(postTop);
        points.push_back(foot);
        const std::vector<Vec2> rightSide = StageBuilder::arc(centre, 240.0f, 280, 330, 10);
        points.insert(points.end(), rightSide.begin(), rightSide.end());
        stage.balls(Vec2(c.x - 50.0f, c.y + 50.0f), Vec2(c.x + 50.0f, c.y + 50.0f));
        stage.floor();
        stage.greyLine(points, PrimitiveFactory::ROUND, StageBuilder::Motion::MOVABLE);
        break;
    }
    default: {
        // A ring open to the right around the pink ball; its centroid, not its centre, is placed.
        const std::vector<Vec2> points = StageBuilder::arc(Vec2::ZERO, s.height / 3.0f - 80.0f, 20, 330, 5);
        stage.balls(Vec2(s.width / 4.0f, c.y + 100.0f), Vec2(s.width * 2.0f / 3.0f + 80.0f, s.height * 2.0f / 3.0f));
        platform::DrawNode* ring = stage.greyLine(points, PrimitiveFactory::ROUND, StageBuilder::Motion::MOVABLE);
        // The opening from 330 to 20 degrees shifts the centroid to the left: with a radius of
        // 133.3 at height 640 it lies about 21 left of the ring's centre. Placing it at + 60
        // therefore brings the centre to about + 80, the pink ball's x.
        StageBuilder::with(ring).at(Vec2(s.width * 2.0f / 3.0f + 60.0f, s.height * 2.0f / 3.0f));
        stage.floor();
        break;
    }
    }
}

} // namespace

int Area7::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area7::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}
