/*
 * Lays out twelve stages, each as a case of buildStage that places balls, belts, boxes, lasers and
 * no-draw areas through the StageBuilder it is given. getLevelinArea hands buildStage to
 * StageBuilder::build as a callback with the area's id and the index, so a layout runs when the
 * builder calls it and nothing is kept here between stages. The helpers hold the parts that
 * several stages share. Box and belt positions are centres; many scale with the stage size while
 * others are fixed numbers, so a change of size would move only some parts of a layout.
 */
#include "game/area/stages/Area42.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "game/system/object/Laser.h"

#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 41;
constexpr int SLOW = 100;
constexpr int FAST = 700;
constexpr int VERY_FAST = 1500;
// The height is fixed while the shelves scale with the stage: at a stage height of 640 the top
// shelf of a switch stage is centred on 384 and ends at 404, 12 below the pillar's top at 416.
const Size PILLAR(80.0f, 416.0f);
const Size TALL_PILLAR(80.0f, 544.0f);
const Size SHELF(120.0f, 40.0f);
const float LOW_BOX_Y = 40.0f;

// A belt whose left end stands at the left edge.
void beltFromLeft(StageBuilder& stage, float length, int speed, float y)
{
    stage.belt(length, BeltConveyor::RIGHT, speed, Vec2(length / 2.0f, y));
}

// Shelves at each height on each pillar, pillar by pillar from the left.
std::vector<Vec2> shelves(const std::vector<float>& pillarXs, const std::vector<float>& heights)
{
    std::vector<Vec2> positions;
    for (float x : pillarXs) {
        for (float y : heights) {
            positions.emplace_back(x, y);
        }
    }
    return positions;
}

// Full-width lasers at each height, from the first.
std::vector<Laser*> laserRows(StageBuilder& stage, float length, float x, const std::vector<float>& heights)
{
    // Keeps the order of the heights. switchStage and case 8 pass the list on to switchFor;
    // laserPillars and case 9 drop it.
    std::vector<Laser*> lasers;
    for (float y : heights) {
        lasers.push_back(stage.laser(length, Vec2(x, y)));
    }
    return lasers;
}

// The pillars of a switch stage with their shelves and the pink ball's low box at lowBoxX,
// the three lasers and one switch above the right pillar linked to all of them.
void switchStage(StageBuilder& stage, const std::vector<float>& pillarXs, float lowBoxX)
{
    const Size s = stage.size();
    const std::vector<float> heights {0.6f * s.height, 0.5f * s.height, 0.4f * s.height};
    std::vector<Vec2> pillarPlaces;
    for (float x : pillarXs) {
        pillarPlaces.emplace_back(x, PILLAR.height / 2.0f);
    }
    stage.boxes(PILLAR, pillarPlaces);
    std::vector<Vec2> shelfPlaces = shelves(pillarXs, heights);
    // The low box has the shelves' size, so it joins their list: centred on 40 it spans 20 to 60,
    // and the pink ball at 82 starts 22 above its top.
    shelfPlaces.emplace_back(lowBoxX, LOW_BOX_Y);
    stage.boxes(SHELF, shelfPlaces);
    // laserRows runs as an argument, so the lasers exist before switchFor links them. The switch
    // sits at 426.4, 10.4 above the pillar's top.
    stage.switchFor(laserRows(stage, s.width, stage.center().x, heights), Vec2(0.85f * s.width, 426.4f));
    stage.balls(Vec2(0.15f * s.width, 437.2f), Vec2(lowBoxX, 82.0f));
}

// Two tall pillars with three shelves each under three full-width lasers without a switch.
void laserPillars(StageBuilder& stage)
{
    const Size s = stage.size();
    const std::vector<float> pillarXs {0.15f * s.width, 0.85f * s.width};
    const std::vector<float> heights {0.8f * s.height, 0.7f * s.height, 0.6f * s.height};
    stage.boxes(TALL_PILLAR,
                {Vec2(pillarXs[0], TALL_PILLAR.height / 2.0f), Vec2(pillarXs[1], TALL_PILLAR.height / 2.0f)});
    stage.boxes(SHELF, shelves(pillarXs, heights));
    laserRows(stage, s.width, stage.center().x, heights);
}

