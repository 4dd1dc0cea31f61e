/*
 * Checks the twelve stages at area index 29, where lasers and the switches that remove them appear
 * beside plain boxes and lines. One table describes the layouts, and two tests play the first
 * stage: a ball dropped on the beam dies, and a ball dropped on the switch clears the way. Both
 * obtain their level from startedFirstStage and must check it for null themselves. A drawn
 * solution for another stage is registered at the end with a parameterised play-through suite.
 */
#include "tests/game/area/StoryPlayThrough.h"
#include "tests/game/area/StoryStageLines.h"

#include "game/system/object/Laser.h"
#include "game/system/object/Switch.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;
using namespace story_play;

namespace {

constexpr int AREA = 29;
const float W = 1136.0f;
const float H = 640.0f;

Thing staticGreyHook()
{
    // The path is 600 wide and 300 high and stays open at the lower left: one end stops at (a -
    // 200, b - 70), the other at (a, b - 130). Unlike the lines of the neighbouring areas it is
    // not wrapped in movable.
    const float a = ofWidth(0.4);
    const float b = ofHeight(0.45) - 8;
    return boldLine(
        {{a - 200, b - 70}, {a - 200, b + 50}, {a + 400, b + 50}, {a + 400, b - 250}, {a, b - 250}, {a, b - 130}});
}

const std::vector<StageLines>& area30Lines()
{
    // Stage 0 shows how a beam fits its shelves: they cover 0 to 120 and 1016 to 1136, and the
    // laser is W - 240 = 896 wide about 568, filling exactly the space between. In stage 10 the
    // no-draw area is 418 wide about 927, so it begins at 718, the left side of the taller box.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {60, ofHeight(0.4) + 42},
         {568, 102},
         {box(60, ofHeight(0.4), 120, 40), box(W - 60, ofHeight(0.4), 120, 40), box(568, 60, 120, 40),
          laser(568, ofHeight(0.4), W - 240), switchAt(W - 60, ofHeight(0.4) + 36)}},
        {AREA,
         1,
         {120, ofHeight(0.4) + 42},
         {568, 102},
         {box(120, ofHeight(0.4), 240, 40), box(W - 60, ofHeight(0.7), 120, 40), box(568, 60, 120, 40),
          laser(568, ofHeight(0.4), W), switchAt(W - 60, ofHeight(0.7) + 36)}},
        {AREA,
         2,
         {568, 82},
         {568, ofHeight(0.8)},
         {box(568, ofHeight(0.3), W / 3, 40), box(568, 20, W / 1.5f, 40), laser(568, 320, W),
          switchAt(568, ofHeight(0.3) + 39)}},
        {AREA,
         3,
         {568, ofHeight(0.3) + 42},
         {568, 82},
         {box(568, ofHeight(0.3), W / 2, 40), box(568, ofHeight(0.7), 80, 40), laser(568, ofHeight(0.3), W),
          switchAt(568, ofHeight(0.7) + 36), floorWall()}},
        {AREA,
         4,
         {ofWidth(0.3), ofHeight(0.2) + 42},
         {ofWidth(0.7), ofHeight(0.2) + 42},
         {box(W / 4, ofHeight(0.4) - 23, 40, 250), box(568, ofHeight(0.2), W / 2, 40),
          box(W * 3 / 4, ofHeight(0.4) - 23, 40, 250),
          polygon(
              {{W / 2 + 70 - W / 4, ofHeight(0.2)}, {W / 2, ofHeight(0.2) + 160}, {W / 2 - 70 + W / 4, ofHeight(0.2)}}),
          laser(568, ofHeight(0.6) - 34, W / 2)}},
        {AREA,
         5,
         {ofWidth(0.4), ofHeight(0.8)},
         {568, ofHeight(0.15) + 42},
         {box(568, ofHeight(0.5), 120, 40), box(568, ofHeight(0.15), 120, 40), laser(568, ofHeight(0.4), W),
          switchAt(568, ofHeight(0.5) + 39)}},
        {AREA,
         6,
         {418, 540},
         {718, 80},
         {polygon({{300, H / 2 - 150}, {W / 2, H - 150}, {W - 300, H / 2 - 150}}), noDraw(150, 320, 300, H),
          noDraw(W - 150, 320, 300, H), box(568, 30.5f, W - 600, 60)}},
        {AREA,
         7,
         {ofWidth(0.55), ofHeight(0.6)},
         {ofWidth(0.55), ofHeight(0.14) - 8},
         {staticGreyHook(), noDraw(ofWidth(0.92) + 8, 320, ofWidth(0.3), H)}},
        {AREA,
         8,
         {284, 420},
         {ofWidth(0.9), 100},
         {box(ofWidth(0.35), H / 2 + 60, ofWidth(0.7), 40), box(ofWidth(0.65), H / 4 + 60, ofWidth(0.7), 40),
          box(20, H / 4 + 10, 40, H / 2 + 60), box(W - 20, H / 4 - 30, 40, H / 4 + 60),
          noDraw(568, (H / 2 + 60) / 2, W, H / 2 + 60), floorWall()}},
        {AREA, 9, {568, 370}, {568, 270}, {box(568, 320, 200, 40), noDraw(568, 160, 200, H / 2)}},
        {AREA,
         10,
         {368, 142},
         {768, 292},
         {box(368, 60, 100, 120), box(768, 135, 100, 270), noDraw(W - 418.0f / 2, 320, W - 718, H)}},
        {AREA,
         11,
         {517.5f, 241},
         {618.5f, 441},
         {box(517.5f, 150.5f, 100, 100), box(618.5f, 250.5f, 100, 300), noDraw(568, H - 120, W, H - 400)}},
    };
    return lines;
}

