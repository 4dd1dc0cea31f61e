/*
 * Checks the twelve stages at area index 30: crosses of discs, goblet-like holders, frames on
 * pillars and a staircase with heavy discs. Builders turn a few coordinates into objects, and the
 * table combines them with the two ball positions of each stage. The first test compares every row
 * with its stage. The second concerns time instead of layout and separates objects that fall at
 * once from those held until the start.
 */
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA = 30;
const platform::Color3B MOVABLE_BYTES(200, 200, 200);
const platform::Color3B STATIC_BYTES(149, 149, 149);
const float W = 1136.0f;
const float H = 640.0f;

// The cross about C: the centre, then s above, left, right and below, then the half-way
// diagonals up left, up right, down left and down right.
std::vector<Vec2> cross(Vec2 c, float s)
{
    // The centre must stay first, because two stages leave it out by beginning at the second
    // element. With s = 120 the straight arms end 120 from the centre and the diagonal points lie
    // at 60 to the side and 60 up or down.
    return {c,
            c + Vec2(0, s),
            c + Vec2(-s, 0),
            c + Vec2(s, 0),
            c + Vec2(0, -s),
            c + Vec2(-s / 2, s / 2),
            c + Vec2(s / 2, s / 2),
            c + Vec2(-s / 2, -s / 2),
            c + Vec2(s / 2, -s / 2)};
}

Thing movableDisc(Vec2 at, float diameter)
{
    return tinted(movable(disc(at.x, at.y, diameter)), MOVABLE_BYTES);
}

std::vector<Thing> crossDiscs(const std::vector<Vec2>& places, bool heavy)
{
    std::vector<Thing> things;
    for (const Vec2& place : places) {
        Thing thing = movableDisc(place, 50);
        // Light discs carry no expected mass of their own; heavy ones expect 1000.
        things.push_back(heavy ? massed(thing, 1000) : thing);
    }
    return things;
}

Thing holder(float c, float t, float f, float a)
{
    // A V from the rim at t down to t - 100, a stem to f and a foot reaching a to both sides. For
    // stage 3 the rim is at 625, the tip at 525 and the foot at 285, and the blue ball at 608
    // starts inside the V. dynamicThing sets it apart from the movable frames, which wait for the
    // start.
    return dynamicThing(
        boldLine({{c - 40, t}, {c, t - 100}, {c + 40, t}, {c, t - 100}, {c, f}, {c - a, f}, {c + a, f}}));
}

// The steps, floor, tall block and the no-draw area on it, then the stage's own things.
std::vector<Thing> staircase(std::vector<Thing> more)
{
    std::vector<Thing> things;
    for (int k = 0; k < 4; ++k) {
        // The four heights are 106.67, 213.33, 320 and 426.67, so the last step is as tall as the
        // block beside it.
        const float height = (H * 2 / 3) * static_cast<float>(k + 1) / 4;
        things.push_back(
            box(W / 3 + (static_cast<float>(k) + 0.5f) * (W / 12 + 1), 60 + (height + 1) / 2, W / 12, height));
    }
    things.push_back(floorWall());
    things.push_back(box(W * 5 / 6, 60 + (H * 2 / 3 + 1) / 2, W / 3, H * 2 / 3));
    // Begins at 60 + 426.67 = 486.67, the top of the block, and reaches 213.33 further up.
    things.push_back(noDraw(W * 5 / 6, 60 + H * 2 / 3 + H / 6, W / 3, H / 3));
    things.insert(things.end(), more.begin(), more.end());
    return things;
}

Thing heavy(Vec2 at)
{
    return massed(movableDisc(at, 80), 1000);
}

