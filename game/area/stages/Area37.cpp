/*
 * Builds twelve stages from lasting boxes and fading blocks, where the blocks often plug a gap in
 * the boxes or shut a ball in. The shared builder receives a layout callback with the area id and
 * index, and the callback fills it case by case. Runs of boxes go in as parallel lists of sizes
 * and positions, while groups of fading blocks go in as pairs of opposite corners sharing one fade
 * time. Blocks and boxes must therefore be converted to different forms. Worked numbers assume a
 * level 1136 wide and 640 high.
 */
#include "game/area/stages/Area37.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/DrawNode.h"

#include <array>
#include <utility>
#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

// One less than the area number in the class name, since area ids start at zero.
constexpr int AREA_ID = 36;

using CornerPairs = std::vector<std::pair<Vec2, Vec2>>;

// The corner pairs of blocks of one size about their centres.
CornerPairs aboutCentres(const std::vector<Vec2>& centres, const Size& blockSize)
{
    // Half the size on each side turns a centre into corners. A 100 x 40 block at (195, 384)
    // becomes (145, 364) and (245, 404).
    const Vec2 half(blockSize.width / 2.0f, blockSize.height / 2.0f);
    CornerPairs pairs;
    for (const Vec2& centre : centres) {
        // Lower left corner first, upper right second, the same order as in the pairs written out
        // by hand in the stages below.
        pairs.emplace_back(centre - half, centre + half);
    }
    return pairs;
}

// Static boxes, each size at the position of the same index.
void boxRun(StageBuilder& stage, const std::vector<Size>& sizes, const std::vector<Vec2>& positions)
{
    // Stops at the end of the shorter list. A size without a position, or the reverse, is dropped
    // without notice, so keep both lists equally long.
    for (std::size_t i = 0; i < sizes.size() && i < positions.size(); ++i) {
        stage.box(sizes[i], positions[i]);
    }
}

// Two columns of four fading ledges 100 x 40 at 0.6, 0.45, 0.3 and 0.15 of the height, the
// left one first, a ball 20 above each column's top ledge.
void ledgeColumns(StageBuilder& stage)
{
    const float h = stage.size().height;
    std::vector<Vec2> centres;
    for (float x : {195.0f, 941.0f}) {
        for (float share : {0.6f, 0.45f, 0.3f, 0.15f}) {
            centres.emplace_back(x, share * h);
        }
    }
    stage.fadeOutBlocks(aboutCentres(centres, Size(100.0f, 40.0f)), 1.5f);
    // Ledges are 40 high, so 62 above the centre is 42 above the top edge. Both balls are 5 to the
    // right of their column's middle.
    stage.balls(Vec2(200.0f, 0.6f * h + 62.0f), Vec2(946.0f, 0.6f * h + 62.0f));
}

