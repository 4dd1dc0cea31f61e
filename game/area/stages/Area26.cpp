/*
 * Builds the stages of one story area, in which a lift moves across or up the level while part of
 * it is closed to drawing. The level request hands the area id, the stage index and buildStage to
 * StageBuilder::build, and buildStage picks a layout by index and places it through the builder it
 * receives. Coordinates mix shares of the level's size with fixed offsets, so a layout scales only
 * in part with the level. No state is kept here between calls.
 */
#include "game/area/stages/Area26.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/Sprite.h"

#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

// Area ids count from zero, so the id is one less than the number in the class name.
constexpr int AREA_ID = 25;
constexpr float LIFT_HEIGHT = 40.0f;

// A lift that runs by move from its start.
void liftBy(StageBuilder& stage, const Size& platformSize, const Vec2& start, const Vec2& move, float duration)
{
    // The builder takes an absolute end point, so the relative move is added here. A move with x 0
    // gives a purely vertical run.
    stage.lift(platformSize, start, start + move, duration);
}

// The last three stages: the blue ball's ledge, the right half closed to drawing and the
// platform rising from below the level to under the pink ball, with a post on its left
// end starting that far above the platform's centre.
void risingPlatform(StageBuilder& stage, float blueHeight, const Size& post, float postRise)
{
    const Size s = stage.size();
    const float ledge = StageBuilder::share(0.6, s.height);
    // On a level 640 high the platform starts at about y -256 and rises 704 to 448. Its top is
    // then at 468, just under the pink ball at about 486, so changing one of these shares means
    // checking the other two.
    const Vec2 start(s.width - 200.0f, -StageBuilder::share(0.4, s.height));
    const Vec2 rise(0.0f, StageBuilder::share(1.1, s.height));
    constexpr float RISE_TIME = 4.0f;
    stage.box(Size(300.0f, 40.0f), Vec2(150.0f, ledge));
    stage.noDrawArea(Size(s.width / 2.0f, s.height), Vec2(s.width * 3.0f / 4.0f, s.height / 2.0f));
    liftBy(stage, Size(200.0f, LIFT_HEIGHT), start, rise, RISE_TIME);
    // A post width of zero or less stands for no post.
    if (post.width > 0.0f) {
        // The post shares the platform's rise and time, so the two move as one piece. At x width -
        // 280 a post 40 wide is flush with the platform's left end at width - 300. A post 100 high
        // raised by 30 has its foot level with the platform's underside, as does one 140 high
        // raised by 50, so height and postRise must change together.
        liftBy(stage, post, Vec2(s.width - 280.0f, start.y + postRise), rise, RISE_TIME);
    }
    stage.balls(Vec2(150.0f, ledge + blueHeight), Vec2(start.x, StageBuilder::share(0.76, s.height)));
}

