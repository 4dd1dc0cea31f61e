#include "game/area/stages/Area34.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"

#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 33;

// A square of side 260 about (568, centreY) in four cells, open 60 wide in the top of the
// upper left cell and in the right side of the lower right one, held until the start, with
// the blue ball in the upper left cell and the pink one in the lower right.
void fourCellFrame(StageBuilder& stage, float centreY)
{
    const float x = stage.center().x;
    const float y = centreY;
    stage.greyLine({Vec2(x + 130.0f, y - 60.0f), Vec2(x + 130.0f, y - 130.0f), Vec2(x - 130.0f, y - 130.0f),
                    Vec2(x - 130.0f, y + 130.0f), Vec2(x - 60.0f, y + 130.0f), Vec2(x - 130.0f, y + 130.0f),
                    Vec2(x - 130.0f, y), Vec2(x + 130.0f, y), Vec2(x + 130.0f, y + 130.0f), Vec2(x, y + 130.0f),
                    Vec2(x, y - 130.0f)},
                   PrimitiveFactory::SQUARE);
    stage.balls(Vec2(x - 65.0f, y + 40.0f), Vec2(x + 65.0f, y - 40.0f));
}

// The six-spoke star a little above the floor, held until the start, a ball over each of
// its upper pockets.
void star(StageBuilder& stage)
{
    const Vec2 hub(stage.center().x, stage.size().height / 4.0f + 10.0f);
    stage.greyLine(StageBuilder::sixSpokeStar(hub), PrimitiveFactory::ROUND);
    stage.balls(Vec2(hub.x - 50.0f, 260.0f), Vec2(hub.x + 50.0f, 260.0f));
}

// Three shelves 300 wide at the centre, the lowest on the bottom edge, a ball on each of the
// upper two, a post between them where postX is given, and the no-draw area right of the
// shelves' left end above the middle one's underside.
void shelves(StageBuilder& stage, const std::vector<float>& postX)
{
    const float x = stage.center().x;
    for (float y : {350.0f, 190.0f, 30.0f}) {
        stage.box(Size(300.0f, 60.0f), Vec2(x, y));
    }
    for (float post : postX) {
        stage.box(Size(60.0f, 100.0f), Vec2(post, 270.0f));
    }
    stage.noDrawArea(Size(718.0f, 480.0f), Vec2(777.0f, 400.0f));
    stage.balls(Vec2(x, 402.0f), Vec2(x, 242.0f));
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();

    switch (index) {
    case 0: {
        const Vec2 centre(c.x, s.height / 3.0f);
        stage.greyLine(StageBuilder::zigzagBox(centre), PrimitiveFactory::SQUARE);
        stage.floor();
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        stage.balls(centre + Vec2(-60.0f, 60.0f), centre + Vec2(60.0f, -60.0f));
        break;
    }
    case 1: {
        const float left = s.width / 3.0f;
        const float right = s.width * 2.0f / 3.0f;
        const float bottom = s.height / 3.0f;
        const float top = s.height * 2.0f / 3.0f;
        stage.boldLine(
            {Vec2(left, bottom), Vec2(left, top), Vec2(right, top), Vec2(right, bottom), Vec2(left + 150.0f, bottom)},
            PrimitiveFactory::SQUARE, 40.0f, StageBuilder::STATIC_GREY);
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        stage.balls(Vec2(c.x, 590.0f), c);
        break;
    }
    case 2:
        stage.box(Size(c.x, 60.0f), Vec2(c.x, 30.0f));
        stage.noDrawArea(Size(s.width, 160.0f), Vec2(c.x, 80.0f));
        stage.box(Size(c.x, 40.0f), Vec2(c.x, 340.0f));
        stage.noDrawArea(Size(c.x, c.y), Vec2(c.x, c.y * 1.5f));
        stage.balls(Vec2(c.x, 82.0f), Vec2(c.x, 382.0f));
        break;
    case 3:
        shelves(stage, {448.0f});
        break;
    case 4:
        shelves(stage, {});
        break;
    case 5:
        shelves(stage, {688.0f});
        break;
    case 6:
        star(stage);
        stage.floor();
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        break;
    case 7:
        star(stage);
        stage.alternatingBoxRow(100.0f);
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        break;
    case 8:
        fourCellFrame(stage, s.height * 2.0f / 3.0f);
        stage.placedBox(Size(100.0f, s.height / 3.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(c.x, 0.0f));
        break;
    case 9:
        fourCellFrame(stage, 255.0f);
        stage.floor();
        for (int i = 0; i < 7; ++i) {
            stage.box(Size(80.0f, 80.0f), Vec2(80.0f + 160.0f * static_cast<float>(i), 80.0f));
        }
        break;
    case 10:
        fourCellFrame(stage, 295.0f);
        stage.floor();
        for (int i = 0; i < 15; ++i) {
            const float left = 80.0f * static_cast<float>(i);
            stage.polygon({Vec2(left, 60.0f), Vec2(left + 40.0f, 120.0f), Vec2(left + 80.0f, 60.0f)},
                          StageBuilder::STATIC_GREY);
        }
        break;
    case 11:
        fourCellFrame(stage, 195.0f);
        stage.alternatingBoxRow(150.0f);
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        break;
    default:
        break;
    }
}

} // namespace

int Area34::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area34::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area34::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