const std::vector<StageLines>& area31Lines()
{
    // The block's reported top is 487.67 and the ball's centre is 20 higher, at 507.67.
    const Vec2 pinkOnBlock(W * 2 / 3 + 40, 60 + (H * 2 / 3 + 1) + 20);
    const Vec2 firstHeavy(W * 2 / 3 - W / 12, H * 2 / 3 + 130);
    // One stair to the left and one stair down, since H / 6 = 106.67 is the rise of a step. Stage
    // 11 applies it up to three times and so gets heavy discs at heights 556.67, 450, 343.33 and
    // 236.67.
    const Vec2 step(-W / 12, -H / 6);
    const std::vector<Vec2> first = cross({W * 2 / 3, 320}, 120);
    // Leaves out the centre, because the pink ball of stage 0 starts at exactly that point, (W * 2
    // / 3, 320).
    std::vector<Thing> stage0 = crossDiscs({first.begin() + 1, first.end()}, true);
    stage0.push_back(box(W / 3, 30.5f, 200, 60));
    std::vector<Thing> stage1 = crossDiscs(cross({568, H * 2 / 3}, 120), true);
    stage1.push_back(polygon({{W / 3, 0}, {568, H / 3}, {W * 2 / 3, 0}}));
    const std::vector<Vec2> third = cross({568, 320}, 140);
    // Here the centre is a larger disc in the static colour, so the eight light discs around it
    // are added without the cross's own centre.
    std::vector<Thing> stage2 = {massed(tinted(disc(568, 320, 80), STATIC_BYTES), 1000)};
    for (const Thing& thing : crossDiscs({third.begin() + 1, third.end()}, false)) {
        stage2.push_back(thing);
    }
    stage2.push_back(noDraw(W * 5 / 6 + 50, 320, W / 3, H));
    // The lists above are assembled on each call, but they enter the table only on the first one.
    static const std::vector<StageLines> lines = {
        {AREA, 0, {W / 3, 320}, {W * 2 / 3, 320}, stage0},
        {AREA, 1, {284, 480}, {852, 480}, stage1},
        {AREA, 2, {284, 320}, {852, 320}, stage2},
        {AREA,
         3,
         {283.33f, 608},
         {852, 100},
         {box(284, 256, 160, 40), box(852, 60, 160, 40), holder(283.33f, 625, 285, 40)}},
        {AREA,
         4,
         {283.33f, 296},
         {852, 401},
         {box(284, 256, 160, 40), box(852, 60, 160, 40), holder(852, 426, 86, 40)}},
        {AREA,
         5,
         {284, 569.6f},
         {852, 436},
         {box(284, 256, 160, 40), box(568, 192, 160, 40), box(852, 128, 160, 40), holder(852, 436, 156, 30),
          holder(568, 500, 220, 30), holder(284, 564, 284, 30)}},
        {AREA,
         6,
         {300, 342},
         {836, 342},
         {box(568, 150, 60, 300), movable(boldLine({{268, 310}, {268, 420}, {868, 420}, {868, 310}, {268, 310}}))}},
        {AREA,
         7,
         {297.5f, 222},
         {838.5f, 227},
         {box(268, 75, 120, 150), box(868, 75, 120, 150),
          movable(boldLine({{868, 162.5f},
                            {568, 380},
                            {268, 162.5f},
                            {268, 262.5f},
                            {568, 482.5f},
                            {868, 262.5f},
                            {868, 162.5f}}))}},
        {AREA,
         8,
         {297.5f, 337},
         {838.5f, 337},
         {box(268, 150, 60, 300), box(868, 150, 60, 300),
          movable(boldLine({{268, 307.5f},
                            {268, 407.5f},
                            {868, 407.5f},
                            {868, 307.5f},
                            {568, 307.5f},
                            {568, 347.5f},
                            {568, 307.5f},
                            {268, 307.5f}}))}},
        {AREA, 9, {W / 6, 80}, pinkOnBlock, staircase({})},
        {AREA, 10, {W / 6, 120}, pinkOnBlock, staircase({heavy(firstHeavy)})},
        {AREA,
         11,
         {W / 6, 80},
         pinkOnBlock,
         staircase({heavy(firstHeavy), heavy(firstHeavy + step), heavy(firstHeavy + step * 2),
                    heavy(firstHeavy + step * 3)})},
    };
    return lines;
}

class StoryStageArea31Test : public StoryStageFixture {};

TEST_F(StoryStageArea31Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area31Lines());
}

// The holders fall onto their ledges as soon as the stage is shown; the frames on the
// pillars wait for the start.
TEST_F(StoryStageArea31Test, HoldersMoveAtOnceAndFramesAfterTheStart)
{
    // The first number is the stage. In the rows above, index 2 of stage 3 is the holder and index
    // 1 of stage 6 is the frame; the flag says whether the object moves without a start.
    expectObjectsMove(AREA, {{3, 2, true}, {6, 1, false}});
}

} // namespace
