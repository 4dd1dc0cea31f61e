/*
 * Builds twelve stages around fading floors, slabs, posts and walls, some over a lasting ramp or
 * floor. The shared builder is given the area id, the index and a layout callback, which picks one
 * case and adds its parts through the helpers. Helpers only add to the builder they receive, and
 * what they rest on, such as the floor beneath a slab, is left to the calling case. Worked numbers
 * assume a level 1136 wide and 640 high.
 */
#include "game/area/stages/Area38.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <initializer_list>
#include <utility>
#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

// Area ids count from zero, so this is one below the number in the class name.
constexpr int AREA_ID = 37;
// In seconds, shared by the slab rows and by the posts of stage 5.
constexpr float SLAB_FADE = 2.0f;

// A floor of six blocks a tenth of the width wide from the left edge, each fading a step
// sooner than its left neighbour.
void steppedFloor(StageBuilder& stage, float height, float firstSeconds, float step)
{
    const Size s = stage.size();
    // The lasting part covers the right four tenths, starting where the sixth fading block ends.
    // It stays 60 high whatever height the fading blocks have.
    stage.box(Size(s.width * 0.4f, 60.0f), Vec2(s.width * 0.8f, 30.0f));
    for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<float>(i);
        // Keep firstSeconds above five steps, or the last time is no longer positive. With 1.1 and
        // 0.15 the times run 1.1, 0.95, 0.8, 0.65, 0.5, 0.35.
        stage.fadeOut(Size(s.width / 10.0f, height), firstSeconds - step * k,
                      Vec2(s.width / 20.0f + s.width / 10.0f * k, height / 2.0f));
    }
}

// 140 x 40 slabs fading in two seconds, one row at each height from left to right.
void slabRows(StageBuilder& stage, std::initializer_list<std::pair<float, std::vector<float>>> rows)
{
    // Each entry is a height followed by the x positions of the slabs at that height, so rows can
    // differ in length.
    for (const auto& [y, xs] : rows) {
        for (float x : xs) {
            stage.fadeOut(Size(140.0f, 40.0f), SLAB_FADE, Vec2(x, y));
        }
    }
}

// The floor ramp rising from 60 at the left edge to 320 at the right edge.
void ramp(StageBuilder& stage)
{
    const Size s = stage.size();
    stage.polygon({Vec2(0.0f, 0.0f), Vec2(0.0f, 60.0f), Vec2(s.width, 320.0f), Vec2(s.width, 0.0f)},
                  StageBuilder::STATIC_GREY);
}

// A full-width slab on the floor's top, fading in 0.8 s.
void floorSlab(StageBuilder& stage)
{
    // Half of 250 above a floor top of 60 gives the centre 185, and the slab's own top is at 310.
    // The floor is not added here.
    stage.fadeOut(Size(stage.size().width, 250.0f), 0.8f, Vec2(stage.center().x, 185.0f));
}

