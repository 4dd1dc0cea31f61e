/*
 * Builds the stages of one story area from static slopes and steps, heavy movable weights and grey
 * outlines that hold a ball. buildStage, handed to StageBuilder::build with the area id and index,
 * combines small helpers that lay out a staircase, a valley, a ramp or a frame, and then places
 * the two balls. The helpers share no state beyond the builder, but their coordinates depend on
 * each other: frames and no-draw areas are set to match the ramps and steps below them.
 */
#include "game/area/stages/Area29.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"

#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 28;
constexpr float WEIGHT_RADIUS = 40.0f;
constexpr float WEIGHT_MASS = 1000.0f;
// Passed as half openings, so the gaps in the frames are 100 and 60 wide.
constexpr float WIDE_OPENING = 50.0f;
constexpr float NARROW_OPENING = 30.0f;

// Four static steps 60 high, each 200 shorter and 60 higher than the one below, all ending
// at the right edge, the lowest on the floor.
void staircase(StageBuilder& stage)
{
    const float w = stage.size().width;
    for (int i = 0; i < 4; ++i) {
        const auto step = static_cast<float>(i);
        // The centre moves right by 100 for each 200 lost in width, which holds the right end at
        // the level's edge. The last step is 200 wide with its centre at y 270, so its top is at
        // 300.
        stage.box(Size(800.0f - 200.0f * step, 60.0f), Vec2(w - 400.0f + 100.0f * step, 90.0f + 60.0f * step));
    }
}

// The no-draw area over the top step, up past the top edge, then the floor.
void topStepAreaAndFloor(StageBuilder& stage)
{
    // The lower edge works out to y 300 at any level height, the top face of the highest step, and
    // the upper edge lies 30 past the top of the level. A change to the steps must be carried over
    // here.
    stage.noDrawArea(Size(200.0f, stage.size().height - 270.0f),
                     Vec2(stage.size().width - 100.0f, stage.center().y + 165.0f));
    stage.floor();
}

void hexagon(StageBuilder& stage, const Vec2& centre, bool openAtTop, float halfOpening)
{
    stage.greyLine(StageBuilder::hexagonFrame(centre, openAtTop, halfOpening), PrimitiveFactory::ROUND);
}

// Two static ramps falling from the side edges at half height to the middle of the bottom.
void valley(StageBuilder& stage)
{
    const float w = stage.size().width;
    const float h = stage.size().height;
    // The surface falls from half the height to 0 over half the width, so at a sixth of the width
    // it is a third of the height up, about 213 at 640.
    stage.polygon({Vec2(0.0f, 0.0f), Vec2(0.0f, h / 2.0f), Vec2(w / 2.0f, 0.0f)}, StageBuilder::STATIC_GREY);
    stage.polygon({Vec2(w - w / 2.0f, 0.0f), Vec2(w, h / 2.0f), Vec2(w, 0.0f)}, StageBuilder::STATIC_GREY);
}

void weight(StageBuilder& stage, const Vec2& position)
{
    stage.weight(WEIGHT_RADIUS, position, WEIGHT_MASS, StageBuilder::MOVABLE_BYTES);
}

// The row of weights with one more above and one below its middle, 130 away.
void weightCross(StageBuilder& stage, float y)
{
    // The row itself comes from the builder. The two extra weights use this file's radius and
    // mass.
    stage.weightRow(y);
    weight(stage, Vec2(stage.center().x, y + 130.0f));
    weight(stage, Vec2(stage.center().x, y - 130.0f));
}

