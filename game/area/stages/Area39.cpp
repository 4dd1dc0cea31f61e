/*
 * Lays out the stages of one area as fixed arrangements of boxes, fade-out blocks, no-draw areas
 * and two balls. getLevelinArea hands the area number, the index and buildStage to
 * StageBuilder::build, and buildStage fills the StageBuilder it receives; stages 0 to 2 share two
 * helpers. Positions are centres with y growing upwards. The worked numbers below take a level
 * 1136 wide and 640 high.
 */
#include "game/area/stages/Area39.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"

#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 38;

// Two ledges either side of the centre at 0.4 of the height, over a floor of two boxes with
// a gap a fifth of the width wide under the centre.
void ledgesOverSplitFloor(StageBuilder& stage)
{
    // The ledges leave a gap from 0.425 to 0.575 of the width, the floor pieces one from 0.4 to
    // 0.6. Stages 0 to 2 plug these gaps with blocks of exactly those widths, so a changed ledge
    // or floor size has to be carried over to them.
    const Size s = stage.size();
    const Size ledge(s.width * 0.15f, 40.0f);
    stage.box(ledge, Vec2(s.width * 0.35f, s.height * 0.4f));
    stage.box(ledge, Vec2(s.width * 0.65f, s.height * 0.4f));
    const Size floorPiece(s.width * 0.4f, 60.0f);
    stage.box(floorPiece, Vec2(s.width * 0.8f, 30.0f));
    stage.box(floorPiece, Vec2(s.width * 0.2f, 30.0f));
}