// Later cases mix fractions of the level size with fixed positions, so a different size would
// shift only some of the parts.
void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float tenth = s.width / 10.0f;

    switch (index) {
    case 0:
        steppedFloor(stage, 60.0f, 1.1f, 0.15f);
        stage.balls(Vec2(318.0f, 246.0f), Vec2(818.0f, 92.0f));
        break;
    case 1:
        stage.box(Size(s.width * 0.6f, 60.0f), Vec2(s.width * 0.3f, 30.0f));
        for (int i = 0; i < 4; ++i) {
            const auto k = static_cast<float>(i);
            // Counted from the right edge inwards, so the block next to the lasting floor goes
            // first: 0.4 s at the edge, 0.28 s for k = 3. The second ball starts over k = 2, which
            // has 0.32 s.
            stage.fadeOut(Size(tenth, 180.0f), 0.4f - 0.04f * k, Vec2(s.width - tenth / 2.0f - tenth * k, 90.0f));
        }
        stage.balls(Vec2(318.0f, 92.0f), Vec2(848.0f, 212.0f));
        break;
    case 2:
        // The fading blocks are 180 high against 60 for the lasting part, so the first ball starts
        // 120 higher than the second, each 32 above its ground.
        steppedFloor(stage, 180.0f, 0.8f, 0.1f);
        stage.balls(Vec2(318.0f, 212.0f), Vec2(818.0f, 92.0f));
        break;
    case 3:
        stage.box(Size(140.0f, 40.0f), Vec2(270.0f, 480.0f));
        stage.box(Size(140.0f, 40.0f), Vec2(870.0f, 140.8f));
        // A grid of five columns and four rows with two cells missing, upper left and lower right.
        // The lasting boxes above fill those, each with a ball 22 over its top. Slabs 140 wide at
        // steps of 150 leave gaps of 10.
        slabRows(stage,
                 {{480.0f, {420.0f, 570.0f, 720.0f, 870.0f}},
                  {364.8f, {270.0f, 420.0f, 570.0f, 720.0f, 870.0f}},
                  {249.6f, {270.0f, 420.0f, 570.0f, 720.0f, 870.0f}},
                  {140.8f, {270.0f, 420.0f, 570.0f, 720.0f}}});
        stage.balls(Vec2(270.0f, 522.0f), Vec2(870.0f, 182.8f));
        break;
    case 4:
        stage.box(Size(300.0f, 40.0f), Vec2(200.0f, 430.0f));
        stage.box(Size(140.0f, 40.0f), Vec2(280.0f, 46.0f));
        // Each row starts one column further right than the row above, so the slabs form a
        // staircase going down to the right, 96 a step.
        slabRows(stage,
                 {{430.0f, {430.0f, 580.0f, 730.0f, 880.0f, 1030.0f}},
                  {334.0f, {580.0f, 730.0f, 880.0f, 1030.0f}},
                  {238.0f, {730.0f, 880.0f, 1030.0f}},
                  {142.0f, {880.0f, 1030.0f}},
                  {46.0f, {1030.0f}}});
        // The top edge is at 224 + 226 = 450, level with the top of the highest row, so drawing is
        // possible only above the slabs.
        stage.noDrawArea(Size(s.width, 452.0f), Vec2(c.x, 224.0f));
        stage.balls(Vec2(280.0f, 482.0f), Vec2(280.0f, 98.0f));
        break;
    case 5: {
        // Positions in tenths of the width, top row first, forming a diamond. Rows are 96 apart
        // and posts 120 high, so neighbouring rows overlap by 24. They don't collide because even
        // and odd columns alternate.
        const std::vector<std::vector<float>> rows = {{4, 6}, {3, 5, 7}, {2, 4, 6, 8}, {3, 5, 7}, {4, 6}};
        float y = 512.0f;
        for (const std::vector<float>& tenths : rows) {
            for (float k : tenths) {
                stage.fadeOut(Size(40.0f, 120.0f), SLAB_FADE, Vec2(tenth * k, y));
            }
            y -= 96.0f;
        }
        stage.balls(Vec2(tenth * 2.0f, 448.0f), Vec2(tenth * 8.0f, 448.0f));
        break;
    }
    case 6:
        ramp(stage);
        // The walls split the level into three. Both balls start at the same height in the outer
        // parts, but the ramp below is at 125 under the first and 255 under the second.
        for (float x : {468.0f, 668.0f}) {
            stage.fadeOut(Size(40.0f, s.height), 3.0f, Vec2(x, c.y));
        }
        stage.balls(Vec2(s.width / 4.0f, c.y), Vec2(s.width * 3.0f / 4.0f, c.y));
        break;
    case 7: {
        ramp(stage);
        const float shelfY = 480.0f;
        platform::Sprite* shelf = stage.box(Size(200.0f, 40.0f), Vec2(c.x, shelfY));
        const float pinkY = 578.0f;
        // Takes the width the shelf reports and not the 200 it was asked for. The area is centred
        // on the second ball, not on the shelf.
        stage.noDrawArea(Size(StageBuilder::reportedSize(shelf).width, s.height - shelfY), Vec2(c.x, pinkY));
        for (float x : {488.0f, 648.0f}) {
            // Each wall stands on an end of the shelf with its outer face flush, at 468 and 668,
            // and shuts the second ball in between them.
            stage.fadeOut(Size(40.0f, 150.0f), 8.0f, Vec2(x, 570.0f));
        }
        stage.balls(c, Vec2(c.x, pinkY));
        break;
    }
    case 8: {
        std::vector<std::pair<Vec2, Vec2>> posts;
        // Pairs of width and height fractions for the post centres, rising to the right: (284,
        // 192), (568, 320) and (852, 448). Each post becomes 40 wide and 260 high.
        for (const auto& [f, g] : {std::pair(0.25f, 0.3f), std::pair(0.5f, 0.5f), std::pair(0.75f, 0.7f)}) {
            posts.emplace_back(Vec2(s.width * f - 20.0f, s.height * g - 130.0f),
                               Vec2(s.width * f + 20.0f, s.height * g + 130.0f));
        }
        stage.fadeOutBlocks(posts, 3.0f);
        stage.polygon({Vec2(s.width, 0.0f), Vec2(368.0f, 0.0f), Vec2(s.width, 370.0f)}, StageBuilder::STATIC_GREY);
        stage.balls(Vec2(s.width / 6.0f - 60.0f, 360.0f), Vec2(5.0f * s.width / 6.0f + 60.0f, 360.0f));
        break;
    }
    case 9:
        // The ends at 318 are 8 above the fading slab's top at 310, and the balls start 50 out
        // from the peak's height on either side, 100 above the slopes.
        stage.greyLine({Vec2(368.0f, 318.0f), Vec2(568.0f, 518.0f), Vec2(768.0f, 318.0f)}, PrimitiveFactory::ROUND);
        stage.floor();
        floorSlab(stage);
        stage.balls(Vec2(418.0f, 468.0f), Vec2(718.0f, 468.0f));
        break;
    case 10: {
        const float twoThirds = 2.0f * s.height / 3.0f;
        stage.floor();
        // Two lids, one inside the other. Their centres differ by 29 and their half heights by 30,
        // which brings the lower edges within 1 of each other. The first ball starts inside both,
        // the second outside to the right.
        for (const auto& [centreY, lidSize] :
             {std::pair(twoThirds - 27.0f, Size(150.0f, 160.0f)), std::pair(twoThirds + 2.0f, Size(250.0f, 220.0f))}) {
            stage.greyLine(StageBuilder::cornerListByOrientation(Vec2(c.x, centreY), lidSize, 1),
                           PrimitiveFactory::SQUARE);
        }
        floorSlab(stage);
        stage.balls(Vec2(c.x, twoThirds - 28.0f), Vec2(s.width * 0.75f, twoThirds - 28.0f));
        break;
    }
    case 11: {
        stage.floor();
        // Laid out about the origin, then moved so that the mean of its points is the centre.
        StageBuilder::with(
            stage.greyLine(StageBuilder::arc(Vec2(0.0f, 0.0f), s.width / 3.0f, 220, 320), PrimitiveFactory::ROUND))
            .at(c);
        // Slightly wider than twice the inset, so each pillar runs about 6 past the level's side:
        // centre 130.6 less half of 272.6 is -5.7. No slit is left at the edge.
        const Size pillar(s.width * 0.24f, s.height - 58.0f);
        const float inset = s.width * 0.23f / 2.0f;
        for (float x : {inset, s.width - inset}) {
            stage.fadeOut(pillar, 4.0f, Vec2(x, s.height / 2.0f + 30.0f));
        }
        stage.balls(Vec2(c.x, 2.0f * s.height / 3.0f - 80.0f), Vec2(768.0f, stage.ballOnFloor()));
        break;
    }
    default:
        break;
    }
}

} // namespace

// Tied to the cases 0 to 11 above: add or remove one and this count has to agree.
int Area38::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area38::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area38::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
