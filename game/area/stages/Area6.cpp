/*
 * Lays out stages in which shelves, blocks, belts and posts meet at worked-out edges. buildStage
 * switches on the index and fills the stage that StageBuilder::build gives it, and getLevelinArea
 * returns the result of that call. Several parts are centred half their own length from a stage
 * edge or a neighbour, so length and position have to be changed together. A few fixed numbers,
 * such as the centre 986 in case 0, fit one stage width, while the lengths beside them scale.
 */
#include "game/area/stages/Area6.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/Sprite.h"

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 5;

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();

    switch (index) {
    case 0: {
        stage.floor();
        // Centred 150 left of the middle and 300 shorter than the stage, the shelf starts at 0 and
        // ends 300 before the right edge.
        platform::Sprite* shelf = stage.box(Size(s.width - 300.0f, 40.0f), Vec2(c.x - 150.0f, c.y));
        stage.noDrawArea(Size(s.width, 40.0f), Vec2(c.x, c.y + 40.0f));
        // The gap right of the shelf, from the shelf's reported width.
        stage.noDrawArea(Size(s.width - shelf->getContentSize().width, c.y + 20.0f),
                         Vec2(986.0f, c.y / 2.0f + 10.0f - 1.0f));
        stage.balls(Vec2(s.width / 3.0f, c.y + 100.0f), Vec2(s.width / 3.0f, stage.ballOnFloor()));
        break;
    }
    case 1:
        stage.box(Size(c.x / 2.0f, 40.0f), Vec2(c.x / 2.0f, c.y));
        stage.belt(s.width, BeltConveyor::RIGHT, 200, Vec2(c.x, 40.0f));
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        stage.balls(Vec2(c.x / 2.0f, 365.0f), Vec2(c.x / 2.0f, 90.0f));
        break;
    case 2:
        stage.boxes(Size(150.0f, 40.0f), {Vec2(s.width / 4.0f, c.y - 80.0f), Vec2(s.width * 3.0f / 4.0f, c.y - 80.0f)});
        stage.noDrawHalf(StageBuilder::Half::UPPER);
        stage.balls(Vec2(s.width / 4.0f - 50.0f, 470.0f), Vec2(s.width * 3.0f / 4.0f + 50.0f, 470.0f));
        break;
    case 3:
        stage.balls(Vec2(c.x, 280.0f), Vec2(c.x, 80.0f));
        stage.box(Size(80.0f, 40.0f), Vec2(c.x, c.y - 80.0f));
        stage.box(Size(s.width * 2.0f / 3.0f, 60.0f), Vec2(c.x, 30.0f));
        stage.noDrawArea(Size(s.width, c.y + 10.0f), Vec2(c.x, s.height / 4.0f));
        break;
    case 4:
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        stage.wall(GameObjectFactory::RIGHT);
        // The right block is centred a quarter of c.x in from the edge, half its own length, so it
        // ends there. At c.x 568 the blocks are 284 long and leave 142 between them, with neither
        // under the blue ball.
        stage.boxes(Size(c.x / 2.0f, 60.0f), {Vec2(c.x, 30.0f), Vec2(s.width - c.x / 4.0f, 30.0f)});
        stage.balls(Vec2(s.width / 4.0f, 420.0f), Vec2(1066.0f, 80.0f));
        break;
    case 5:
        stage.floor();
        stage.noDrawArea(Size(200.0f, s.height), Vec2(s.width - 100.0f, c.y));
        stage.balls(Vec2(100.0f, c.y + 20.0f), Vec2(s.width - 100.0f, c.y + 20.0f));
        stage.boxes(Size(200.0f, c.y), {Vec2(100.0f, c.y / 2.0f), Vec2(s.width - 100.0f, c.y / 2.0f)});
        // Spans 200 to s.width - 300: the belt starts at the left box and stops 100 short of the
        // right one.
        stage.belt(s.width - 500.0f, BeltConveyor::RIGHT, 300, Vec2(c.x - 50.0f, c.y - 40.0f));
        break;
    case 6: {
        stage.balls(Vec2(s.width / 4.0f, s.height / 4.0f + 120.0f),
                    Vec2(s.width * 3.0f / 4.0f, s.height * 3.0f / 4.0f + 40.0f));
        std::vector<Vec2> diagonal;
        for (int i = 1; i <= 3; ++i) {
            diagonal.emplace_back(s.width * static_cast<float>(i) / 4.0f, s.height * static_cast<float>(i) / 4.0f);
        }
        stage.boxes(Size(100.0f, 40.0f), diagonal);
        break;
    }
    case 7: {
        const float ledgeY = s.height * 2.0f / 3.0f - 100.0f;
        stage.box(Size(300.0f, 40.0f), Vec2(c.x - 50.0f, ledgeY));
        stage.box(Size(300.0f, 60.0f), Vec2(c.x + 50.0f, 30.0f));
        stage.balls(Vec2(c.x, ledgeY + 40.0f), Vec2(c.x, 80.0f));
        break;
    }
    case 8: {
        stage.balls(Vec2(s.width / 6.0f, s.height * 0.3f), Vec2(748.0f, 82.0f));
        // Slab and post stand on their reported heights.
        stage.placedBox(Size(c.x + 450.0f, 60.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(s.width / 4.0f + 100.0f, 0.0f));
        stage.placedBox(Size(40.0f, s.height / 4.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(c.x, 0.0f));
        stage.noDrawHalf(StageBuilder::Half::RIGHT);
        break;
    }
    case 9: {
        stage.balls(Vec2(250.0f, 540.0f), Vec2(250.0f, 80.0f));
        stage.box(Size(c.x, 40.0f), Vec2(c.x / 2.0f, c.y));
        // Flush with the shelf's right end and sunk to its centre line, so 80 of its 100 rise
        // above the shelf's top as a lip.
        stage.box(Size(40.0f, 100.0f), Vec2(c.x - 20.0f, c.y + 50.0f));
        const float blockHeight = s.height * 0.66f;
        stage.box(Size(400.0f, blockHeight), Vec2(s.width - 168.0f, blockHeight / 2.0f));
        stage.box(Size(c.x, 60.0f), Vec2(c.x / 2.0f, 30.0f));
        break;
    }
    case 10: {
        const float third = s.width / 3.0f;
        stage.boxes(Size(40.0f, 200.0f), {Vec2(third, 80.0f), Vec2(third * 2.0f, 80.0f)});
        // Each slab is 20 longer than a third so that it reaches under the whole 40-wide post: the
        // left one ends at third + 20, the right one starts at third * 2 - 20.
        const Size slab(third + 20.0f, 60.0f);
        const Vec2 rightSlab(s.width * 5.0f / 6.0f - 10.0f, 30.0f);
        stage.boxes(slab, {Vec2(s.width / 6.0f + 10.0f, 30.0f), rightSlab});
        stage.balls(Vec2(168.0f, 420.0f), Vec2(918.0f, 80.0f));
        stage.noDrawArea(Size(slab.width, s.height), Vec2(rightSlab.x, c.y));
        break;
    }
    default:
        // At c.x 568 the blocks are 384 long and centred on 142 and 994, so each runs 50 past its
        // stage edge.
        stage.boxes(Size(c.x / 2.0f + 100.0f, 60.0f), {Vec2(c.x / 4.0f, 30.0f), Vec2(s.width - c.x / 4.0f, 30.0f)});
        // The posts leave s.height - 440 between them, 200 at height 640.
        stage.boxes(Size(60.0f, 220.0f), {Vec2(c.x, 110.0f), Vec2(c.x, s.height - 110.0f)});
        stage.noDrawArea(Size(c.x + 30.0f, s.height), Vec2(894.0f, c.y));
        stage.balls(Vec2(184.0f, 420.0f), Vec2(976.0f, 80.0f));
        break;
    }
}

} // namespace

int Area6::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area6::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}
