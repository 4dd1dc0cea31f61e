/*
 * Builds stages of two kinds, chosen by the index in buildStage: cases 0 to 5 put a line figure
 * over a floor strip of three blocks, and cases 6 to 11 use boards made by freeFloor.
 * getLevelinArea passes buildStage to StageBuilder::build, which gives it the stage to fill. The
 * helpers add to that same stage, so the order of the calls is the order in which the objects are
 * added. Board lengths such as c.x - 200 follow the stage's width, while many heights are fixed
 * numbers.
 */
#include "game/area/stages/Area43.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/DrawNode.h"

#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 42;
constexpr float UPRIGHT = 90.0f;
constexpr float TILT = 10.0f;
constexpr float STRIP_HEIGHT = 60.0f;
constexpr float HEAVY = 1000.0f;

float third(const StageBuilder& stage)
{
    return stage.size().width / 3.0f;
}

// The whole part of half a third of the width: the outer strip blocks stand m in from the
// edges.
float m(const StageBuilder& stage)
{
    // The cast drops the fraction: at width 1136 a third is 378.67, half of it 189.33, and the
    // result 189.
    return static_cast<float>(static_cast<int>(third(stage) / 2.0f));
}

// The floor strip's outer thirds: fade-out blocks, the left one centred on leftX, the right
// one m in from the right edge.
void stripBlocksAt(StageBuilder& stage, float leftX)
{
    for (float x : {leftX, stage.size().width - m(stage)}) {
        stage.fadeOut(Size(third(stage), STRIP_HEIGHT), 5.0f, Vec2(x, STRIP_HEIGHT / 2.0f));
    }
}

// The outer thirds with the left block centred on a third of the width less m.
void stripBlocks(StageBuilder& stage)
{
    stripBlocksAt(stage, third(stage) - m(stage));
}

// The floor strip's static middle third, always the stage's last object.
void stripMiddle(StageBuilder& stage)
{
    // In cases 0 to 5 nothing but the balls of case 0 is added after this block; a new part goes
    // before the call to keep that order.
    stage.box(Size(third(stage), STRIP_HEIGHT), Vec2(stage.center().x, STRIP_HEIGHT / 2.0f));
}

// Rotating floors of one size and starting angle, in the order of their positions.
void floors(StageBuilder& stage, const Size& boardSize, const std::vector<Vec2>& positions, float degrees = 0.0f)
{
    for (const Vec2& position : positions) {
        stage.freeFloor(boardSize, position, degrees);
    }
}

