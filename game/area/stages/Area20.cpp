/*
 * Builds the twelve stages of one story area, the first six around rotating boards and the later
 * ones around line frames, posts and no-draw areas. getLevelinArea passes buildStage to
 * StageBuilder::build, which supplies the builder that the selected case fills. A board's
 * behaviour is tuned by the moment given to rotatingFloor, so the light and heavy constants matter
 * as much as the positions. Worked numbers in the comments below take a stage 1136 wide and 640
 * high.
 */
#include "game/area/stages/Area20.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "game/system/object/CantTouchArea.h"
#include "game/system/object/RotateFloor.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <array>

using platform::Size;
using platform::Vec2;

namespace {

// Zero-based: index 0 is global stage 19 * 12 + 1 = 229.
constexpr int AREA_ID = 19;
// A board turning with a rotating floor's own moment, and one ten times as heavy.
constexpr float LIGHT_BOARD = RotateFloor::BOARD_MOMENT;
constexpr float HEAVY_BOARD = StageBuilder::HEAVY_BOARD_MOMENT;
// Starting rotation of the three boards at index 0; the other cases set no rotation.
constexpr float TILT = -30.0f;

} // namespace

platform::Node* Area20::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}

namespace {

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float quarter = s.width / 4.0f;
    const float third = s.width / 3.0f;
    const auto square = PrimitiveFactory::SQUARE;

