/*
 * Compares the twelve stages of one story area with a hand-written table of ball positions and
 * objects, then checks what the table does not hold. The shared helpers of StoryStageLines build
 * each stage and match it against its entry. Belt speeds are listed separately, and the grey used
 * by setObject is tested both on a lone node and across the whole area.
 */
#include "tests/game/area/StoryStageLines.h"

#include "game/area/stages/Area10.h"
#include "game/system/object/PrimitiveFactory.h"
#include "game/system/object/UnitSprite.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

// Areas count from zero, so 9 selects the tenth.
constexpr int AREA = 9;
const platform::Color3B OBJECT_GREY(168, 168, 168);

// A box through setObject, in the object grey.
Thing objectBox(float x, float y, float w, float h)
{
    return coloured(box(x, y, w, h));
}

// The table is built on the first call and kept, so later calls return the same list by reference.
const std::vector<StageLines>& area10Lines()
{
    // A fifth of the 1136-wide screen is 227.2. Objects are given by centre and size, so a centre
    // at one fifth with a width of two spans 0 to 454.4. For the ledge of stage 4, the reported
    // height of 41 puts its top at 120.5 + 20.5 = 141; the area above it is therefore 640 - 141 =
    // 499 high and centred at 390.5.
    const float fifth = 1136.0f / 5.0f;
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {388, 370},
         {748, 370},
         {belt(268, 320, 268), belt(868, 320, 268), noDraw(568, 142, 1136, 300), floorWall()}},
        {AREA,
         1,
         {568, 570},
         {568, 370},
         {belt(568, 520, 468), belt(568, 320, 468), box(568, 80, 468, 160), noDraw(568, 320, 468, 320)}},
        {AREA,
         2,
         {568, 470},
         {568, 270},
         {belt(568, 420, 568), belt(568, 220, 568), noDraw(fifth, 480, 2 * fifth, 320),
          noDraw(4 * fifth, 160, 2 * fifth, 320), floorWall()}},
        {AREA, 3, {142, 130}, {994, 80}, {box(192, 30, 384, 60), box(944, 30, 384, 60), noDraw(760, 320, 752, 640)}},
        // The ledge and the area above it follow the ledge's reported size, 569 x 41.
        {AREA, 4, {234, 320}, {902, 320}, {box(568, 120.5f, 568, 40), noDraw(568, 390.5f, 369, 499)}},
        {AREA, 5, {200, 222}, {936, 222}, {box(200, 180, 100, 40), box(936, 180, 100, 40), noDraw(568, 320, 836, 320)}},
        {AREA, 6, {568, 360}, {568, 80}, {box(568, 320, 568, 40), noDraw(568, 320, 568, 640), floorWall()}},
        {AREA,
         7,
         {113.6f, 283},
         {1022.4f, 80},
         {box(113.6f, 240, 227.2f, 40), box(1022.4f, 30, 284, 60), box(568, 30, 284, 60), box(20, 720, 40, 960.25f),
          noDraw(113.6f, 320, 227.2f, 640)}},
        {AREA,
         8,
         {568, 360},
         {2 * THIRD + 100, 640.0f / 3 - 50},
         {box(568, 320, 2 * THIRD, 40), noDraw(568, 160, 300, 320)}},
        {AREA,
         9,
         {80, 420},
         {1056, 100},
         {noDraw(861, 155, 488, 170), belt(852, 40, 568), belt(268, 220, 284), belt(568, 270, 284),
          belt(868, 420, 1136.0f / 6)}},
        {AREA,
         10,
         {170, 360},
         {966, 360},
         {objectBox(234, 30, 468, 60), objectBox(902, 30, 468, 60), objectBox(284, 320, 268, 40),
          objectBox(852, 320, 268, 40), noDraw(284, 320, 268, 640), noDraw(952, 320, 468, 640)}},
        {AREA,
         11,
         {340.8f, 340},
         {795.2f, 340},
         {box(340.8f, 300, fifth, 40), box(795.2f, 300, fifth, 40), box(fifth, 30, 2 * fifth, 60),
          box(908.8f, 30, 2 * fifth, 60), noDraw(340.8f, 480, fifth, 320), noDraw(795.2f, 480, fifth, 320)}},
    };
    return lines;
}

class StoryStageArea10Test : public StoryStageFixture {};

TEST_F(StoryStageArea10Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area10Lines());
}

TEST_F(StoryStageArea10Test, BeltsRunAtTheirSpeedsInTheirDirections)
{
    // Each entry pairs a stage index with its signed speeds, one per belt, where the sign gives
    // the direction. Stage 9 has four belts in the table above and so four speeds here; adding or
    // reordering belts means changing both places.
    expectBeltSpeeds(AREA, {{0, {-600, 700}}, {1, {-200, 500}}, {2, {-200, 300}}, {9, {-600, 600, -600, 600}}});
}

// setObject recolours, holds and places the node it is given and hands the same node back
// without adding it anywhere.
TEST_F(StoryStageArea10Test, SetObjectTintsHoldsAndPlacesTheNode)
{
    Node* disc = PrimitiveFactory::createCircle(platform::Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    // The disc must start out dynamic, or the later check that it is held would prove nothing.
    ASSERT_TRUE(disc->getPhysicsBody()->isDynamic());
    EXPECT_EQ(Area10::setObject(disc, Vec2(40.0f, 50.0f)), disc);
    EXPECT_EQ(disc->getColor(), OBJECT_GREY);
    EXPECT_FALSE(disc->getPhysicsBody()->isDynamic());
    EXPECT_EQ(disc->getPosition(), Vec2(40.0f, 50.0f));
    // The caller still has to add the node to a level, since setObject leaves it without a parent.
    EXPECT_EQ(disc->getParent(), nullptr);
}

// Only the stage whose boxes go through setObject draws them in the object grey.
TEST_F(StoryStageArea10Test, OnlyTheObjectStageUsesTheObjectGrey)
{
    for (int index = 0; index < AreaSelector::getStageNumInArea(AREA); ++index) {
        Level* level = AreaSelector::getStageInArea({AREA, index});
        ASSERT_NE(level, nullptr) << index;
        int objectGrey = 0;
        for (Node* object : stageObjects(level)) {
            // The type test limits the count to sprites, so another kind of node that happens to
            // have this colour is not counted.
            if (dynamic_cast<platform::Sprite*>(object) != nullptr && object->getColor() == OBJECT_GREY) {
                ++objectGrey;
            }
        }
        // Index 10 is the entry with four objectBox lines; the other stages must count zero. A new
        // box through setObject in any stage changes this number.
        EXPECT_EQ(objectGrey, index == 10 ? 4 : 0) << index;
    }
}

} // namespace
