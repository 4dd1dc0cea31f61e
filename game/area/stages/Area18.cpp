/*
 * Builds the twelve stages of one story area from boxes, discs, no-draw areas and two balls.
 * getLevelinArea hands buildStage to StageBuilder::build as a callback together with the area id,
 * and buildStage switches on the index to fill the builder it is given. Positions are mostly
 * worked out from the stage's size and centre, so neighbouring pieces meet because their formulas
 * agree; change one and its partner has to follow. Worked numbers in the comments below take a
 * stage 1136 wide and 640 high.
 */
#include "game/area/stages/Area18.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/Sprite.h"

using platform::Size;
using platform::Vec2;

namespace {

// Counts from zero, so a global stage number is AREA_ID * 12 + index + 1: index 0 here gives 17 *
// 12 + 1 = 205.
constexpr int AREA_ID = 17;
constexpr float DISC_RADIUS = 40.0f;
constexpr float DISC_MASS = 1000.0f;

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float third = s.width / 3.0f;
    const float sixth = s.width / 6.0f;
    const auto grey = StageBuilder::STATIC_GREY;

    switch (index) {
    case 0: {
        const Size post(40.0f, c.y);
        const Size window(40.0f, 100.0f);
        // The lower post ends at c.y - 50 and the upper one starts at c.y + 50. That leaves a gap
        // 100 high, which the 40 by 100 windows below fill exactly.
        for (const float x : {c.x - 200.0f, c.x + 200.0f}) {
            stage.boxes(post, {Vec2(x, c.y / 2.0f - 50.0f), Vec2(x, s.height - c.y / 2.0f + 50.0f)});
        }
        stage.balls(c + Vec2(-300.0f, 100.0f), Vec2(c.x + 300.0f, stage.ballOnFloor()));
        stage.noDrawArea(window, Vec2(c.x - 200.0f, c.y));
        stage.noDrawArea(window, Vec2(c.x + 200.0f, c.y));
        stage.floor();
        break;
    }
    case 1:
        stage.balls(Vec2(200.0f, 200.0f), Vec2(s.width * 3.0f / 4.0f, s.height * 3.0f / 4.0f + 50.0f));
        // Three steps climb to the right, each a third of the width long and a third of the height
        // above the last. The upright stands at the step's left end, so the first one, at x = 0,
        // is half outside the stage.
        for (int i = 0; i < 3; ++i) {
            const float step = static_cast<float>(i);
            stage.box(Size(third, 50.0f), Vec2(step * third + sixth, step * s.height / 3.0f + 25.0f));
            stage.box(Size(50.0f, 100.0f), Vec2(step * third, step * s.height / 3.0f + 50.0f));
        }
        break;
    case 2:
        stage.floor();
        // The two middle posts leave an opening of a quarter of the height less 60: the lower one
        // reaches 60 + 320 = 380 and the upper one hangs down to 480.
        stage.placedBox(Size(40.0f, s.height / 4.0f), StageBuilder::TOP_MIDDLE, Vec2(c.x, s.height));
        stage.placedBox(Size(40.0f, c.y), StageBuilder::BOTTOM_MIDDLE, Vec2(c.x, 60.0f));
        stage.placedBox(Size(40.0f, s.height * 3.0f / 4.0f - 100.0f), StageBuilder::BOTTOM_MIDDLE,
                        Vec2(third * 2.0f, 60.0f));
        stage.balls(Vec2(sixth - 100.0f, c.y), Vec2(sixth * 5.0f, stage.ballOnFloor()));
        break;
    case 3: {
        const Size ledge(c.x - 100.0f, 40.0f);
        stage.boxes(ledge, {Vec2(ledge.width / 2.0f, c.y), Vec2(s.width - ledge.width / 2.0f, c.y)});
        stage.balls(Vec2(c.x / 2.0f, c.y + 100.0f), Vec2(c.x * 1.5f, c.y - 100.0f));
        break;
    }
    case 4: {
        const float barY = s.height * 2.0f / 3.0f;
        stage.balls(Vec2(c.x, barY + 40.0f), Vec2(c.x, s.height / 3.0f + 100.0f));
        stage.box(Size(300.0f, 40.0f), Vec2(c.x, barY));
        // The blocks stand on the bar with their outer faces flush with its ends (130 + 20 = 150),
        // making a tray with 220 clear between them for the first ball.
        stage.boxes(Size(40.0f, 40.0f), {Vec2(c.x - 130.0f, barY + 40.0f), Vec2(c.x + 130.0f, barY + 40.0f)});
        break;
    }
    case 5: {
        const float barY = s.height * 2.0f / 3.0f;
        stage.balls(Vec2(c.x, barY + 40.0f), Vec2(c.x, c.y + 20.0f));
        // Drawing stays possible only in a strip 200 wide at each side, which is also the width of
        // the two floor slabs.
        stage.noDrawArea(Size(s.width - 400.0f, s.height), c);
        stage.box(Size(100.0f, 40.0f), Vec2(c.x, barY));
        stage.box(Size(100.0f, c.y), Vec2(c.x, c.y / 2.0f));
        stage.boxes(Size(200.0f, 60.0f), {Vec2(100.0f, 30.0f), Vec2(s.width - 100.0f, 30.0f)});
        break;
    }
    case 6:
        stage.box(Size(c.x, 40.0f), Vec2(c.x / 2.0f, c.y));
        StageBuilder::with(stage.circle(DISC_RADIUS, Vec2(s.width * 3.0f / 4.0f, c.y), grey)).mass(DISC_MASS);
        stage.balls(Vec2(c.x / 2.0f, c.y + 40.0f), Vec2(s.width * 3.0f / 4.0f + 150.0f, c.y));
        break;
    case 7:
        stage.circle(DISC_RADIUS, Vec2(s.width * 3.0f / 4.0f, c.y), grey);
        stage.balls(Vec2(s.width / 4.0f, c.y), c);
        break;
    case 8: {
        const Size post(40.0f, c.y - 100.0f);
        // The upper post starts 50 above the lower one: 0 to 220, then 270 to 490. The right-hand
        // shelf has its underside at 270 too, so this slot is the way from the left side to the
        // space under the shelf.
        stage.boxes(post, {Vec2(c.x, post.height / 2.0f), Vec2(c.x, post.height + 50.0f + post.height / 2.0f)});
        // Half the width less half a post, so the shelf and the floor slab each end at a face of
        // the posts.
        const float width = c.x - 20.0f;
        stage.box(Size(width, 40.0f), Vec2(s.width - width / 2.0f, post.height + 70.0f));
        stage.box(Size(width, 60.0f), Vec2(width / 2.0f, 30.0f));
        stage.balls(Vec2(c.x / 2.0f, 360.0f), Vec2(c.x * 1.5f, 360.0f));
        break;
    }
    case 9:
        stage.balls(Vec2(sixth + 100.0f, s.height - 50.0f), Vec2(sixth * 5.0f - 100.0f, s.height - 50.0f));
        for (const float x : {sixth, sixth * 5.0f}) {
            StageBuilder::with(stage.circle(DISC_RADIUS, Vec2(x, c.y), grey))
                .tint(StageBuilder::STATIC_BYTES)
                .mass(DISC_MASS);
        }
        stage.noDrawArea(Size(s.width / 4.0f, s.height), c);
        break;
    case 10: {
        const float band = (s.height - 300.0f) / 3.0f;
        // 130 from the centre, which puts the balls beyond the ends of both crossbars (60 and 80
        // from the centre).
        const float ballX = 60.0f / 2.0f + 100.0f;
        const float ballY = c.y + (s.height - 300.0f) / 2.0f - 70.0f;
        stage.balls(Vec2(c.x - ballX, ballY), Vec2(c.x + ballX, ballY));
        stage.box(Size(120.0f, 40.0f), Vec2(c.x, s.height * 3.0f / 4.0f));
        // The height c.y - 40 makes the upright run exactly between the two crossbars, from 180 to
        // 460.
        stage.box(Size(40.0f, c.y - 40.0f), c);
        stage.box(Size(160.0f, 40.0f), Vec2(c.x, s.height / 4.0f));
        stage.noDrawArea(Size(s.width, band), c);
        break;
    }
    default: {
        const float eighth = s.width / 8.0f;
        const float quarter = s.width / 4.0f;
        const Size pillar(80.0f, c.y - 30.0f);
        // The first four entries are centres of slabs and the last two centres of pillars. The
        // calls below split the list at offset 4, so a position added to either group must move
        // that offset.
        const std::vector<Vec2> positions {Vec2(eighth, 30.0f),
                                           Vec2(quarter + eighth + 20.0f, c.y),
                                           Vec2(c.x + eighth, 30.0f),
                                           Vec2(s.width - eighth, c.y),
                                           Vec2(c.x - 20.0f, pillar.height / 2.0f),
                                           Vec2(s.width - 20.0f, pillar.height / 2.0f)};
        stage.boxes(Size(quarter, 60.0f), {positions.begin(), positions.begin() + 4});
        stage.boxes(pillar, {positions.begin() + 4, positions.end()});
        stage.balls(Vec2(eighth, c.y + 50.0f), Vec2(s.width - eighth, c.y + 50.0f));
        // Top face of the upper slabs, which are 60 thick and centred on c.y; the no-draw area
        // runs from here to the top of the stage.
        const float top = c.y + 30.0f;
        stage.noDrawArea(Size(s.width, s.height - top), Vec2(c.x, (top + s.height) / 2.0f));
        break;
    }
    }
}

} // namespace

int Area18::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area18::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}
