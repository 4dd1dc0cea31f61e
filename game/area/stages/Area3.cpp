/*
 * Lays out the twelve stages of one story area. getLevelinArea hands the area id, the index and
 * buildStage to StageBuilder::build, and buildStage picks a layout by index and adds its pieces to
 * the stage it is given. Positions come from the stage's centre and size or are fixed points.
 * Boxes that depend on their final size go through boxFromReportedWidth, which creates first and
 * places second. Nothing is kept between calls.
 */
#include "game/area/stages/Area3.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <optional>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 2;
// Balls over the floor start 3 above a resting contact.
constexpr float OVER_FLOOR = 85.0f;

// A box placed from its reported size: x = factor x width + offset, worked out in double
// precision; y as given, or half the reported height when standing on the bottom edge.
void boxFromReportedWidth(StageBuilder& stage, const Size& boxSize, double factor, double offset,
                          std::optional<float> y = std::nullopt)
{
    // The box starts at the origin because its position depends on a size that can be read only
    // once the sprite exists.
    platform::Sprite* made = stage.box(boxSize, Vec2::ZERO);
    // Without a sprite there is no size to work from, so this box is left out and the rest of the
    // stage goes on.
    if (made == nullptr) {
        return;
    }
    const Size reported = made->getContentSize();
    made->setPosition(Vec2(static_cast<float>(factor * reported.width + offset), y.value_or(reported.height / 2.0f)));
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float third = s.width / 3.0f;

    // The twelve indices 0 to 11 are covered with 8 and 11 sharing a case, which leaves index 10
    // for the default.
    switch (index) {
    case 0:
    case 1:
        // Both stages block the middle half of the width. Index 0 gets an area of half the height
        // centred at a quarter of it, so the upper half stays open; index 1 gets the full height.
        stage.noDrawArea(Size(c.x, index == 0 ? c.y : s.height), Vec2(c.x, index == 0 ? c.y / 2.0f : c.y));
        stage.floor();
        stage.balls(Vec2(c.x - 200.0f, OVER_FLOOR), Vec2(c.x + 200.0f, OVER_FLOOR));
        break;
    case 2:
        stage.noDrawHalf(StageBuilder::Half::MIDDLE);
        stage.box(Size(40.0f, 40.0f), Vec2(c.x - 200.0f, c.y));
        stage.floor();
        stage.balls(Vec2(c.x - 200.0f, c.y + 40.0f), Vec2(c.x + 200.0f, OVER_FLOOR));
        break;
    case 3: {
        stage.noDrawHalf(StageBuilder::Half::LOWER);
        const Size block(c.x - 150.0f, 60.0f);
        stage.placedBox(block, StageBuilder::BOTTOM_LEFT, Vec2::ZERO);
        stage.placedBox(block, StageBuilder::BOTTOM_RIGHT, Vec2(s.width, 0.0f));
        stage.balls(Vec2(268.0f, 420.0f), Vec2(868.0f, OVER_FLOOR));
        break;
    }
    case 4:
        // The outline is given from the bottom edge and the node is then moved up 60, so its flat
        // top at 60 ends at 120. The second ball at 142 sits 22 above that, and changing the lift
        // means changing the ball too.
        stage
            .polygon({Vec2(c.x, 0.0f), Vec2(c.x + s.width / 10.0f, 60.0f), Vec2(s.width, 60.0f), Vec2(s.width, 0.0f)},
                     StageBuilder::STATIC_GREY)
            ->setPosition(Vec2(0.0f, 60.0f));
        stage.balls(Vec2(234.0f, 82.0f), Vec2(836.0f, 142.0f));
        stage.floor();
        stage.noDrawHalf(StageBuilder::Half::RIGHT);
        break;
    case 5:
        // The boxes span -100 to 220 and 420 to 740, which leaves a gap 200 high between them.
        stage.box(Size(40.0f, 320.0f), Vec2(c.x, 60.0f));
        stage.box(Size(40.0f, 320.0f), Vec2(c.x, 580.0f));
        stage.balls(Vec2(218.0f, 420.0f), Vec2(918.0f, OVER_FLOOR));
        stage.noDrawArea(Size(c.x, s.height), Vec2(872.0f, c.y));
        stage.floor();
        break;
    case 6: {
        const Size block(third - 120.0f, 64.0f);
        stage.balls(Vec2(260.0f, 374.0f), Vec2(876.0f, 374.0f));
        stage.belt(third, BeltConveyor::RIGHT, 100, Vec2(c.x, 322.0f));
        // The positive factor gives the right-hand box. At a level width of 1136 the block is
        // about 258.7 wide, so x is near 879 here and near 255 for the mirrored box below, one at
        // either end of the belt.
        boxFromReportedWidth(stage, block, 3.5, -26.0, c.y);
        boxFromReportedWidth(stage, block, -3.5, s.width + 24.0, c.y);
        break;
    }
    case 7: {
        const Size block(third - 40.0f, 64.0f);
        stage.balls(Vec2(142.0f, 374.0f), Vec2(986.0f, 242.0f));
        stage.belt(third, BeltConveyor::RIGHT, 100, Vec2(c.x - 60.0f, c.y));
        boxFromReportedWidth(stage, block, 2.9, 0.0);
        boxFromReportedWidth(stage, block, -2.9, s.width, c.y);
        break;
    }
    case 8:
    case 11: {
        stage.balls(Vec2(518.0f, 374.0f), Vec2(986.0f, 242.0f));
        // The two stages differ only in this argument, 50 for index 8 and 250 for index 11.
        stage.belt(third, BeltConveyor::LEFT, index == 8 ? 50 : 250, Vec2(518.0f, c.y));
        boxFromReportedWidth(stage, Size(third - 40.0f, 220.0f), 2.9, 0.0);
        break;
    }
    case 9:
        stage.balls(Vec2(426.0f, 520.0f), Vec2(static_cast<float>(0.83 * s.width), 373.0f));
        stage.belt(third, BeltConveyor::RIGHT, 300, Vec2(third + 40.0f, c.y));
        boxFromReportedWidth(stage, Size(third - 60.0f, 62.0f), 2.9, 0.0, c.y);
        break;
    default:
        stage.belt(c.x, BeltConveyor::RIGHT, 200, Vec2(c.x / 2.0f, c.y));
        stage.belt(s.width, BeltConveyor::RIGHT, 150, Vec2(c.x, 35.0f));
        stage.balls(Vec2(c.x / 2.0f, 375.0f), Vec2(100.0f, 90.0f));
        break;
    }
}

} // namespace

// The count is a shared constant. An index added by raising it would land in the default layout
// until it has its own case.
int Area3::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area3::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}