// Three boards stacked in the middle and short upright ones beside the compartments between
// them, the blue ball in the lower compartment and the pink one in the upper.
void compartments(StageBuilder& stage, const std::vector<Vec2>& uprights)
{
    const Size s = stage.size();
    const Vec2 c = stage.center();
    // On a stage of 1136 by 640 the boards are 368 long and 40 thick, centred on heights 64, 256
    // and 448, which leaves 152 clear between them. The upright boards, 568 - 420 = 148 long, fit
    // in with 2 to spare at either end.
    floors(stage, Size(c.x - 200.0f, 40.0f),
           {Vec2(c.x, 0.1f * s.height), Vec2(c.x, 0.4f * s.height), Vec2(c.x, 0.7f * s.height)});
    floors(stage, Size(c.x - 420.0f, 40.0f), uprights, UPRIGHT);
    stage.balls(Vec2(c.x, 0.25f * s.height), Vec2(c.x, 0.55f * s.height));
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const Size wideBoard(c.x - 200.0f, 40.0f);
    const float leftUpright = 0.36f * s.width - 4.0f;
    const float rightUpright = 0.64f * s.width + 4.0f;
    const float lower = 0.25f * s.height;
    const float upper = 0.55f * s.height;

    switch (index) {
    case 0: {
        stripBlocks(stage);
        const float left = c.x - 180.0f;
        const float right = c.x + 180.0f;
        // Drawn with its middle bar at 270, then moved so that its centre lies at 248. The whole S
        // drops by 22: its bars end up at 68, 248 and 428, and each ball starts 30 above the bar
        // below it.
        StageBuilder::with(stage.greyLine({Vec2(left, 90.0f), Vec2(right, 90.0f), Vec2(right, 270.0f),
                                           Vec2(left, 270.0f), Vec2(left, 450.0f), Vec2(right, 450.0f)},
                                          PrimitiveFactory::ROUND))
            .at(Vec2(c.x, 248.0f));
        stripMiddle(stage);
        stage.balls(Vec2(c.x, 98.0f), Vec2(c.x, 278.0f));
        break;
    }
    case 1: {
        stripBlocksAt(stage, m(stage));
        const Vec2 base(c.x, 100.0f + STRIP_HEIGHT + 8.0f);
        stage.balls(base + Vec2(-40.0f, 80.0f), base + Vec2(40.0f, 80.0f));
        stage.greyLine(StageBuilder::trident(base), PrimitiveFactory::SQUARE);
        stripMiddle(stage);
        break;
    }
    case 2: {
        const float height = s.height - 150.0f;
        stripBlocks(stage);
        stage.balls(Vec2(c.x - 50.0f, height * 3.0f / 4.0f), Vec2(c.x + 50.0f, height / 4.0f));
        stage.greyLine(StageBuilder::tree(c.x, height), PrimitiveFactory::ROUND, StageBuilder::Motion::DYNAMIC);
        stripMiddle(stage);
        break;
    }
    case 3: {
        const float base = s.height - 265.0f;
        stripBlocks(stage);
        stage.balls(Vec2(c.x, base + 50.0f - 12.0f), Vec2(648.0f, 82.0f));
        stage.greyLine(StageBuilder::yStand(c.x, base + 75.0f), PrimitiveFactory::ROUND);
        stripMiddle(stage);
        break;
    }
    case 4:
        stage.balls(Vec2(c.x, 272.0f), Vec2(c.x, 82.0f));
        // The top runs out to c.x + 200 and back to c.x + 100 before the right leg goes down, so
        // one stroke draws a table that juts out on the right; the pink ball starts between the
        // legs.
        stage.greyLine({Vec2(c.x - 100.0f, 68.0f), Vec2(c.x - 100.0f, 238.0f), Vec2(c.x + 200.0f, 238.0f),
                        Vec2(c.x + 100.0f, 238.0f), Vec2(c.x + 100.0f, 68.0f)},
                       PrimitiveFactory::SQUARE, StageBuilder::Motion::DYNAMIC);
        stripBlocks(stage);
        stripMiddle(stage);
        break;
    case 5:
        // A quarter of a height of 640 is 160, the star's fixed centre, so the balls start 70
        // above it; at another height they would move and the star would not.
        stage.balls(Vec2(c.x - 50.0f, s.height / 4.0f + 70.0f), Vec2(c.x + 50.0f, s.height / 4.0f + 70.0f));
        stage.greyLine(StageBuilder::sixSpokeStar(Vec2(c.x, 160.0f)), PrimitiveFactory::ROUND,
                       StageBuilder::Motion::DYNAMIC);
        stripBlocks(stage);
        stripMiddle(stage);
        break;
    case 6:
        // The upper right upright is left out, so the pink ball's compartment is open on that
        // side; case 7 closes both.
        compartments(stage, {Vec2(leftUpright, upper), Vec2(leftUpright, lower), Vec2(rightUpright, lower)});
        break;
    case 7:
        compartments(
            stage,
            {Vec2(leftUpright, upper), Vec2(rightUpright, upper), Vec2(leftUpright, lower), Vec2(rightUpright, lower)});
        break;
    case 8: {
        const float y = c.y - 60.0f;
        floors(stage, wideBoard, {Vec2(0.25f * s.width, y), Vec2(0.51f * s.width, y), Vec2(0.79f * s.width, y)},
               UPRIGHT);
        floors(stage, Size(0.22f * s.width, 40.0f),
               {Vec2(0.65f * s.width, 0.67f * s.height - 6.0f), Vec2(0.65f * s.width, 0.17f * s.height - 12.0f)});
        stage.balls(Vec2(0.25f * s.width, 484.0f), Vec2(0.65f * s.width, 277.6f));
        break;
    }
    case 9:
        floors(stage, wideBoard, {Vec2(0.25f * s.width, 0.45f * s.height), Vec2(0.75f * s.width, 0.45f * s.height)});
        // The first two boards leave 200 between their inner ends, half the width less c.x - 200;
        // this one, c.x - 100 long, spans that gap from below.
        stage.freeFloor(Size(c.x - 100.0f, 40.0f), Vec2(c.x, 0.325f * s.height));
        floors(stage, wideBoard, {Vec2(0.2f * s.width, 0.2f * s.height), Vec2(0.8f * s.width, 0.2f * s.height)});
        stage.noDrawHalf(StageBuilder::Half::UPPER);
        stage.balls(Vec2(0.24f * s.width, 420.0f), Vec2(0.76f * s.width, 420.0f));
        break;
    case 10:
        stage.freeFloor(wideBoard, Vec2(0.25f * s.width, 0.45f * s.height), TILT);
        stage.freeFloor(wideBoard, Vec2(0.75f * s.width, 0.45f * s.height), -TILT);
        floors(stage, Size(c.x - 100.0f, 40.0f),
               {Vec2(0.2f * s.width, 0.28f * s.height), Vec2(0.8f * s.width, 0.28f * s.height)});
        stage.noDrawHalf(StageBuilder::Half::UPPER);
        stage.balls(Vec2(0.17f * s.width, 420.0f), Vec2(0.83f * s.width, 420.0f));
        break;
    case 11:
        stage.weight(30.0f, Vec2(0.4f * s.width, 0.6f * s.height), HEAVY, StageBuilder::MOVABLE_BYTES);
        stage.weight(60.0f, Vec2(0.6f * s.width, 0.6f * s.height), HEAVY, StageBuilder::MOVABLE_BYTES);
        stage.freeFloor(Size(0.7f * s.width, 40.0f), Vec2(c.x, 0.2f * s.height));
        // Centred on the board and half the height tall, the area ends at 0.45 of the height,
        // below the balls and weights at 0.6.
        stage.noDrawArea(Size(0.9f * s.width, 0.5f * s.height), Vec2(c.x, 0.2f * s.height));
        stage.balls(Vec2(0.22f * s.width, 0.6f * s.height), Vec2(0.78f * s.width, 0.6f * s.height));
        break;
    default:
        break;
    }
}

} // namespace

int Area43::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area43::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area43::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