// A static ramp rising from x 168 to the right edge at that height.
void rightRamp(StageBuilder& stage, float height)
{
    const float w = stage.size().width;
    stage.polygon({Vec2(w, 0.0f), Vec2(stage.center().x - 400.0f, 0.0f), Vec2(w, height)}, StageBuilder::STATIC_GREY);
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const float w = stage.size().width;
    const float h = stage.size().height;
    const auto ofW = [w](double fraction) { return StageBuilder::share(fraction, w); };
    const auto ofH = [h](double fraction) { return StageBuilder::share(fraction, h); };
    // The balls' start points and frame centres are shared by several stages, so a change to one
    // of them moves more than one layout. The top step's point is well above the step, about 490
    // against 300 at 640 high.
    const Vec2 onTopStep(w - 100.0f, ofH(0.7) + 42.0f);
    const Vec2 framed(ofW(0.8), 404.0f);
    const Vec2 highFramed(ofW(0.8) - 120.0f, 146.0f + ofH(0.6));
    const Vec2 lowLeft(w / 6.0f, h / 4.0f + 200.0f);
    const Vec2 lowRight(w * 5.0f / 6.0f, h / 4.0f + 200.0f);
    const Size ledge(300.0f, 40.0f);

    switch (index) {
    case 0:
        staircase(stage);
        topStepAreaAndFloor(stage);
        stage.balls(Vec2(200.0f, ofH(0.3) + 42.0f), onTopStep);
        break;
    case 1:
        staircase(stage);
        // At 1136 wide the weight's centre is at about x 932, just left of the top step's edge at
        // 936, so it comes down across that edge.
        weight(stage, Vec2(ofW(0.82), h * 2.0f / 3.0f + 60.0f + 70.0f));
        topStepAreaAndFloor(stage);
        stage.balls(Vec2(200.0f, ofH(0.3) + 42.0f), onTopStep);
        break;
    case 2:
        staircase(stage);
        // A goblet 100 wide about a sixth of the width, its rim 340 over the foot at 70.
        stage.greyLine(StageBuilder::yStand(w / 6.0f, 30.0f + 40.0f + (h - 300.0f), 50.0f, 30.0f + 40.0f),
                       PrimitiveFactory::ROUND);
        topStepAreaAndFloor(stage);
        // The fixed x of 188 sits in the middle of the goblet only while a sixth of the width is
        // close to it, as at 1136, where it is about 189.
        stage.balls(Vec2(188.0f, ofH(0.5) + 55.0f), onTopStep);
        break;
    case 3: {
        const Vec2 low(c.x, ofH(0.22) + 2.0f);
        // Taken from the lower centre, so the two frames stay half a level apart. Each ball starts
        // at the centre of its frame.
        const Vec2 high = low + Vec2(0.0f, h / 2.0f);
        hexagon(stage, low, true, WIDE_OPENING);
        hexagon(stage, high, true, WIDE_OPENING);
        stage.floor();
        stage.balls(low, high);
        break;
    }
    case 4:
    case 5:
        // Index 5 has the opening at the top and 100 wide; index 4 does not open at the top and
        // has a gap of 60.
        hexagon(stage, framed, index == 5, index == 5 ? WIDE_OPENING : NARROW_OPENING);
        stage.box(Size(500.0f, 60.0f), Vec2(250.0f, 30.0f));
        // A small block under the frame on the same x, its top at 320 against the frame's centre
        // at 404.
        stage.box(Size(80.0f, 40.0f), Vec2(framed.x, 300.0f));
        stage.balls(Vec2(ofW(0.25), 82.0f), framed);
        break;
    case 6:
        valley(stage);
        weightCross(stage, c.y - 80.0f);
        stage.balls(lowLeft, lowRight);
        break;
    case 7:
        valley(stage);
        stage.weightRow(c.y);
        // Leaves the outer sixths of the width open, along with everything below three eighths of
        // the height, which is y 240 at 640.
        stage.noDrawArea(Size(w * 2.0f / 3.0f, h * 3.0f / 4.0f), Vec2(c.x, h * 3.0f / 4.0f));
        stage.balls(Vec2(w / 6.0f, h / 4.0f + 80.0f), Vec2(w * 5.0f / 6.0f, h / 4.0f + 80.0f));
        break;
    case 8:
        valley(stage);
        weightCross(stage, c.y + 100.0f);
        stage.noDrawArea(Size(w * 2.0f / 3.0f, h), c);
        stage.balls(lowLeft, lowRight);
        break;
    case 9: {
        const Vec2 centre(ofW(0.8), 500.0f);
        stage.floor();
        hexagon(stage, centre, false, NARROW_OPENING);
        // At 1136 by 640 the ramp is about 321 high under the frame's centre, which is at 500, so
        // the frame starts clear of the slope.
        rightRamp(stage, c.y + 100.0f);
        stage.balls(Vec2(ofW(0.25), 500.0f), centre);
        break;
    }
    case 10:
        stage.floor();
        hexagon(stage, highFramed, true, NARROW_OPENING);
        rightRamp(stage, c.y + 200.0f);
        stage.box(ledge, Vec2(150.0f, ofH(0.6)));
        // Centred on 0.8 of the width, it runs from the middle of the level to a tenth past the
        // right edge.
        stage.noDrawArea(Size(ofW(0.6), h), Vec2(w - ofW(0.2), c.y));
        stage.balls(Vec2(150.0f, ofH(0.6) + 42.0f), highFramed);
        break;
    default:
        hexagon(stage, highFramed, false, NARROW_OPENING);
        rightRamp(stage, c.y + 200.0f);
        stage.box(ledge, Vec2(150.0f, ofH(0.6)));
        // The centre is half the area's width in from the right, so the area ends exactly at the
        // right edge. At 1136 wide it begins at about x 301, right beside the ledge's end at 300.
        stage.noDrawArea(Size(ofW(0.7) + 40.0f, h), Vec2(w - (ofW(0.35) + 20.0f), c.y));
        stage.balls(Vec2(150.0f, ofH(0.6) + 42.0f), highFramed);
        break;
    }
}

} // namespace

int Area29::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area29::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

// The node comes back from the builder's setObject, called with the same STATIC_BYTES tint as in
// the other areas here.
platform::Node* Area29::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