// No drawing from the bottom edge up to just above the ledges.
void noDrawBelowLedges(StageBuilder& stage)
{
    // 0.43 of 640 is 275.2, while the ledges centred at 256 reach 276, so the area ends 0.8 under
    // their top faces.
    const float top = stage.size().height * 0.43f;
    stage.noDrawArea(Size(stage.size().width, top), Vec2(stage.center().x, top / 2.0f));
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float fifth = s.width / 5.0f;
    const float ledgeY = s.height * 0.4f;

    switch (index) {
    case 0:
        ledgesOverSplitFloor(stage);
        stage.fadeOut(Size(s.width * 0.15f, 40.0f), 0.7f, Vec2(c.x, ledgeY));
        noDrawBelowLedges(stage);
        stage.balls(Vec2(c.x, ledgeY + 40.0f), Vec2(768.4f, 82.0f));
        break;
    case 1:
        ledgesOverSplitFloor(stage);
        stage.fadeOut(Size(fifth, 60.0f), 0.7f, Vec2(c.x, 30.0f));
        noDrawBelowLedges(stage);
        stage.balls(Vec2(s.width * 0.35f, 82.0f), Vec2(s.width * 0.65f, 82.0f));
        break;
    case 2:
        ledgesOverSplitFloor(stage);
        // The plug reaches 60.5, where the lower column begins. The columns, 107 high and 106
        // apart, overlap by 1 and end at 273.5, still inside the no-draw area.
        stage.fadeOut(Size(fifth, 61.0f), 1.0f, Vec2(c.x, 30.0f));
        for (float y : {114.0f, 220.0f}) {
            stage.fadeOut(Size(s.width * 0.15f, 107.0f), 3.0f, Vec2(c.x, y));
        }
        noDrawBelowLedges(stage);
        stage.balls(Vec2(s.width * 0.35f, 82.0f), Vec2(s.width * 0.65f, 82.0f));
        break;
    case 3: {
        const float raised = s.height * 0.3f;
        stage.fadeOut(Size(s.width * 0.4f, raised), 4.0f, Vec2(s.width * 0.8f, raised / 2.0f));
        stage.box(Size(s.width * 0.6f, raised), Vec2(s.width * 0.3f, raised / 2.0f));
        stage.box(Size(120.0f, 40.0f), Vec2(s.width * 0.8f, 416.0f));
        // Starts at 437.4, just over the small box's top at 436. With the area below, this leaves
        // only the band from 192 to 437.4 for drawing.
        stage.noDrawArea(Size(s.width, s.height * 0.34f), Vec2(c.x, 546.2f));
        stage.noDrawArea(Size(s.width, raised), Vec2(c.x, raised / 2.0f));
        stage.balls(Vec2(s.width * 0.2f, 298.0f), Vec2(s.width * 0.8f, 458.0f));
        break;
    }
    case 4: {
        // Half a fifth cut to a whole number: the pieces sit 0.6 off the exact fifths.
        const auto halfPiece = static_cast<float>(static_cast<int>(fifth / 2.0f));
        // With halfPiece at 113 the left box spans 0.6 to 227.8 and the low block beside it 227.8
        // to 455, while the middle block starts at 454.4. Neighbours therefore meet without a gap,
        // and the 0.6 shows up as an overlap at the middle block and a slit at the level's edge.
        stage.box(Size(fifth, 240.0f), Vec2(fifth - halfPiece, 120.0f));
        stage.box(Size(fifth, 240.0f), Vec2(4.0f * fifth + halfPiece, 120.0f));
        stage.fadeOut(Size(fifth, 160.0f), 2.0f, Vec2(2.0f * fifth - halfPiece, 80.0f));
        stage.fadeOut(Size(fifth, 160.0f), 2.0f, Vec2(3.0f * fifth + halfPiece, 80.0f));
        stage.fadeOut(Size(fifth, 320.0f), 2.0f, Vec2(c.x, 160.0f));
        stage.noDrawArea(Size(3.0f * fifth, s.height), c);
        stage.balls(Vec2(s.width * 0.1f, 262.0f), Vec2(s.width * 0.9f, 262.0f));
        break;
    }
    case 5: {
        const float seventh = s.width / 7.0f;
        const float fourteenth = s.width / 14.0f;
        // Odd multiples of a fourteenth are the centres of the sevenths: 1, 5, 9 and 13 get boxes,
        // 3, 7 and 11 the fade-out blocks between them. The blocks top out at 406.4 against 432
        // for the boxes, so the balls start in dips.
        for (int k = 0; k < 4; ++k) {
            stage.box(Size(seventh, 224.0f), Vec2(fourteenth * static_cast<float>(4 * k + 1), c.y));
        }
        for (int k = 0; k < 3; ++k) {
            stage.fadeOut(Size(seventh, s.height * 0.27f), 3.0f, Vec2(fourteenth * static_cast<float>(4 * k + 3), c.y));
        }
        stage.balls(Vec2(fourteenth * 3.0f, 430.0f), Vec2(fourteenth * 11.0f, 430.0f));
        break;
    }
    case 6: {
        const float twoThirds = 2.0f * s.height / 3.0f;
        stage.box(Size(100.0f, 40.0f), Vec2(c.x, twoThirds));
        stage.box(Size(100.0f, c.y), Vec2(c.x, c.y / 2.0f));
        stage.fadeOut(Size(200.0f, 60.0f), 6.0f, Vec2(100.0f, 30.0f));
        stage.fadeOut(Size(200.0f, 60.0f), 6.0f, Vec2(s.width - 100.0f, 30.0f));
        // Leaves only the two strips 200 wide above the side blocks free for drawing.
        stage.noDrawArea(Size(s.width - 400.0f, s.height), c);
        stage.balls(Vec2(c.x, twoThirds + 40.0f), Vec2(c.x, c.y + 20.0f));
        break;
    }
    case 7:
        stage.fadeOut(Size(360.0f, 60.0f), 1.8f, Vec2(180.0f, 30.0f));
        stage.fadeOut(Size(360.0f, 60.0f), 1.8f, Vec2(s.width - 180.0f, 30.0f));
        stage.fadeOut(Size(120.0f, 40.0f), 1.8f, c);
        stage.balls(Vec2(c.x, 442.0f), Vec2(c.x, 175.0f));
        break;
    case 8:
        stage.fadeOut(Size(360.0f, 60.0f), 0.8f, Vec2(c.x - 180.0f, 30.0f));
        stage.fadeOut(Size(360.0f, 60.0f), 0.8f, Vec2(c.x + 180.0f, 30.0f));
        stage.fadeOut(Size(240.0f, 40.0f), 2.8f, c);
        stage.noDrawArea(Size(s.width, 380.0f), Vec2(c.x, 490.0f));
        stage.balls(Vec2(c.x, 442.0f), Vec2(c.x, 175.0f));
        break;
    case 9:
        // The shift of 57 is about half the column's width of 113.6, so the box ends at 511, just
        // short of the column's left side at 511.2.
        stage.box(Size(c.x, 60.0f), Vec2(s.width / 4.0f - 57.0f, 30.0f));
        stage.fadeOut(Size(s.width / 10.0f, s.height * 0.6f), 3.5f, Vec2(c.x, s.height * 0.3f));
        stage.balls(Vec2(s.width * 0.3f, ledgeY), Vec2(s.width * 0.7f, ledgeY));
        break;
    case 10:
        // The 33 brings each column to within 0.6 of the middle box (527.4 against 528), and the 2
        // of extra height puts its top at 385, one above the box.
        stage.fadeOut(Size(80.0f, 386.0f), 4.0f, Vec2(s.width * 0.4f + 33.0f, 192.0f));
        stage.fadeOut(Size(80.0f, 386.0f), 4.0f, Vec2(s.width * 0.6f - 33.0f, 192.0f));
        stage.box(Size(80.0f, 384.0f), Vec2(c.x, 192.0f));
        stage.balls(Vec2(s.width / 4.0f, c.y), Vec2(s.width * 0.75f, c.y));
        break;
    case 11:
        stage.fadeOut(Size(80.0f, 384.0f), 4.0f, Vec2(s.width * 0.4f, 192.0f));
        stage.fadeOut(Size(80.0f, 384.0f), 4.0f, Vec2(s.width * 0.6f, 192.0f));
        stage.balls(Vec2(s.width / 4.0f, c.y), Vec2(s.width * 0.75f, c.y));
        break;
    default:
        break;
    }
}

} // namespace

int Area39::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area39::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area39::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