// Indexes 0 to 10 are matched one by one and any other value gets the default layout, so the range
// has to be checked before this is called.
void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float quarter = s.width / 4.0f;
    const float eighth = s.width / 8.0f;
    const float third = s.width / 3.0f;
    const float fifth = s.width / 5.0f;
    const float tenth = s.width / 10.0f;
    const auto shareOfWidth = [&s](double fraction) { return StageBuilder::share(fraction, s.width); };
    const auto shareOfHeight = [&s](double fraction) { return StageBuilder::share(fraction, s.height); };

    switch (index) {
    case 0:
        // The lift sweeps the gap between the two ledges: its centre goes from 3/8 to 5/8 of the
        // width, so its outer ends just reach the 1/4 and 3/4 marks where the ledges stop.
        stage.lift(Size(quarter, LIFT_HEIGHT), Vec2(quarter + eighth, 30.0f), Vec2(2.0f * quarter + eighth, 30.0f),
                   2.0f);
        stage.noDrawArea(Size(c.x, s.height), c);
        stage.box(Size(quarter, 40.0f), Vec2(eighth, c.y));
        stage.box(Size(quarter, 40.0f), Vec2(7.0f * eighth, c.y));
        stage.balls(Vec2(eighth, c.y + 40.0f), Vec2(7.0f * eighth, c.y + 40.0f));
        break;
    case 1: {
        const float sixth = s.width / 6.0f;
        stage.lift(Size(third, LIFT_HEIGHT), Vec2(sixth, c.y), Vec2(sixth + c.x, c.y), 2.0f);
        // Covers the left two thirds, but moved down by 100, which leaves a strip 100 high open to
        // drawing along the top.
        stage.noDrawArea(Size(2.0f * third, s.height), Vec2(third, c.y - 100.0f));
        stage.placedBox(Size(third, 60.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(5.0f * sixth, 0.0f));
        // The extra 200 of width is split evenly: the shelf reaches 100 further left than the
        // floor piece below it and 100 past the right edge.
        stage.box(Size(third + 200.0f, 40.0f), Vec2(5.0f * sixth, s.height * 2.0f / 3.0f));
        stage.balls(Vec2(5.0f * sixth, s.height * 2.0f / 3.0f + 40.0f), Vec2(5.0f * sixth, s.height / 4.0f));
        break;
    }
    case 2: {
        // Added to the ledges, the lifts, the balls and the height of the no-draw area, so the
        // whole arrangement shifts together. The lifts' move is relative and must not get it.
        const Vec2 shift(-50.0f, -100.0f);
        stage.box(Size(120.0f, 40.0f), Vec2(shareOfWidth(0.2), shareOfHeight(0.8)) + shift);
        stage.box(Size(120.0f, 40.0f), Vec2(shareOfWidth(0.9), shareOfHeight(0.2) + 10.0f) + shift);
        const Vec2 move(shareOfWidth(0.15), 0.0f);
        // Three lifts step down to the right, each a tenth of the width further over and 0.15 of
        // the height lower than the one before, and run in step because they share move and time.
        for (const auto& [across, up] : {std::pair {0.4, 0.7}, std::pair {0.5, 0.55}, std::pair {0.6, 0.4}}) {
            liftBy(stage, Size(400.0f, LIFT_HEIGHT), Vec2(shareOfWidth(across), shareOfHeight(up)) + shift, move, 1.5f);
        }
        // At 640 high this band runs from y 60 to 380, which fits between the top of the lower
        // ledge at about 58 and the underside of the upper one at about 392.
        stage.noDrawArea(Size(s.width, c.y), Vec2(c.x, c.y + shift.y));
        stage.balls(Vec2(shareOfWidth(0.2), shareOfHeight(0.8) + 42.0f) + shift,
                    Vec2(shareOfWidth(0.9), shareOfHeight(0.2) + 52.0f) + shift);
        break;
    }
    case 3: {
        stage.floor();
        stage.wall(GameObjectFactory::RIGHT);
        // The sprite is kept because the pink ball's place is read from it below.
        platform::Sprite* block =
            stage.placedBox(Size(third, 300.0f), StageBuilder::BOTTOM_RIGHT, Vec2(s.width, 60.0f));
        liftBy(stage, Size(240.0f, LIFT_HEIGHT), Vec2(s.width - 200.0f, c.y), Vec2(0.0f, shareOfHeight(0.4)), 3.0f);
        // Buried in the block's top, with no switch.
        stage.laser(third, Vec2(shareOfWidth(0.86), shareOfHeight(0.56) - 10.0f));
        stage.noDrawArea(Size(third, s.height), Vec2(2.0f * third + s.width / 6.0f, c.y));
        // The block stands on y 60, so its top is at 60 plus its height. Adding 80 to the height
        // alone puts the ball 20 above that top, at 380 for a block 300 high. Without a block
        // neither ball is placed.
        if (block != nullptr) {
            stage.balls(Vec2(200.0f, 200.0f), Vec2(block->getPositionX(), block->getContentSize().height + 80.0f));
        }
        break;
    }
    case 4:
        stage.floor();
        stage.balls(Vec2(c.x, 80.0f), Vec2(c.x, shareOfHeight(0.9)));
        liftBy(stage, Size(quarter, LIFT_HEIGHT), c, Vec2(0.0f, shareOfHeight(0.35)), 2.0f);
        // Closes the top 300. At 640 high it begins at y 340, level with the lift's top edge at
        // the start of its run.
        stage.noDrawArea(Size(s.width, 300.0f), Vec2(c.x, s.height - 150.0f));
        break;
    case 5:
        stage.placedBox(Size(quarter, 60.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(c.x, 0.0f));
        liftBy(stage, Size(quarter, LIFT_HEIGHT), Vec2(quarter - 120.0f, 0.0f), Vec2(0.0f, s.height - 350.0f), 3.0f);
        stage.noDrawArea(Size(s.width, c.y), Vec2(c.x, s.height / 4.0f - 100.0f));
        // Its lower edge is at half the height minus 100, exactly where the area above ends, so
        // the two join into an L with no gap at any level height.
        stage.noDrawArea(Size(quarter + 50.0f, c.y + 200.0f), Vec2(eighth, s.height * 3.0f / 4.0f));
        stage.balls(Vec2(eighth + 20.0f, s.height - 300.0f), Vec2(6.0f * eighth, s.height - 100.0f));
        break;
    case 6: {
        constexpr float DROP = -100.0f;
        stage.box(Size(120.0f, 40.0f), Vec2(c.x, shareOfHeight(0.8) + DROP));
        stage.box(Size(120.0f, 40.0f), Vec2(c.x, shareOfHeight(0.2) + 10.0f + DROP));
        // The run goes from 0.6 to 0.4 of the width. At 1136 wide the lift covers x 532 to 832 at
        // one end and 304 to 604 at the other, so it is over the centre line at 568 throughout.
        liftBy(stage, Size(300.0f, LIFT_HEIGHT), Vec2(shareOfWidth(0.6), c.y + DROP), Vec2(-shareOfWidth(0.2), 0.0f),
               1.0f);
        stage.noDrawArea(Size(s.width, shareOfHeight(0.7)), Vec2(c.x, shareOfHeight(0.35)));
        stage.balls(Vec2(c.x, shareOfHeight(0.8) + 42.0f + DROP), Vec2(c.x, shareOfHeight(0.2) + 52.0f + DROP));
        break;
    }
    case 7: {
        const Vec2 move(fifth - 70.0f, 0.0f);
        // Runs 60 clear below the upper post: its top is at two thirds of the height minus 40 and
        // the post's foot at two thirds plus 20.
        liftBy(stage, Size(fifth, LIFT_HEIGHT), Vec2(fifth + tenth, s.height * 2.0f / 3.0f - 60.0f), move, 2.0f);
        // Its underside is at a third of the height minus 20, the same as the top of the lower
        // post, so it passes directly over it. Its run ends 70 short of the right floor piece.
        liftBy(stage, Size(fifth, LIFT_HEIGHT), Vec2(2.0f * fifth + tenth, s.height / 3.0f), move, 2.0f);
        stage.noDrawArea(Size(3.0f * fifth, s.height), c);
        stage.box(Size(fifth, 40.0f), Vec2(tenth, s.height * 2.0f / 3.0f));
        stage.placedBox(Size(fifth, 60.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(9.0f * tenth, 0.0f));
        stage.box(Size(60.0f, s.height / 3.0f), Vec2(c.x, s.height * 5.0f / 6.0f + 20.0f));
        stage.box(Size(60.0f, s.height / 3.0f), Vec2(c.x, s.height / 6.0f - 20.0f));
        stage.balls(Vec2(tenth + 50.0f, s.height * 2.0f / 3.0f + 40.0f), Vec2(9.0f * tenth, 80.0f));
        break;
    }
    case 8: {
        constexpr float DROP = -75.0f;
        liftBy(stage, Size(quarter - 20.0f, LIFT_HEIGHT), Vec2(quarter + eighth, s.height * 3.0f / 4.0f + DROP),
               Vec2(quarter, 0.0f), 2.0f);
        // The 27 fits the area to the lift: at 640 high it covers y 384 to 640, from just below
        // the lift's underside at 385 to the top edge.
        stage.noDrawArea(Size(s.width, shareOfHeight(0.4)), Vec2(c.x, s.height * 7.0f / 8.0f + DROP + 27.0f));
        for (float x : {eighth, 7.0f * eighth}) {
            stage.placedBox(Size(quarter, 60.0f), StageBuilder::BOTTOM_MIDDLE, Vec2(x, 0.0f));
        }
        // The post's top is at three quarters of the height minus 95, which is the lift's
        // underside, so the lift passes right over it. Both carry DROP and must keep doing so.
        stage.box(Size(60.0f, s.height * 3.0f / 4.0f), Vec2(c.x, s.height * 3.0f / 8.0f - 20.0f + DROP));
        stage.balls(Vec2(eighth, s.height * 2.0f / 3.0f + DROP), Vec2(7.0f * eighth, 80.0f));
        break;
    }
    case 9:
        risingPlatform(stage, 42.0f, Size(), 0.0f);
        break;
    case 10:
        risingPlatform(stage, 42.0f, Size(40.0f, 100.0f), 30.0f);
        break;
    default:
        // The blue ball starts 30 higher above its ledge than in the two stages before, and the
        // post is 40 taller.
        risingPlatform(stage, 72.0f, Size(40.0f, 140.0f), 50.0f);
        break;
    }
}

} // namespace

int Area26::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

// buildStage is passed as a function for the builder to use, so its signature has to match what
// StageBuilder::build takes.
Level* Area26::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area26::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