// No drawing in the lower three fifths, and the floor.
void closedBottom(StageBuilder& stage)
{
    stage.noDrawArea(Size(stage.size().width, 0.6f * stage.size().height),
                     Vec2(stage.center().x, 0.3f * stage.size().height));
    stage.floor();
}

// The belt under the blue ball and the box at the right edge under the pink one.
void fastBeltAndBox(StageBuilder& stage)
{
    const Size s = stage.size();
    const float third = s.width / 3.0f;
    stage.belt(third, BeltConveyor::RIGHT, VERY_FAST, Vec2(0.2f * s.width, 270.0f));
    // Centred half its length in from the right edge, so the box ends there. With a stage centre
    // at 320 it spans 316 to 380, and case 3 relies on that top, c.y + 60.
    stage.box(Size(third, 64.0f), Vec2(s.width - third / 2.0f, stage.center().y + 28.0f));
    stage.balls(Vec2(220.0f, 324.0f), Vec2(886.0f, 405.0f));
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float third = s.width / 3.0f;
    const Vec2 blueOnBelt(0.1f * s.width, 0.6f * s.height);
    const Vec2 pinkOnBelt(0.1f * s.width, 0.2f * s.height);

    switch (index) {
    case 0:
        beltFromLeft(stage, 0.4f * s.width, SLOW, c.y);
        beltFromLeft(stage, 0.7f * s.width, FAST, 0.1f * s.height);
        stage.balls(blueOnBelt, pinkOnBelt);
        break;
    case 1: {
        beltFromLeft(stage, 0.4f * s.width, SLOW, 0.6f * s.height);
        beltFromLeft(stage, 0.6f * s.width, FAST, 0.1f * s.height);
        const float length = 0.7f * s.width;
        stage.belt(length, BeltConveyor::LEFT, FAST, Vec2(s.width - length / 2.0f, 0.4f * s.height));
        stage.balls(Vec2(0.1f * s.width, 0.7f * s.height), pinkOnBelt);
        break;
    }
    case 2:
        beltFromLeft(stage, 0.7f * s.width, SLOW, c.y);
        beltFromLeft(stage, 0.4f * s.width, FAST, 0.1f * s.height);
        stage.balls(blueOnBelt, pinkOnBelt);
        break;
    case 3: {
        fastBeltAndBox(stage);
        // The height from the box's top to the top of the stage: at height 640 that is 640 - 380 =
        // 260, centred on 510.
        const float height = s.height - (c.y + 60.0f);
        stage.fadeOut(Size(50.0f, height), 3.0f, Vec2(781.2f, c.y + 60.0f + height / 2.0f));
        break;
    }
    case 4:
        fastBeltAndBox(stage);
        // Three strips 50 wide at steps of 50 touch each other and close c.x - 75 to c.x + 75 over
        // the full height.
        for (float x : {c.x - 50.0f, c.x, c.x + 50.0f}) {
            stage.fadeOut(Size(50.0f, s.height), 2.0f, Vec2(x, c.y));
        }
        break;
    case 5:
        stage.belt(third, BeltConveyor::RIGHT, VERY_FAST, Vec2(0.15f * s.width, 220.0f));
        stage.belt(third, BeltConveyor::LEFT, VERY_FAST, Vec2(0.85f * s.width, 220.0f));
        stage.fadeOut(Size(third - 100.0f, 0.65f * s.height), 2.0f, Vec2(c.x, 0.325f * s.height));
        stage.balls(Vec2(220.0f, 324.0f), Vec2(886.0f, 324.0f));
        break;
    case 6:
        switchStage(stage, {0.15f * s.width, 0.35f * s.width, 0.55f * s.width, 0.85f * s.width}, 0.7f * s.width);
        break;
    case 7:
        switchStage(stage, {0.15f * s.width, 0.85f * s.width}, c.x);
        break;
    case 8: {
        const std::vector<float> heights {0.6f * s.height, 0.5f * s.height, 0.4f * s.height};
        const float left = 0.15f * s.width;
        const float right = 0.85f * s.width;
        const float pinkX = 0.32f * s.width;
        stage.boxes(PILLAR, {Vec2(left, PILLAR.height / 2.0f), Vec2(right, PILLAR.height / 2.0f)});
        std::vector<Vec2> shelfPlaces = shelves({left}, heights);
        // The middle block takes a fourth shelf at 0.7 of the height, so one shelves call can't
        // cover all three columns; no laser runs at that height.
        const std::vector<Vec2> middle =
            shelves({c.x}, {0.7f * s.height, 0.6f * s.height, 0.5f * s.height, 0.4f * s.height});
        const std::vector<Vec2> rightShelves = shelves({right}, heights);
        shelfPlaces.insert(shelfPlaces.end(), middle.begin(), middle.end());
        shelfPlaces.insert(shelfPlaces.end(), rightShelves.begin(), rightShelves.end());
        shelfPlaces.emplace_back(pinkX, LOW_BOX_Y);
        stage.boxes(SHELF, shelfPlaces);
        stage.box(Size(80.0f, 0.75f * s.height), Vec2(c.x, 0.375f * s.height));
        stage.switchFor(laserRows(stage, s.width, c.x, heights), Vec2(right, 426.4f));
        stage.balls(Vec2(left, 437.2f), Vec2(pinkX, 82.0f));
        break;
    }
    case 9: {
        const std::vector<float> heights {0.8f * s.height, 0.7f * s.height, 0.6f * s.height};
        stage.box(TALL_PILLAR, Vec2(c.x, TALL_PILLAR.height / 2.0f));
        stage.boxes(SHELF, shelves({c.x}, heights));
        // Half the width long and centred on three quarters of it, these lasers cover the right
        // half and start at the pillar's centre line.
        laserRows(stage, c.x, 0.75f * s.width, heights);
        stage.noDrawHalf(StageBuilder::Half::UPPER);
        stage.floor();
        stage.balls(Vec2(0.15f * s.width, stage.floorTop() + StageBuilder::BALL_RADIUS), Vec2(c.x, 0.88f * s.height));
        break;
    }
    case 10: {
        laserPillars(stage);
        closedBottom(stage);
        // Half the pillar plus the ball's radius, so each ball touches the inner face of its
        // pillar. closedBottom has laid the floor before its top is read below.
        const float inset = TALL_PILLAR.width / 2.0f + StageBuilder::BALL_RADIUS;
        const float onFloor = stage.floorTop() + StageBuilder::BALL_RADIUS;
        stage.balls(Vec2(0.15f * s.width + inset, onFloor), Vec2(0.85f * s.width - inset, onFloor));
        break;
    }
    case 11: {
        laserPillars(stage);
        const float base = 54.0f;
        // One stroke: each shelf is drawn out and back, since going on from its free end would add
        // a slanted line. The walls stand 400 apart and the shelves are 300 long from opposite
        // sides, which leaves a gap of 100 at the end of each.
        stage.boldLine({Vec2(c.x - 200.0f, base + 270.0f), Vec2(c.x - 200.0f, base + 180.0f),
                        Vec2(c.x + 100.0f, base + 180.0f), Vec2(c.x - 200.0f, base + 180.0f), Vec2(c.x - 200.0f, base),
                        Vec2(c.x + 200.0f, base), Vec2(c.x + 200.0f, base + 90.0f), Vec2(c.x - 100.0f, base + 90.0f),
                        Vec2(c.x + 200.0f, base + 90.0f), Vec2(c.x + 200.0f, base + 270.0f)},
                       PrimitiveFactory::SQUARE, StageBuilder::GREY_LINE_WIDTH, StageBuilder::STATIC_GREY);
        closedBottom(stage);
        // Fixed places that fit a centre x of 568: the walls then stand at 368 and 768, and each
        // ball starts 30 inside one of them.
        stage.balls(Vec2(398.0f, 262.0f), Vec2(738.0f, 84.0f));
        break;
    }
    default:
        break;
    }
}

} // namespace

int Area42::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area42::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area42::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
