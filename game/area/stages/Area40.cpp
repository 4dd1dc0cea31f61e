#include "game/area/stages/Area40.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "game/system/object/RotateFloor.h"

#include <utility>
#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 39;
constexpr float STEP_HEIGHT = 40.0f;

// Two pillars 300 apart about the centre, each open only in a window 100 high at mid-height;
// the outer parts reach 50 past the top and bottom edges.
void windowedPillars(StageBuilder& stage)
{
    const Vec2 c = stage.center();
    const Size part(40.0f, 320.0f);
    for (float x : {c.x - 150.0f, c.x + 150.0f}) {
        stage.box(part, Vec2(x, c.y - 50.0f - part.height / 2.0f));
        stage.box(part, Vec2(x, c.y + 50.0f + part.height / 2.0f));
    }
}

// Floor boxes 62 high from the side edges to the pillars' centre lines.
void floorToPillars(StageBuilder& stage)
{
    const Size piece(stage.center().x - 150.0f, 62.0f);
    stage.box(piece, Vec2(piece.width / 2.0f, 31.0f));
    stage.box(piece, Vec2(stage.size().width - piece.width / 2.0f, 31.0f));
}

// Three full-height fading columns between the pillars, the middle one first.
void fadingWall(StageBuilder& stage)
{
    const Vec2 c = stage.center();
    for (float x : {c.x, c.x - 60.0f, c.x + 60.0f}) {
        stage.fadeOut(Size(60.0f, stage.size().height), 3.0f, Vec2(x, c.y));
    }
}

// A rotating floor half the width wide under the middle of the level, at its own moment.
void middleFloor(StageBuilder& stage, float y)
{
    stage.rotatingFloor(Size(stage.center().x, 40.0f), Vec2(stage.center().x, y), RotateFloor::BOARD_MOMENT);
}

// The ledge in the top right corner, the box walling it on the right and the floor below.
void ledgeCornerOverFloor(StageBuilder& stage)
{
    const Size s = stage.size();
    stage.box(Size(s.width * 0.2f, 40.0f), Vec2(s.width * 0.9f, s.height * 0.7f));
    stage.box(Size(40.0f, s.height * 0.3f), Vec2(s.width - 20.0f, s.height * 0.85f));
    middleFloor(stage, 185.0f);
}

// A staircase of 280 x 40 steps from the first centre, each step moved by the offset.
void fadingSteps(StageBuilder& stage, int count, const Vec2& first, const Vec2& offset, float seconds)
{
    for (int i = 0; i < count; ++i) {
        stage.fadeOut(Size(280.0f, STEP_HEIGHT), seconds, first + offset * static_cast<float>(i));
    }
}

// A full-width fading slab between the staircases.
void fadingSlab(StageBuilder& stage, float seconds)
{
    stage.fadeOut(Size(stage.size().width, STEP_HEIGHT), seconds, Vec2(stage.center().x, 280.0f));
}

// Two staircases of six abutting fading posts stepping down and outwards from the centre.
void fadingPostStairs(StageBuilder& stage)
{
    for (const auto& [first, offset] : {std::pair(Vec2(518.0f, 384.0f), Vec2(-40.0f, -40.0f)),
                                        std::pair(Vec2(618.0f, 384.0f), Vec2(40.0f, -40.0f))}) {
        for (int i = 0; i < 6; ++i) {
            stage.fadeOut(Size(40.0f, 200.0f), 1.3f, first + offset * static_cast<float>(i));
        }
    }
}

