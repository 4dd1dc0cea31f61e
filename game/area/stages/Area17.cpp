/*
 * Builds twelve puzzles in which frames, cages, discs and shelves separate two balls, one layout
 * per switch case. StageBuilder::build receives the switch as a callback and the index picks the
 * case. Two helpers serve several layouts: one stacks the pyramid used with a floor in case 0 and
 * with walls and blocks in case 5, the other makes a weighted disc whose settings can still be
 * extended. No-draw zones are mostly lined up with the edges of nearby boxes, so moving one
 * usually means moving the other.
 */
#include "game/area/stages/Area17.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <array>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 16;
constexpr float HEAVY_MASS = 1000.0f;

// Seven movable frames 150 x 100 open at the bottom, stacked one, two and four in a pyramid.
void pyramidOfFrames(StageBuilder& stage)
{
    const Size s = stage.size();
    const float w = s.width;
    const float h = s.height;
    // Each row spreads to half the spacing of the row above, so a frame sits midway over the two
    // below it. On a stage 1136 by 640 the rows are centred at y 512, 384 and 256.
    for (const Vec2& centre :
         {Vec2(w / 2.0f, 4.0f * h / 5.0f), Vec2(w / 4.0f, 3.0f * h / 5.0f), Vec2(3.0f * w / 4.0f, 3.0f * h / 5.0f),
          Vec2(w / 8.0f, 2.0f * h / 5.0f), Vec2(3.0f * w / 8.0f, 2.0f * h / 5.0f),
          Vec2(5.0f * w / 8.0f, 2.0f * h / 5.0f), Vec2(7.0f * w / 8.0f, 2.0f * h / 5.0f)}) {
        stage.greyLine(StageBuilder::cornerListByOrientation(centre, Size(150.0f, 100.0f), 1),
                       PrimitiveFactory::SQUARE);
    }
}