    switch (index) {
    case 0: {
        for (int k = 1; k <= 3; ++k) {
            // No moment of its own: the board keeps the floor's.
            StageBuilder::with(stage.rotatingFloor(Size(quarter - 1.0f, 20.0f),
                                                   Vec2(quarter * static_cast<float>(k), 170.0f),
                                                   RotateFloor::BOARD_MOMENT))
                .rotation(TILT);
        }
        // Mirrored about the centre, at x = 66 and 1070. A box 150 wide then ends at 141, just
        // short of the first board, which would begin at 142.5 when level.
        const std::array<float, 2> ends {quarter - 218.0f, s.width * 3.0f / 4.0f + 218.0f};
        stage.boxes(Size(150.0f, 20.0f), {Vec2(ends[0], 170.0f), Vec2(ends[1], 170.0f)});
        stage.balls(Vec2(ends[0], 202.0f), Vec2(ends[1], 202.0f));
        break;
    }
    case 1:
        // Lays out two rows of two boards: the parity of k picks the side, and k < 2 picks the
        // lower row. The light boards are k = 1 (lower right) and k = 2 (upper left), the two that
        // the balls start above.
        for (int k = 0; k < 4; ++k) {
            const float x = k % 2 == 0 ? quarter - 10.0f : s.width * 3.0f / 4.0f + 10.0f;
            const float y = k < 2 ? s.height / 4.0f : s.height * 3.0f / 4.0f;
            const float moment = k == 1 || k == 2 ? LIGHT_BOARD : HEAVY_BOARD;
            stage.rotatingFloor(Size(c.x, 40.0f), Vec2(x, y), moment);
        }
        stage.balls(Vec2(quarter, s.height * 3.0f / 4.0f + 45.0f),
                    Vec2(s.width * 3.0f / 4.0f, s.height / 4.0f + 45.0f));
        break;
    case 2: {
        const float floorY = s.height / 3.0f;
        // One board spans nearly the whole width, with the laser 50 below its centre line. The
        // balls start on opposite sides of the pivot, the first from much higher.
        stage.rotatingFloor(Size(s.width - 100.0f, 40.0f), Vec2(c.x, floorY), LIGHT_BOARD);
        stage.laser(s.width, Vec2(c.x, floorY - 50.0f));
        stage.balls(Vec2(third * 2.0f, 500.0f), Vec2(third, floorY + 45.0f));
        break;
    }
    case 3: {
        const Vec2 pivot(c.x - 50.0f, c.y);
        stage.rotatingFloor(Size(third, 40.0f), pivot, LIGHT_BOARD);
        const float rightX = s.width * 5.0f / 6.0f;
        stage.box(Size(third, 40.0f), Vec2(s.width / 6.0f, 20.0f));
        stage.box(Size(third, 40.0f), Vec2(rightX, 340.0f));
        // Reaches from the middle of the right-hand box at 340 to the top of the stage, so the
        // second ball starts inside it.
        stage.noDrawArea(Size(third, s.height - 340.0f), Vec2(rightX, (340.0f + s.height) / 2.0f));
        // This strip covers the full height only because the pivot is at c.y; moving the pivot up
        // or down would shift the strip with it.
        stage.noDrawArea(Size(s.width / 12.0f, s.height), pivot);
        stage.balls(Vec2(150.0f, 440.0f), Vec2(936.0f, 385.0f));
        break;
    }
    case 4: {
        const Size board(quarter - 50.0f, 40.0f);
        // The pivots and the two fixed boxes stand at odd eighths of the width: 142, 426, 710 and
        // 994. With boards 234 long, neighbours are 50 apart when level.
        const std::array<Vec2, 2> pivots {Vec2(s.width * 3.0f / 8.0f, 220.0f), Vec2(s.width * 5.0f / 8.0f, c.y)};
        for (const Vec2& pivot : pivots) {
            stage.rotatingFloor(board, pivot, LIGHT_BOARD);
        }
        const float rightX = s.width * 7.0f / 8.0f;
        stage.box(board, Vec2(s.width / 8.0f, 220.0f));
        stage.box(board, Vec2(rightX, 370.0f));
        for (const Vec2& pivot : pivots) {
            // Takes only x from the pivot. The two pivots differ in height, so using pivot.y would
            // leave part of the column uncovered.
            stage.noDrawArea(Size(40.0f, s.height), Vec2(pivot.x, c.y));
        }
        stage.noDrawArea(Size(quarter, s.height), Vec2(rightX, c.y));
        stage.wall(GameObjectFactory::LEFT);
        stage.wall(GameObjectFactory::RIGHT);
        // A lid over the right-hand column, as wide as the no-draw area there.
        stage.placedBox(Size(quarter, 40.0f), StageBuilder::TOP_MIDDLE, Vec2(rightX, s.height));
        stage.balls(Vec2(s.width / 8.0f, 360.0f), Vec2(rightX, 412.0f));
        break;
    }
    case 5: {
        // Spans the left half of the stage exactly, from 0 to 568 when level, with its pivot in
        // the middle of that half.
        stage.rotatingFloor(Size(c.x, 40.0f), Vec2(quarter, c.y), HEAVY_BOARD);
        const float shelfY = s.height * 2.0f / 3.0f;
        stage.placedBox(Size(234.0f, 40.0f), StageBuilder::LEFT_MIDDLE, Vec2(c.x + 50.0f, shelfY));
        stage.placedBox(Size(234.0f, 40.0f), StageBuilder::BOTTOM_RIGHT, Vec2(s.width, 0.0f));
        // Begins at 852 - 355 = 497 and runs past the right edge, so drawing is left to the part
        // of the stage above and below most of the board.
        stage.noDrawArea(Size(s.width * 5.0f / 8.0f, s.height), Vec2(s.width * 3.0f / 4.0f, c.y));
        stage.balls(Vec2(670.0f, shelfY + 40.0f), Vec2(994.0f, 60.0f));
        break;
    }
    case 6: {
        // A square round the centre with an arm out of each side, a bar down from the top
        // to the centre, a crossbar through it and a stub up from the bottom side.
        std::vector<Vec2> frame;
        // The whole frame is a single line, so it runs out along an arm and back over the same
        // point, as in (-120, 0), (-200, 0), (-120, 0). Removing a repeated point would replace a
        // side of the square with a diagonal.
        for (const Vec2& offset :
             {Vec2(0, 200),    Vec2(0, 0),     Vec2(-50, 0),  Vec2(50, 0),     Vec2(0, 0),       Vec2(0, 120),
              Vec2(-120, 120), Vec2(-120, 0),  Vec2(-200, 0), Vec2(-120, 0),   Vec2(-120, -120), Vec2(0, -120),
              Vec2(0, -70),    Vec2(0, -200),  Vec2(0, -120), Vec2(120, -120), Vec2(120, 0),     Vec2(200, 0),
              Vec2(120, 0),    Vec2(120, 120), Vec2(0, 120)}) {
            frame.push_back(c + offset);
        }
        StageBuilder::with(stage.greyLine(frame, square)).tint(StageBuilder::MOVABLE_BYTES);
        stage.floor();
        // The balls start in the upper half of the square, one on each side of the bar from the
        // top. The crossbar reaches 50 out and the sides are at 120, so there is a 70 opening next
        // to each ball.
        stage.balls(c + Vec2(-30.0f, 40.0f), c + Vec2(30.0f, 40.0f));
        break;
    }
    case 7: {
        stage.placedBox(Size(360.0f, 60.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(c.x, 0.0f));
        std::vector<Vec2> frame;
        // A closed square of side 180 with two inner ledges, one from the left at 30 and one from
        // the right at -30. They overlap by 60 and leave 60 free at their ends, which makes an
        // S-shaped passage between the balls' compartments. Each ledge is drawn out and back,
        // since the line is continuous.
        for (const Vec2& offset :
             {Vec2(90, 90), Vec2(-90, 90), Vec2(-90, 30), Vec2(30, 30), Vec2(-90, 30), Vec2(-90, -90), Vec2(90, -90),
              Vec2(90, -30), Vec2(-30, -30), Vec2(90, -30), Vec2(90, 90)}) {
            frame.push_back(c + offset);
        }
        stage.greyLine(frame, square);
        stage.balls(c + Vec2(-60.0f, 60.0f), c + Vec2(60.0f, -60.0f));
        break;
    }
    case 8:
        // A peaked roof, open underneath. At 150 from the centre it is 50 above c.y, so the balls
        // start 100 over its slopes.
        stage.greyLine({c + Vec2(-200.0f, 0.0f), c + Vec2(0.0f, 200.0f), c + Vec2(200.0f, 0.0f)},
                       PrimitiveFactory::ROUND);
        stage.placedBox(Size(200.0f, 220.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(c.x, 0.0f));
        stage.balls(c + Vec2(-150.0f, 150.0f), c + Vec2(150.0f, 150.0f));
        break;
    case 9: {
        // Two slabs of 368 and the 400 no-draw area add up to 1136, so the area exactly fills the
        // gap between them at that width.
        const Size slab(368.0f, 60.0f);
        stage.boxes(slab, {Vec2(slab.width / 2.0f, 30.0f), Vec2(s.width - slab.width / 2.0f, 30.0f)});
        stage.circleOfDiameter(100.0f, c, StageBuilder::STATIC_GREY);
        stage.noDrawArea(Size(400.0f, s.height), c);
        stage.balls(Vec2(slab.width / 2.0f, 420.0f), Vec2(s.width - slab.width / 2.0f, 80.0f));
        break;
    }
    case 10: {
        const float low = s.height / 4.0f - 50.0f;
        const float high = s.height * 3.0f / 4.0f + 50.0f;
        // The lower posts end at 270 and the upper ones start at 370, leaving a 100 gap at
        // mid-height on each side.
        stage.boxes(
            Size(40.0f, c.y),
            {Vec2(c.x - 150.0f, low), Vec2(c.x - 150.0f, high), Vec2(c.x + 150.0f, low), Vec2(c.x + 150.0f, high)});
        // The posts are 300 apart and 40 thick, so 260 fills the space between their inner faces
        // over the full height.
        stage.add(CantTouchArea::create(c, Size(260.0f, s.height)));
        stage.floor();
        stage.balls(Vec2(268.0f, 420.0f), Vec2(868.0f, 80.0f));
        break;
    }
    default: {
        stage.floor();
        const Size post(40.0f, c.y);
        const Size shelf(quarter, 40.0f);
        // The upper posts stand on the shelves' inner ends. The offset of 12 makes the two flush:
        // the left shelf ends at 296 + 142 = 438, the same as the post's inner face at 418 + 20.
        // The balls start on the outer sides of these posts.
        stage.sizedBoxes({{post, Vec2(c.x - 150.0f, 580.0f)},
                          {post, Vec2(c.x + 150.0f, 580.0f)},
                          {shelf, Vec2(quarter + 12.0f, 420.0f)},
                          {shelf, Vec2(s.width * 3.0f / 4.0f - 12.0f, 420.0f)},
                          {post, Vec2(c.x, 160.0f)}});
        stage.noDrawArea(Size(quarter, s.height), c);
        stage.balls(Vec2(c.x - 200.0f, 540.0f), Vec2(c.x + 200.0f, 540.0f));
        break;
    }
    }
}

} // namespace

int Area20::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area20::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}
