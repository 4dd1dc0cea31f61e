/*
 * Builds the twelve stages of one story area: several with a slope along the bottom, others with a
 * disc between no-draw areas. StageBuilder::build calls buildStage with the index, and the cases
 * share helpers for the slope, for heavy discs and for staggered grids. The grids are laid out so
 * that some places are left empty for the balls or the slope, which ties loop limits to positions
 * elsewhere in the same case. Worked numbers in the comments below take a stage 1136 wide and 640
 * high.
 */
#include "game/area/stages/Area21.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/Sprite.h"

#include <array>

using platform::Size;
using platform::Vec2;

namespace {

// Zero-based: index 0 is global stage 20 * 12 + 1 = 241.
constexpr int AREA_ID = 20;
constexpr float DISC_MASS = 1000.0f;
// Columns and rows of the staggered fields of sticks and discs.
constexpr float COLUMN_SPACING = 270.0f;
// Rows within one field. The second field of each pair is shifted by half a column, 405 - 270 =
// 135, so its pieces stand between those of the first.
constexpr float STICK_ROW_SPACING = 180.0f;
constexpr float DISC_ROW_SPACING = 220.0f;
constexpr float STICK_LENGTH = 80.0f;

// The slope over the floor: 60 high at the left edge, rising to mid-height at the right.
void slope(StageBuilder& stage)
{
    const Size s = stage.size();
    stage.polygon({Vec2(0.0f, 0.0f), Vec2(0.0f, 60.0f), Vec2(s.width, s.height / 2.0f), Vec2(s.width, 0.0f)},
                  StageBuilder::STATIC_GREY);
}

// A disc of mass 1000; a movable one is tinted the movable grey and waits for the start.
void disc(StageBuilder& stage, float radius, const Vec2& position, StageBuilder::Motion motion)
{
    StageBuilder::Settings made = StageBuilder::with(stage.circle(radius, position, StageBuilder::STATIC_GREY, motion));
    if (motion == StageBuilder::Motion::MOVABLE) {
        made.tint(StageBuilder::MOVABLE_BYTES);
    }
    // Applies to static discs as well; those keep the colour that circle was given.
    made.mass(DISC_MASS);
}

// A grid place: count columns from the first column's x, rows downwards from the top.
Vec2 gridPlace(int place, int columns, float firstX, float topY, float rowSpacing)
{
    // The remainder is the column and the quotient the row. Place 5 of 4 columns is column 1, row
    // 1: firstX + 270, topY - rowSpacing.
    return Vec2(firstX + COLUMN_SPACING * static_cast<float>(place % columns),
                topY - rowSpacing * static_cast<float>(place / columns));
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const auto movable = StageBuilder::Motion::MOVABLE;
    const auto fixed = StageBuilder::Motion::STATIC;

    switch (index) {
    case 0: {
        stage.floor();
        const float top = s.height * 3.0f / 4.0f;
        const auto stick = [&stage](const Vec2& upper) {
            stage.greyLine({upper, Vec2(upper.x, upper.y - STICK_LENGTH)}, PrimitiveFactory::ROUND);
        };
        // Eleven sticks in rows of four, starting at 700, 520 and 340, so the top row is mostly
        // above the stage. The last place of the third row stays empty: a stick there would reach
        // down to 260, where the slope is already about 283 high.
        for (int i = 0; i <= 10; ++i) {
            stick(gridPlace(i, 4, c.x - 405.0f, top + 220.0f, STICK_ROW_SPACING));
        }
        for (int j = 0; j <= 5; ++j) {
            stick(gridPlace(j, 3, c.x - COLUMN_SPACING, top + 140.0f, STICK_ROW_SPACING));
        }
        stage.balls(Vec2(s.width / 4.0f, s.height / 4.0f), Vec2(s.width * 3.0f / 4.0f, c.y - 40.0f));
        slope(stage);
        break;
    }
    case 1: {
        slope(stage);
        platform::Sprite* bar = stage.box(Size(200.0f, 40.0f), Vec2(c.x, s.height * 3.0f / 4.0f));
        const Vec2 areaCentre(c.x, s.height * 7.0f / 8.0f + 18.0f);
        // Height from the bar's centre to the top of the stage. With its centre at 578 the area
        // runs from 498 to 658, so it begins 2 below the bar's top face and takes in the second
        // ball.
        stage.noDrawArea(Size(bar->getContentSize().width, s.height - bar->getPosition().y), areaCentre);
        stage.balls(c, areaCentre);
        break;
    }
    case 2: {
        stage.floor();
        stage.balls(Vec2(163.0f, c.y), Vec2(973.0f, c.y));
        for (int p = 0; p <= 6; ++p) {
            // Place 4 is column 0 of the second row, (163, 320), where the first ball starts.
            // Place 7 would be (973, 320), the second ball's position, so the loop ends at 6.
            if (p != 4) {
                disc(stage, 20.0f, gridPlace(p, 4, c.x - 405.0f, 540.0f, DISC_ROW_SPACING), movable);
            }
        }
        // Stops before place 5, (838, 220), which would lie inside the slope: its surface there is
        // about 252 high.
        for (int q = 0; q <= 4; ++q) {
            disc(stage, 20.0f, gridPlace(q, 3, c.x - COLUMN_SPACING, 440.0f, DISC_ROW_SPACING), movable);
        }
        slope(stage);
        break;
    }
    case 3:
    case 4: {
        // The same disc and balls, lower in stage 245.
        slope(stage);
        const bool lower = index == 4;
        const float ballY = lower ? s.height / 4.0f + 10.0f : c.y + 20.0f;
        const float pinkY = lower ? s.height / 4.0f + 100.0f : c.y + 100.0f;
        stage.balls(Vec2(s.width / 3.0f, ballY), Vec2(s.width * 2.0f / 3.0f, pinkY));
        // In the lower version the disc's bottom is at 250 - 60 = 190, the slope's height at
        // mid-width. In the upper one it starts 130 higher and has to fall.
        disc(stage, 60.0f, Vec2(c.x, lower ? s.height / 4.0f + 90.0f : c.y + 60.0f), movable);
        break;
    }
    case 5:
        slope(stage);
        stage.balls(Vec2(s.width / 4.0f, s.height / 4.0f - 5.0f), Vec2(s.width * 3.0f / 4.0f, c.y - 40.0f));
        stage.noDrawArea(Size(c.x, s.height), Vec2(c.x / 2.0f, c.y));
        break;
    case 6: {
        const Size bar(c.x + 100.0f, 40.0f);
        stage.box(bar, Vec2(bar.width / 2.0f, 20.0f));
        stage.box(bar, Vec2(s.width - bar.width / 2.0f, c.y + 20.0f));
        // 20 above the top face of the upper bar. Both balls use this height, but the left one is
        // at x = 334 and the upper bar begins at 468, so it drops to the lower bar.
        const float ballY = c.y + 40.0f + 20.0f;
        stage.balls(Vec2(bar.width / 2.0f, ballY), Vec2(s.width - bar.width / 2.0f, ballY));
        // Centred at 500 and 280 high, this covers everything from the upper bar's top face at 360
        // to the top of the stage.
        stage.noDrawArea(Size(s.width, c.y - 40.0f), Vec2(c.x, s.height - 160.0f + 20.0f));
        break;
    }
    case 7:
        stage.box(Size(c.x - 100.0f, 40.0f), c);
        stage.noDrawArea(Size(c.x, c.y), c);
        stage.balls(c + Vec2(0.0f, 40.0f), c + Vec2(0.0f, -100.0f));
        break;
    case 8: {
        disc(stage, 40.0f, Vec2(c.x, c.y - 20.0f), fixed);
        // Hangs from the top edge down to c.y + 60, while the disc's top is at c.y + 20, leaving a
        // gap of 40 between them.
        stage.placedBox(Size(40.0f, c.y - 60.0f), StageBuilder::TOP_MIDDLE, Vec2(c.x, s.height));
        // Has the same vertical span as the post, 380 to 640, and is wide enough to contain both
        // balls.
        stage.noDrawArea(Size(c.x + 100.0f, 260.0f), Vec2(c.x, s.height - 160.0f + 30.0f));
        stage.balls(Vec2(c.x - 300.0f, c.y + 150.0f), Vec2(c.x + 300.0f, c.y + 150.0f));
        break;
    }
    case 9: {
        const Size ledge(c.x / 2.0f, 40.0f);
        for (const float x : {c.x - s.width / 4.0f, c.x + s.width / 4.0f}) {
            // The no-draw area is derived from the box just made. It runs from the ledge's
            // underside, 300, to the top of the stage at 640.
            const Vec2 at = stage.box(ledge, Vec2(x, c.y))->getPosition();
            stage.noDrawArea(Size(ledge.width, s.height - at.y + 20.0f),
                             Vec2(at.x, s.height - (s.height - c.y) / 2.0f - 10.0f));
        }
        stage.balls(Vec2(c.x - 200.0f, c.y + 80.0f), Vec2(c.x + 200.0f, c.y + 80.0f));
        disc(stage, 20.0f, c, fixed);
        break;
    }
    case 10: {
        const Vec2 hub(c.x / 2.0f + 50.0f, c.y);
        disc(stage, 30.0f, hub, fixed);
        const Size side(60.0f, 200.0f);
        // The two sides and the bottom slab form an open container: the slab is 428 wide and
        // starts at 708, the outer face of the left side.
        stage.boxes(side, {Vec2(738.0f, 160.0f), Vec2(s.width - side.width / 2.0f, 160.0f)});
        const Size bottom(c.x - 140.0f, 60.0f);
        stage.box(bottom, Vec2(s.width - bottom.width / 2.0f, 30.0f));
        // The two bands end 60 from the disc's centre, leaving a corridor 120 high. The disc, 30
        // in radius, has 30 free above and below it, and the balls start 20 outside the bands.
        const Size band(300.0f, c.y - 60.0f);
        stage.noDrawArea(band, Vec2(hub.x, band.height / 2.0f));
        stage.noDrawArea(band, Vec2(hub.x, s.height - band.height / 2.0f));
        stage.balls(hub - Vec2(170.0f, 0.0f), hub + Vec2(170.0f, 0.0f));
        break;
    }
    default: {
        disc(stage, 30.0f, c, fixed);
        // The same corridor round a central disc, but wider: the balls, 200 from the centre, start
        // level with the ends of the bands.
        const Size band(400.0f, c.y - 60.0f);
        stage.noDrawArea(band, Vec2(c.x, band.height / 2.0f));
        stage.noDrawArea(band, Vec2(c.x, s.height - band.height / 2.0f));
        stage.balls(Vec2(c.x - 200.0f, c.y), Vec2(c.x + 200.0f, c.y));
        break;
    }
    }
}

} // namespace

int Area21::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area21::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}
