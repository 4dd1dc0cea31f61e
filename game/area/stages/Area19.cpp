/*
 * Builds the twelve stages of one story area, adding line drawings, conveyor belts and movable
 * beads to the usual boxes and balls. StageBuilder::build receives buildStage as a callback, and
 * the index picks the case that fills the builder. One stage has its boxes finished by
 * Area19::setObject, which is itself passed on as a callback and delegates to the shared
 * StageBuilder helper with this area's grey. Worked numbers in the comments below take a stage
 * 1136 wide and 640 high.
 */
#include "game/area/stages/Area19.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <array>

using platform::Size;
using platform::Vec2;

namespace {

// Zero-based: index 0 is global stage 18 * 12 + 1 = 217.
constexpr int AREA_ID = 18;

constexpr float BEAD_RADIUS = 40.0f;
constexpr float BEAD_MASS = 1000.0f;

} // namespace

platform::Node* Area19::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::OBJECT_GREY);
}

namespace {

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const auto square = PrimitiveFactory::SQUARE;

    switch (index) {
    case 0:
        stage.X(c, 300.0f, 300.0f, 40.0f);
        stage.floor();
        stage.balls(Vec2(c.x - 100.0f, c.y), Vec2(c.x, c.y - 150.0f));
        break;
    case 1: {
        const Vec2 centre(c.x, 215.0f);
        stage.X(centre, 300.0f, 300.0f, 50.0f);
        stage.floor();
        stage.balls(Vec2(centre.x - 100.0f, centre.y), Vec2(centre.x + 100.0f, centre.y));
        break;
    }
    case 2: {
        const Vec2 cup(s.width * 2.0f / 3.0f, s.height * 2.0f / 3.0f);
        // An open outline of four points, with no segment across the top. The mouth is 200 wide
        // and the base 250, so the walls lean inwards as they rise; the second ball starts inside,
        // 50 below the rim.
        stage.greyLine({Vec2(cup.x - 100.0f, cup.y + 50.0f), Vec2(cup.x - 125.0f, cup.y - 150.0f),
                        Vec2(cup.x + 125.0f, cup.y - 150.0f), Vec2(cup.x + 100.0f, cup.y + 50.0f)},
                       PrimitiveFactory::ROUND);
        stage.floor();
        stage.balls(Vec2(s.width / 4.0f, cup.y), cup);
        break;
    }
    case 3: {
        const Vec2 base(c.x, 168.0f);
        stage.balls(base + Vec2(-40.0f, 80.0f), base + Vec2(40.0f, 80.0f));
        stage.greyLine(StageBuilder::trident(base), square);
        stage.floor();
        break;
    }
    case 4:
        for (const Vec2& centre : {Vec2(s.width / 3.0f, s.height / 3.0f), Vec2(c.x, s.height * 3.0f / 4.0f),
                                   Vec2(s.width * 2.0f / 3.0f, s.height / 3.0f)}) {
            stage.X(centre, 200.0f, 200.0f, 25.0f);
        }
        stage.floor();
        stage.balls(Vec2(c.x, s.height * 3.0f / 4.0f + 100.0f), Vec2(c.x, s.height / 3.0f));
        break;
    case 5: {
        for (int step = 1; step <= 3; ++step) {
            const float part = static_cast<float>(step) / 4.0f;
            // The belts climb to the right at (284, 160), (568, 320) and (852, 460). The last is
            // 20 lower than the even step would put it, which leaves more room under the star
            // above it.
            const float y = step == 3 ? s.height * part - 20.0f : s.height * part;
            stage.belt(s.width / 4.0f, BeltConveyor::LEFT, 400, Vec2(s.width * part, y));
        }
        const Vec2 hub(s.width * 3.0f / 4.0f, s.height * 3.0f / 4.0f + 120.0f - 40.0f);
        // Offsets from the hub, listed in order round it. The lowest tip is 60 below the hub, at
        // 560 - 60 = 500, and so 40 above the centre of the top belt.
        const std::array<Vec2, 6> spokes {Vec2(0.0f, 60.0f),  Vec2(-60.0f, 30.0f), Vec2(-60.0f, -30.0f),
                                          Vec2(0.0f, -60.0f), Vec2(60.0f, -30.0f), Vec2(60.0f, 30.0f)};
        StageBuilder::with(stage.greyLine(StageBuilder::sixSpokeStar(hub, spokes), PrimitiveFactory::ROUND))
            .lineCategory();
        // The balls start in the two upper notches, on either side of the spoke that points
        // straight up.
        stage.balls(hub + Vec2(35.0f, 50.0f), hub + Vec2(-35.0f, 50.0f));
        break;
    }
    case 6: {
        const float fifth = s.width / 5.0f;
        const Vec2 left(s.width / 10.0f, c.y + 40.0f);
        const Vec2 right(s.width * 9.0f / 10.0f, c.y + 40.0f);
        stage.sizedBoxes(
            {{Size(fifth, 40.0f), left}, {Size(fifth, 40.0f), right}, {Size(fifth, 60.0f), Vec2(c.x, 30.0f)}});
        // Covers the column above the middle slab, from its top at 60 up to the top of the stage.
        stage.noDrawArea(Size(fifth, s.height - 60.0f), Vec2(c.x, c.y + 30.0f));
        // The second ball does not start above its ledge. Moving a full fifth left from the
        // ledge's centre at 1022 gives 795, in the open space between the ledge's end at 909 and
        // the no-draw area's edge at 682.
        stage.balls(left + Vec2(0.0f, 40.0f), right + Vec2(-fifth, 50.0f));
        break;
    }
    case 7: {
        const Size ledge(150.0f, 40.0f);
        const Size block(40.0f, 40.0f);
        stage.objectBox(Area19::setObject, ledge, Vec2(ledge.width / 2.0f, c.y));
        stage.objectBox(Area19::setObject, ledge, Vec2(s.width - ledge.width / 2.0f, c.y));
        // The two blocks mirror each other about the centre, at x = 304 and 832, and lie 80 below
        // the ledges.
        stage.objectBox(Area19::setObject, block, Vec2(c.x / 2.0f + 20.0f, c.y - 80.0f));
        stage.objectBox(Area19::setObject, block, Vec2(c.x * 3.0f / 2.0f - 20.0f, c.y - 80.0f));
        stage.noDrawArea(Size(100.0f, s.height), c);
        stage.balls(Vec2(80.0f, c.y + 45.0f), Vec2(s.width - 80.0f, c.y + 45.0f));
        break;
    }
    case 8: {
        const float barY = s.height * 2.0f / 3.0f;
        stage.balls(Vec2(s.width / 4.0f - 100.0f, barY - 100.0f), Vec2(s.width * 2.0f / 3.0f + 100.0f, barY + 40.0f));
        // The post runs from the middle of the bar to the top of the stage and so divides the
        // space above the bar in two. The second ball starts on the right of it, while the first
        // starts 100 below the bar's level near its left end.
        stage.sizedBoxes({{Size(s.width * 2.0f / 3.0f, 40.0f), Vec2(c.x, barY)},
                          {Size(40.0f, s.height / 3.0f), Vec2(c.x, s.height * 5.0f / 6.0f)}});
        // The top edge of this area is barY - 20, the underside of the bar.
        stage.noDrawArea(Size(300.0f, barY), Vec2(c.x, s.height / 3.0f - 20.0f));
        break;
    }
    case 9: {
        const Vec2 rack(s.width * 3.0f / 4.0f, s.height * 3.0f / 4.0f);
        stage.balls(rack + Vec2(0.0f, 40.0f), rack - Vec2(0.0f, 40.0f));
        const float front = rack.x + 75.0f;
        const float back = rack.x - 75.0f;
        // One unbroken line draws three shelves on a back wall. It goes out along the middle shelf
        // and returns over the same points before continuing down; without the return, the lower
        // part would start from the shelf's open end. The balls start in the two compartments, 40
        // above and below the middle shelf.
        stage.greyLine({Vec2(front, rack.y + 80.0f), Vec2(back, rack.y + 80.0f), Vec2(back, rack.y),
                        Vec2(front, rack.y), Vec2(back, rack.y), Vec2(back, rack.y - 80.0f),
                        Vec2(front, rack.y - 80.0f)},
                       square);
        // The slope rises from 60 at the left to 427 at the right. Below the rack's centre it is
        // about 335 high, 65 short of the rack's lowest shelf at 400.
        stage.polygon({Vec2(0.0f, 0.0f), Vec2(0.0f, 60.0f), Vec2(s.width, s.height * 2.0f / 3.0f), Vec2(s.width, 0.0f)},
                      StageBuilder::STATIC_GREY);
        break;
    }
    case 10: {
        stage.floor();
        stage.balls(Vec2(s.width / 8.0f, 100.0f), Vec2(s.width * 7.0f / 8.0f, 100.0f));
        // Leaves a strip 200 wide free at each side; the balls start in these strips at x = 142
        // and 994.
        stage.noDrawArea(Size(s.width - 400.0f, s.height - 100.0f), Vec2(c.x, (s.height - 100.0f) / 2.0f));
        // Centre to centre: two radii plus a gap of 50, which is 130. Five beads therefore run
        // from c.x - 260 to c.x + 260, centred on the stage.
        const float spacing = 50.0f + 2.0f * BEAD_RADIUS;
        for (int j = 0; j < 5; ++j) {
            const Vec2 position(c.x - 2.0f * spacing + static_cast<float>(j) * spacing, s.height - 150.0f);
            StageBuilder::with(
                stage.circle(BEAD_RADIUS, position, StageBuilder::STATIC_GREY, StageBuilder::Motion::MOVABLE))
                .tint(StageBuilder::MOVABLE_BYTES)
                .mass(BEAD_MASS);
        }
        break;
    }
    default: {
        // The four boxes form a frame with one opening. The right wall stops at c.y + 20 and the
        // top bar's underside is at c.y + 80, so the way in is 60 high.
        stage.sizedBoxes({{Size(40.0f, 240.0f), Vec2(c.x - 250.0f, c.y)},
                          {Size(500.0f, 40.0f), Vec2(c.x, c.y + 100.0f)},
                          {Size(40.0f, 140.0f), Vec2(c.x + 250.0f, c.y - 50.0f)},
                          {Size(500.0f, 40.0f), Vec2(c.x, c.y - 100.0f)}});
        // Matches the inside of the frame: 230 to each side of the centre and 80 above and below
        // it. Both balls start in here.
        stage.noDrawArea(Size(460.0f, 160.0f), c);
        stage.balls(Vec2(c.x - 150.0f, c.y - 50.0f), Vec2(c.x - 100.0f, c.y - 50.0f));
        break;
    }
    }
}

} // namespace

int Area19::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area19::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}