// Cases place things in absolute level coordinates, and an index without a case leaves the builder
// as it came.
void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float third = s.width / 3.0f;

    switch (index) {
    case 0:
        // Two halves of one wall that run past the bottom and the top of the level, ending at 220
        // and starting again at 420. The fading block below is 200 high and fills that opening
        // exactly.
        boxRun(stage, {Size(40.0f, 320.0f), Size(40.0f, 320.0f)}, {Vec2(c.x, 60.0f), Vec2(c.x, 580.0f)});
        stage.fadeOut(Size(40.0f, 200.0f), 1.5f, c);
        // Adding 20, half the wall's thickness, starts the area at the wall's right face instead
        // of its middle.
        stage.noDrawArea(Size(c.x, s.height), Vec2(c.x + 20.0f + c.x / 2.0f, c.y));
        stage.floor();
        stage.balls(Vec2(218.0f, 420.0f), Vec2(918.0f, 85.0f));
        break;
    case 1:
        stage.placedBox(Size(1018.0f, 60.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(384.0f, 0.0f));
        stage.placedBox(Size(40.0f, 320.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(c.x, 0.0f));
        // A roof over the second ball. It starts inside the post, whose right face is at 588,
        // shares its top at 320, and reaches 908, just past the floor's end at 893.
        stage.fadeOut(Size(330.0f, 40.0f), 5.0f, Vec2(743.0f, 300.0f));
        stage.noDrawArea(Size(608.0f, s.height), Vec2(852.0f, c.y));
        stage.balls(Vec2(s.width / 6.0f, 192.0f), Vec2(748.0f, 82.0f));
        break;
    case 2: {
        // Each box flush in its corner of the level.
        const std::array<Size, 3> sizes {{Size(468.0f, 60.0f), Size(368.0f, 120.0f), Size(368.0f, 120.0f)}};
        boxRun(stage, {sizes.begin(), sizes.end()},
               {Vec2(sizes[0].width / 2.0f, sizes[0].height / 2.0f),
                Vec2(s.width - sizes[1].width / 2.0f, sizes[1].height / 2.0f),
                Vec2(s.width - sizes[2].width / 2.0f, s.height - sizes[2].height / 2.0f)});
        // Its left face at 768 lines up with the left edges of both right-hand boxes, which begin
        // at 1136 - 368.
        stage.fadeOut(Size(40.0f, s.height), 5.0f, Vec2(788.0f, c.y));
        // Everything right of the first box: 1136 - 468 = 668 wide, centred at 468 + 334 = 802.
        const float open = s.width - sizes[0].width;
        stage.noDrawArea(Size(open, s.height), Vec2(sizes[0].width + open / 2.0f, c.y));
        stage.balls(Vec2(284.0f, 420.0f), Vec2(852.0f, sizes[1].height + 20.0f));
        break;
    }
    case 3: {
        const Vec2 ledge(0.1f * s.width, 320.0f);
        const Vec2 rightPiece(0.9f * s.width, 30.0f);
        boxRun(stage, {Size(0.2f * s.width, 40.0f), Size(284.0f, 60.0f), Size(284.0f, 60.0f), Size(40.0f, 320.0f)},
               {ledge, rightPiece, Vec2(c.x, 30.0f), Vec2(20.0f, 480.0f)});
        // Together with the box at the left edge this shuts the first ball in on the ledge. The
        // outer face is at 228, almost exactly the ledge's end at 227.2.
        stage.fadeOut(Size(40.0f, 320.0f), 5.0f, Vec2(208.0f, 480.0f));
        stage.noDrawArea(Size(0.2f * s.width, s.height), Vec2(ledge.x, c.y));
        stage.balls(ledge + Vec2(0.0f, 43.0f), rightPiece + Vec2(0.0f, 50.0f));
        break;
    }
    case 4: {
        const float ledges = s.height * 2.0f / 3.0f;
        const float roof = s.height - 50.0f;
        // The height between ledges and roof. With a height of 640 the ledges are at 426.7 and the
        // roof at 590, so the sides are 163.3 high and centred at 508.3.
        const float inner = roof - ledges;
        const float sides = ledges + inner / 2.0f;
        stage.floor();
        boxRun(stage,
               {Size(140.0f, 40.0f), Size(40.0f, inner), Size(420.0f, 40.0f), Size(40.0f, inner), Size(150.0f, 40.0f)},
               {Vec2(708.0f, ledges), Vec2(758.0f, sides), Vec2(c.x, roof), Vec2(378.0f, sides), Vec2(433.0f, ledges)});
        stage.noDrawArea(Size(420.0f, s.height / 3.0f - 6.0f), Vec2(c.x, sides));
        // Plugs the opening in the room's floor: the pieces end at 508 and begin again at 638,
        // which is 573 plus or minus 65. The first ball starts below the room and the second
        // inside it.
        stage.fadeOut(Size(130.0f, 40.0f), 3.0f, Vec2(573.0f, c.y + 108.0f));
        stage.balls(Vec2(c.x, s.height / 3.0f), Vec2(688.0f, ledges + 50.0f));
        break;
    }
    case 5:
        // Two long shelves offset to opposite sides, overlapping in the middle. The left post ends
        // at 360, the underside of the upper shelf, and the right one at 240, the top of the lower
        // shelf.
        boxRun(stage,
               {Size(0.7f * s.width, 40.0f), Size(0.7f * s.width, 40.0f), Size(40.0f, 380.0f), Size(40.0f, 220.0f)},
               {Vec2(0.35f * s.width, 380.0f), Vec2(0.65f * s.width, 220.0f), Vec2(20.0f, 170.0f),
                Vec2(s.width - 20.0f, 130.0f)});
        stage.noDrawArea(Size(s.width, 380.0f), Vec2(c.x, 190.0f));
        stage.floor();
        // Two posts under the lower shelf. They start inside the floor and end 10 inside the
        // shelf, whose underside is at 200, so no slit is left at either end.
        stage.fadeOutBlocks({{Vec2(448.0f, 20.0f), Vec2(508.0f, 210.0f)}, {Vec2(628.0f, 20.0f), Vec2(688.0f, 210.0f)}},
                            3.0f);
        stage.balls(Vec2(284.0f, 420.0f), Vec2(0.9f * s.width, 100.0f));
        break;
    case 6:
        // The only lasting ledge, with the second ball 22 above its top. The fading ones climb
        // from it in three columns 140 apart, and the first ball starts 20 above the highest.
        boxRun(stage, {Size(80.0f, 40.0f)}, {Vec2(708.0f, 180.0f)});
        stage.fadeOutBlocks(
            aboutCentres({Vec2(568.0f, 220.0f), Vec2(428.0f, 260.0f), Vec2(708.0f, 280.0f), Vec2(568.0f, 320.0f),
                          Vec2(428.0f, 360.0f), Vec2(708.0f, 380.0f), Vec2(568.0f, 420.0f), Vec2(428.0f, 460.0f)},
                         Size(80.0f, 40.0f)),
            1.5f);
        stage.balls(Vec2(428.0f, 500.0f), Vec2(708.0f, 222.0f));
        break;
    case 7:
        ledgeColumns(stage);
        // The lower edge is at 0.6 * height + 40, which is 20 above the top of the highest ledges.
        // Both balls start inside the area, and drawing is possible only below it.
        stage.noDrawArea(Size(s.width, 0.4f * s.height), Vec2(c.x, 0.8f * s.height + 40.0f));
        break;
    case 8:
        ledgeColumns(stage);
        stage.noDrawArea(Size(third, s.height), c);
        break;
    case 9:
        stage.greyLine(StageBuilder::yStand(third - 50.0f, 450.0f), PrimitiveFactory::ROUND);
        boxRun(stage, {Size(284.0f, 60.0f), Size(284.0f, 60.0f)}, {Vec2(112.0f, 30.0f), Vec2(548.0f, 30.0f)});
        // Overlaps both lasting pieces and fills the gap between them, from 254 to 406. When it
        // fades, only the ground beneath the stand at x 328.7 is lost.
        stage.fadeOut(Size(0.4f * s.width, 60.0f), 2.0f, Vec2(0.2f * s.width, 30.0f));
        stage.balls(Vec2(third - 50.0f, 413.0f), Vec2(902.0f, 150.0f));
        break;
    case 10: {
        const float fifth = 0.2f * s.width;
        boxRun(stage, {Size(fifth, 240.0f), Size(0.6f * s.width, 240.0f)},
               {Vec2(fifth / 2.0f, 120.0f), Vec2(0.7f * s.width, 120.0f)});
        CornerPairs column;
        // Three blocks 80 high make a stack of 240, level with the boxes, and fill the gap between
        // one and two fifths of the width.
        for (float bottom : {0.0f, 80.0f, 160.0f}) {
            column.emplace_back(Vec2(fifth, bottom), Vec2(2.0f * fifth, bottom + 80.0f));
        }
        stage.fadeOutBlocks(column, 2.5f);
        StageBuilder::with(
            stage.greyLine({Vec2(291.0f, 250.0f), Vec2(341.0f, 250.0f), Vec2(341.0f, 500.0f), Vec2(341.0f, 400.0f),
                            Vec2(441.0f, 400.0f), Vec2(441.0f, 480.0f), Vec2(441.0f, 400.0f), Vec2(241.0f, 400.0f),
                            Vec2(241.0f, 480.0f), Vec2(241.0f, 400.0f), Vec2(341.0f, 400.0f), Vec2(341.0f, 250.0f),
                            Vec2(391.0f, 250.0f)},
                           PrimitiveFactory::SQUARE))
            .tint(StageBuilder::MOVABLE_BYTES);
        stage.balls(Vec2(291.0f, 430.0f), Vec2(391.0f, 430.0f));
        break;
    }
    case 11:
        // No lasting ground here: the two ledges go after 4 seconds, the wall between them after
        // 7.5.
        stage.fadeOutBlocks(
            {{Vec2(184.0f, 300.0f), Vec2(384.0f, 340.0f)}, {Vec2(752.0f, 300.0f), Vec2(952.0f, 340.0f)}}, 4.0f);
        stage.fadeOut(Size(40.0f, 448.0f), 7.5f, Vec2(c.x, 224.0f));
        stage.balls(Vec2(288.0f, 360.0f), Vec2(858.0f, 360.0f));
        break;
    default:
        break;
    }
}

} // namespace

// A larger count than the switch has cases would offer stages with nothing in them.
int Area37::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area37::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area37::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