// A fixed static-grey disc of that diameter with its mass.
StageBuilder::Settings heavyDisc(StageBuilder& stage, float diameter, const Vec2& position)
{
    // Returning the settings lets a caller go on chaining, as case 4 does with a tint, while case
    // 3 ignores the result.
    return StageBuilder::with(stage.circleOfDiameter(diameter, position, StageBuilder::STATIC_GREY)).mass(HEAVY_MASS);
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float third = s.width / 3.0f;
    const auto square = PrimitiveFactory::SQUARE;
    const auto round = PrimitiveFactory::ROUND;

    switch (index) {
    case 0:
        stage.floor();
        pyramidOfFrames(stage);
        stage.balls(Vec2(s.width / 4.0f, 3.0f * s.height / 4.0f), Vec2(7.0f * s.width / 8.0f, stage.ballOnFloor()));
        break;
    case 1: {
        const Vec2 cage(2.0f * third + 100.0f, 2.0f * s.height / 3.0f + 40.0f);
        stage.floor();
        // The stroke goes round eight corners and then stops at x + 10 instead of returning to x -
        // 50, which leaves an opening of 60 in the top.
        stage.greyLine({cage + Vec2(-50.0f, 100.0f), cage + Vec2(-100.0f, 50.0f), cage + Vec2(-100.0f, -50.0f),
                        cage + Vec2(-50.0f, -100.0f), cage + Vec2(50.0f, -100.0f), cage + Vec2(100.0f, -50.0f),
                        cage + Vec2(100.0f, 50.0f), cage + Vec2(50.0f, 100.0f), cage + Vec2(-50.0f + 60.0f, 100.0f)},
                       round);
        for (int k = 0; k < 9; ++k) {
            // The middle of the three by three grid stays empty because the second ball starts
            // there, at the cage point.
            if (k == 4) {
                continue;
            }
            // Steps of 40 equal the disc diameter, so neighbours just touch. For k = 5 the column
            // is 2 and the row 1, giving an offset of (40, 0).
            const Vec2 offset(-40.0f + 40.0f * static_cast<float>(k % 3), -40.0f + 40.0f * static_cast<float>(k / 3));
            StageBuilder::with(
                stage.circleOfDiameter(40.0f, cage + offset, StageBuilder::STATIC_GREY, StageBuilder::Motion::MOVABLE))
                .mass(HEAVY_MASS)
                .tint(StageBuilder::MOVABLE_BYTES);
        }
        const Size post(40.0f, 80.0f);
        stage.placedBox(post, StageBuilder::BOTTOM_MIDDLE, Vec2(0.0f, 30.0f));
        stage.placedBox(post, StageBuilder::BOTTOM_MIDDLE, Vec2(s.width, 30.0f));
        stage.balls(Vec2(s.width / 6.0f, s.height / 3.0f), cage);
        break;
    }
    case 2: {
        const float left = c.x - s.width / 8.0f;
        const float right = c.x + s.width / 8.0f;
        stage.floor();
        // Listing order decides the open side: this frame starts and ends on the left, the next
        // one on the right. They are 15 apart, between y 228 and 243, and hold one ball each.
        stage.greyLine({Vec2(left, 68.0f), Vec2(right, 68.0f), Vec2(right, 228.0f), Vec2(left, 228.0f)}, square);
        stage.greyLine({Vec2(right, 243.0f), Vec2(left, 243.0f), Vec2(left, 403.0f), Vec2(right, 403.0f)}, square);
        stage.balls(c, Vec2(c.x, s.height / 6.0f - 10.0f));
        break;
    }
    case 3: {
        const float base = s.height / 3.0f + 35.0f;
        const float cupInner = s.width / 8.0f;
        // A peak with a tray on both sides, drawn as one symmetric line. The heavy disc sits 55
        // below the peak on a height of 640, so the figure can hang on it, and the balls start
        // inside the trays.
        stage.greyLine({Vec2(c.x - cupInner - 100.0f, base + 80.0f), Vec2(c.x - cupInner - 100.0f, base),
                        Vec2(c.x - cupInner, base), Vec2(c.x, s.height - 145.0f), Vec2(c.x + cupInner, base),
                        Vec2(c.x + cupInner + 100.0f, base), Vec2(c.x + cupInner + 100.0f, base + 80.0f)},
                       round);
        heavyDisc(stage, 40.0f, Vec2(c.x, 440.0f));
        stage.noDrawArea(Size(s.width, s.height / 3.0f), Vec2(c.x, s.height / 6.0f));
        stage.balls(Vec2(c.x - cupInner - 40.0f, base + 30.0f), Vec2(c.x + cupInner + 40.0f, base + 30.0f));
        break;
    }
    case 4: {
        heavyDisc(stage, 60.0f, c).tint(StageBuilder::STATIC_BYTES);
        // Two bands of 368 leave a middle strip of 400 on a width of 1136, with the disc at its
        // centre.
        const Size band(368.0f, s.height);
        stage.noDrawArea(band, Vec2(band.width / 2.0f, c.y));
        stage.noDrawArea(band, Vec2(s.width - band.width / 2.0f, c.y));
        stage.balls(Vec2(c.x, 220.0f), Vec2(818.0f, 420.0f));
        break;
    }
    case 5: {
        stage.wall(GameObjectFactory::RIGHT);
        stage.wall(GameObjectFactory::LEFT);
        pyramidOfFrames(stage);
        const Size block(250.0f, 150.0f);
        // Created at zero only to learn its reported width. Both blocks are then centred that far
        // from the middle, which leaves a gap exactly one block wide.
        platform::Node* left = stage.box(block, Vec2::ZERO);
        const float reported = StageBuilder::reportedSize(left).width;
        // A centre at y 0 hides the lower half below the stage, so 75 of the 150 height shows.
        StageBuilder::with(left).at(Vec2(c.x - reported, 0.0f));
        stage.box(block, Vec2(c.x + reported, 0.0f));
        stage.balls(Vec2(s.width / 4.0f, 135.0f), Vec2(c.x, 480.0f));
        break;
    }
    case 6:
        stage.box(Size(s.width / 4.0f, 60.0f), Vec2(c.x, 30.0f));
        stage.box(Size(184.0f, 40.0f), Vec2(c.x, 340.0f));
        // Begins at 360, the top face of the upper bar, and reaches 640. The first ball starts
        // inside it and the second below the bar.
        stage.noDrawArea(Size(s.width, 280.0f), Vec2(c.x, 500.0f));
        stage.balls(Vec2(c.x, 380.0f), Vec2(c.x, 210.0f));
        break;
    case 7: {
        // The zone is 200 narrower than the ledges and shares their centre, so 100 of both ledges
        // sticks out on either side.
        stage.noDrawArea(Size(third - 100.0f, s.height), c);
        const Size ledge(third + 100.0f, 40.0f);
        stage.boxes(ledge, {Vec2(c.x, 2.0f * s.height / 3.0f), Vec2(c.x, s.height / 3.0f)});
        stage.balls(Vec2(c.x, 2.0f * s.height / 3.0f + 40.0f), Vec2(c.x, s.height / 3.0f + 40.0f));
        break;
    }
    case 8:
        for (const float y : {480.0f, 160.0f}) {
            StageBuilder::with(stage.box(Size(c.x, 40.0f), Vec2(c.x, y))).tint(StageBuilder::STATIC_BYTES);
        }
        // The two quarter-wide bands end exactly where the bars begin, since the bars span the
        // middle half of the stage.
        stage.noDrawArea(Size(s.width / 4.0f, s.height), Vec2(s.width / 8.0f, c.y));
        stage.noDrawArea(Size(s.width / 4.0f, s.height), Vec2(s.width - s.width / 8.0f, c.y));
        stage.balls(Vec2(c.x, 522.0f), Vec2(c.x, 202.0f));
        break;
    case 9:
        // The anchors send the shelves in opposite directions from c.x: this one runs right from
        // the middle, the lower one left.
        stage.placedBox(Size(400.0f, 40.0f), StageBuilder::LEFT_MIDDLE, Vec2(c.x, 3.0f * s.height / 4.0f));
        stage.placedBox(Size(400.0f, 60.0f), StageBuilder::BOTTOM_RIGHT, Vec2(c.x, 0.0f));
        stage.noDrawArea(Size(400.0f, s.height), Vec2(c.x + 200.0f, c.y));
        stage.balls(Vec2(268.0f, c.y), Vec2(618.0f, 520.0f));
        break;
    case 10:
        stage.box(Size(334.0f, 60.0f), Vec2(501.0f, 380.0f));
        stage.box(Size(s.width / 4.0f, 60.0f), Vec2(994.0f, 30.0f));
        // The line drops from the top edge at x 668, the right end of the box, and stops at 357,
        // inside the box's 350 to 410, so no gap remains between them.
        stage.boldLine({Vec2(668.0f, s.height), Vec2(668.0f, 357.0f)}, square, StageBuilder::GREY_LINE_WIDTH,
                       StageBuilder::STATIC_GREY);
        stage.noDrawArea(Size(s.width / 4.0f, s.height), Vec2(994.0f, c.y));
        stage.balls(Vec2(426.0f, 430.0f), Vec2(994.0f, stage.ballOnFloor()));
        break;
    default:
        stage.box(Size(s.width / 4.0f, 60.0f), Vec2(c.x, 420.0f));
        stage.box(Size(s.width / 4.0f, 120.0f), Vec2(c.x, 60.0f));
        stage.box(Size(c.x, 60.0f), Vec2(c.x, 260.0f));
        // Its upper edge at 230 meets the underside of the long bar, so the lower ball at 142
        // starts within the zone.
        stage.noDrawArea(Size(s.width, 260.0f), Vec2(c.x, 100.0f));
        stage.balls(Vec2(c.x, 475.0f), Vec2(c.x, 142.0f));
        break;
    }
}

} // namespace

int Area17::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area17::getLevelinArea(int index)
{
    // The index is passed on unchecked, and buildStage would treat an unlisted one as the last
    // layout.
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area17::setObject(platform::Node* node, const Vec2& position)
{
    // The area contributes only the tint; placing the node and handling its body are left to
    // StageBuilder.
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