class StoryStageArea30Test : public StoryStageFixture {
protected:
    // The first stage, shown and started.
    Level* startedFirstStage()
    {
        Level* level = AreaSelector::getStageInArea({AREA, 0});
        // A missing stage is passed on as null rather than asserted here, because the fatal ASSERT
        // macros can only be used in functions returning void.
        if (level != nullptr) {
            scene->addChild(level);
            level->start();
        }
        return level;
    }
};

TEST_F(StoryStageArea30Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area30Lines());
}

TEST_F(StoryStageArea30Test, ABallTouchingTheLaserDies)
{
    Level* level = startedFirstStage();
    ASSERT_NE(level, nullptr);
    Ball* blue = level->getBalls()[0];
    // Puts the blue ball over the middle of the beam, so that it falls onto it.
    level->setBluePos(Vec2(568, 320));
    frames(60);
    EXPECT_TRUE(blue->isDied());
    // The pink ball starts below the beam on the lowest shelf. It has to survive, which shows that
    // the laser kills the ball that touches it and not the whole pair.
    EXPECT_FALSE(level->getBalls()[1]->isDied());
}

// The laser goes in the step the switch is touched; the switch itself 0.3 s later.
TEST_F(StoryStageArea30Test, TheSwitchRemovesTheLaserAtOnceAndGoesItselfLater)
{
    Level* level = startedFirstStage();
    ASSERT_NE(level, nullptr);
    Laser* beam = childrenOf<Laser>(level).at(0);
    Switch* button = childrenOf<Switch>(level).at(0);
    // Drops the pink ball onto the switch from 60 above it.
    level->setPinkPos(button->getPosition() + Vec2(0, 60));
    int frame = 0;
    // Steps one frame at a time to catch the moment the beam leaves. The switch is checked before
    // each step, so it may not vanish ahead of the beam, and the limit of 120 frames ends the loop
    // if the switch is never touched.
    while (beam->getParent() != nullptr && frame < 120) {
        EXPECT_EQ(button->getParent(), level);
        frames(1);
        ++frame;
    }
    // The loop also ends when its frames run out; this tells the two cases apart before the delay
    // is measured.
    ASSERT_EQ(beam->getParent(), nullptr);
    // Brackets the delay: at 60 frames a second 0.3 s is 18 frames, so the switch must still be
    // there after 15 and be gone after 20.
    frames(15);
    EXPECT_EQ(button->getParent(), level);
    frames(5);
    EXPECT_EQ(button->getParent(), nullptr);
    // The way between the shelves is open: the blue ball falls through it unharmed.
    level->setBluePos(Vec2(568, 320));
    frames(30);
    // The same drop from (568, 320) kills the ball in the test above while the beam is there, so
    // survival here depends on the beam's removal.
    EXPECT_FALSE(level->getBalls()[0]->isDied());
}

// The falling blue ball lands on a lever whose short arm is caught under the switch's cap;
// it rolls down onto the switch, which takes the laser away. Once the switch is gone the
// ball rolls off the shelf, and a ramp hooked round the lower shelf's corner hands it to
// the pink one.
const Solution SOLUTIONS[] = {
    {{29, 5},
     {{430, 428}, {508, 350}, {564, 350}, {510, 351}, {564, 351}},
     PLAY_FRAMES,
     {{200, {{596, 64}, {641, 64}, {641, 128}, {601, 128}, {639, 131}, {760, 300}}}}},
};

// Every entry of SOLUTIONS becomes a test of its own, named by solutionName. Those names must
// differ within one instantiation, and the prefix must differ from others used for the same suite.
// The entry's {29, 5} is zero-based, like AREA.
INSTANTIATE_TEST_SUITE_P(AreasTwentyEightToThirtyTwo, StoryPlayThroughSwitchesTest, ::testing::ValuesIn(SOLUTIONS),
                         solutionName);

} // namespace