// A cup inside a box frame under a roof, laid out from the base upwards and raised by 100.
void cupInFrame(StageBuilder& stage)
{
    const Vec2 raise(0.0f, 100.0f);
    stage.plateAndRoof(
        raise, [&stage, &raise] { stage.fadeOut(Size(284.0f, 40.0f), 10.0f, Vec2(stage.center().x, 220.0f) + raise); });
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();

    switch (index) {
    case 0:
        windowedPillars(stage);
        fadingWall(stage);
        stage.noDrawArea(Size(260.0f, s.height), c);
        stage.floor();
        stage.balls(Vec2(c.x - 300.0f, c.y + 100.0f), Vec2(c.x + 300.0f, stage.ballOnFloor()));
        break;
    case 1:
        windowedPillars(stage);
        floorToPillars(stage);
        fadingWall(stage);
        stage.noDrawArea(Size(340.0f, s.height), c);
        stage.balls(Vec2(c.x - 300.0f, c.y + 100.0f), Vec2(c.x + 300.0f, 82.0f));
        break;
    case 2:
        windowedPillars(stage);
        floorToPillars(stage);
        for (float x : {420.0f, 716.0f}) {
            stage.fadeOut(Size(38.0f, 100.0f), 3.0f, Vec2(x, c.y));
        }
        stage.fadeOut(Size(260.0f, 270.0f), 3.0f, Vec2(c.x, 135.0f));
        stage.noDrawArea(Size(340.0f, s.height), c);
        stage.balls(Vec2(c.x - 300.0f, c.y + 100.0f), Vec2(c.x + 300.0f, 82.0f));
        break;
    case 3:
        for (int i = 0; i < 5; ++i) {
            stage.fadeOut(Size(s.width * 0.1f, 40.0f), 4.0f,
                          Vec2(s.width * 0.3f + s.width * 0.1f * static_cast<float>(i), 240.0f));
        }
        ledgeCornerOverFloor(stage);
        stage.noDrawArea(Size(s.width * 0.2f, 222.0f), Vec2(s.width * 0.9f, s.height * 0.84f));
        stage.balls(Vec2(s.width * 0.3f, 284.0f), Vec2(s.width * 0.88f, s.height * 0.76f));
        break;
    case 4:
        stage.fadeOut(Size(40.0f, 181.76f), 4.0f, Vec2(929.52f, 553.8f));
        stage.fadeOut(Size(s.width * 0.2f, 40.0f), 4.0f, Vec2(1062.48f, 620.0f));
        ledgeCornerOverFloor(stage);
        stage.noDrawArea(Size(s.width * 0.2f, 222.0f), Vec2(s.width * 0.9f - 2.0f, s.height * 0.84f));
        stage.balls(Vec2(s.width * 0.3f, 284.0f), Vec2(s.width * 0.9f, s.height * 0.76f));
        break;
    case 5:
        for (int i = 0; i < 5; ++i) {
            stage.fadeOut(Size(140.0f, 40.0f), 2.0f, Vec2(c.x, 540.0f - 50.0f * static_cast<float>(i)));
        }
        middleFloor(stage, 110.0f);
        stage.noDrawHalf(StageBuilder::Half::UPPER);
        stage.balls(Vec2(373.0f, 194.0f), Vec2(c.x, 604.0f));
        break;
    case 6:
        fadingSteps(stage, 6, Vec2(408.0f, 530.0f), Vec2(80.0f, -40.0f), 0.3f);
        fadingSteps(stage, 6, Vec2(808.0f, 232.0f), Vec2(-80.0f, -40.0f), 0.2f);
        fadingSlab(stage, 0.3f);
        stage.balls(Vec2(468.0f, 572.0f), Vec2(608.0f, 236.0f));
        break;
    case 7:
        fadingPostStairs(stage);
        stage.fadeOut(Size(40.0f, s.height), 2.0f, c);
        stage.balls(Vec2(518.0f, 506.0f), Vec2(618.0f, 506.0f));
        break;
    case 8: {
        fadingSteps(stage, 6, Vec2(408.0f, 530.0f), Vec2(80.0f, -40.0f), 0.7f);
        fadingSteps(stage, 5, Vec2(808.0f, 232.0f), Vec2(-80.0f, -40.0f), 0.2f);
        fadingSlab(stage, 1.3f);
        stage.box(Size(280.0f, STEP_HEIGHT), Vec2(408.0f, 32.0f));
        // Inside the slab, linked to no switch.
        const float length = s.width * 0.65f;
        stage.laser(length, Vec2(length / 2.0f, 280.0f));
        stage.balls(Vec2(294.0f, 572.0f), Vec2(294.0f, 76.0f));
        break;
    }
    case 9:
        // The left floor box is centred on the left edge.
        stage.placedBox(Size(c.x + 50.0f, 40.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(0.0f, 0.0f));
        stage.placedBox(Size(c.x - 160.0f, 40.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(s.width * 0.75f + 80.0f, 0.0f));
        stage.box(Size(40.0f, 520.0f), Vec2(c.x + 20.0f, 480.0f));
        stage.noDrawArea(Size(c.x, s.height), Vec2(c.x / 2.0f, c.y));
        stage.wall(GameObjectFactory::LEFT);
        stage.wall(GameObjectFactory::RIGHT);
        stage.fadeOut(Size(40.0f, 180.0f), 2.0f, Vec2(288.0f, 130.0f));
        stage.fadeOut(Size(300.0f, 40.0f), 2.0f, Vec2(418.0f, 240.0f));
        stage.balls(Vec2(200.0f, 80.0f), Vec2(80.0f, 80.0f));
        break;
    case 10:
        stage.box(Size(c.x, 40.0f), c);
        stage.box(Size(40.0f, c.y), Vec2(c.x, c.y + c.y / 2.0f));
        stage.box(Size(40.0f, 160.0f), Vec2(c.x, 80.0f));
        stage.fadeOut(Size(40.0f, 140.0f), 2.0f, Vec2(c.x, 230.0f));
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        stage.floor();
        stage.balls(Vec2(c.x / 2.0f + 22.0f, 84.0f), Vec2(c.x * 1.5f - 22.0f, 84.0f));
        break;
    case 11:
        cupInFrame(stage);
        stage.balls(Vec2(c.x - 2.0f * StageBuilder::BALL_RADIUS, 162.0f),
                    Vec2(c.x + 2.0f * StageBuilder::BALL_RADIUS, 162.0f));
        break;
    default:
        break;
    }
}

} // namespace

int Area40::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area40::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area40::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
