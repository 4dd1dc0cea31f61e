/*
 * Builds one of the twelve stages of an area on request. getLevelinArea passes the index and
 * buildStage to StageBuilder::build, and buildStage puts the balls, lines, boxes and extras of
 * that index into the builder it is given. Some coordinates derive from the stage's centre and
 * size and others are fixed numbers, so the pieces of one case have to be moved together. The code
 * keeps no state between calls.
 */
#include "game/area/stages/Area8.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "game/system/object/Laser.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/RepeatForever.h"
#include "platform/scene/actions/RotateBy.h"

#include <array>
#include <cmath>
#include <tuple>
#include <utility>

using platform::Color4F;
using platform::Size;
using platform::Vec2;

namespace {

// Counted from zero: at twelve stages an area, 7 × 12 = 84 stages come before, so index 0 is
// global stage 85.
constexpr int AREA_ID = 7;

constexpr float RING_RADIUS = 70.0f;

// The distance between neighbouring linked rings: they cross 35 above and below their line.
float ringSpacing()
{
    // The crossings lie 30 degrees off the line of centres, so each ring covers 70 × cos 30 = 60.6
    // of the spacing and neighbouring centres are about 121.2 apart.
    return 2.0f * RING_RADIUS * std::cos(30.0f * 3.1415927f / 180.0f);
}

// Three rings in a row drawn as one outline, each crossing point listed twice.
std::vector<Vec2> linkedRings(const Vec2& centre)
{
    const Vec2 left(centre.x - ringSpacing(), centre.y);
    const Vec2 right(centre.x + ringSpacing(), centre.y);
    std::vector<Vec2> points;
    // The four runs form one closed path: the outer 300 degrees of the left ring, one side of the
    // centre ring, the outer 300 degrees of the right ring, then the other side of the centre.
    // Each run must start at the crossing where the one before ends. The right ring ends at 510,
    // that is 150 plus a full turn, so that its angles keep rising through 360.
    for (const auto& [ring, from, to] : {std::tuple(left, 30, 330), std::tuple(centre, 210, 330),
                                         std::tuple(right, 210, 510), std::tuple(centre, 30, 150)}) {
        const std::vector<Vec2> run = StageBuilder::arc(ring, RING_RADIUS, from, to, 10);
        points.insert(points.end(), run.begin(), run.end());
    }
    return points;
}

// Static boxes in the box grey, one of each size at the matching position.
void tintedBoxes(StageBuilder& stage, const std::array<Size, 3>& sizes, const std::array<Vec2, 3>& positions)
{
    // Sizes and positions pair up by index, so reordering one array means reordering the other.
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        StageBuilder::with(stage.box(sizes[i], positions[i])).tint(StageBuilder::STATIC_BYTES);
    }
}

// A disc drawn over a hub, with no body.
void decorationDot(StageBuilder& stage, float radius, const Vec2& position, const Color4F& color)
{
    platform::DrawNode* dot = platform::DrawNode::create();
    if (stage.add(dot)) {
        dot->drawDot(Vec2::ZERO, radius, color);
        dot->setPosition(position);
        dot->setLocalZOrder(StageBuilder::OBJECT_Z);
    }
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float third = s.width / 3.0f;
    const auto square = PrimitiveFactory::SQUARE;

    switch (index) {
    case 0:
        stage.greyLine(linkedRings(c), PrimitiveFactory::ROUND);
        stage.floor();
        stage.balls(Vec2(c.x - ringSpacing(), c.y), Vec2(c.x + ringSpacing(), c.y));
        break;
    case 1: {
        stage.balls(Vec2(s.width / 4.0f - 50.0f, s.height / 4.0f), Vec2(s.width * 3.0f / 4.0f, 103.0f));
        stage.floor();
        stage.wall(GameObjectFactory::LEFT);
        const float x = s.width * 3.0f / 4.0f;
        const float top = s.height * 2.0f / 3.0f + 20.0f;
        // A cup 80 wide around the pink ball, its bottom at 70, 33 below the ball's centre. No
        // segment joins the two upper ends, which leaves the top open.
        stage.greyLine({Vec2(x - 40.0f, top), Vec2(x - 40.0f, 70.0f), Vec2(x + 40.0f, 70.0f), Vec2(x + 40.0f, top)},
                       square);
        break;
    }
    case 2: {
        stage.floor();
        const Vec2 cross(c.x, 320.0f);
        const Vec2 foot(c.x, 70.0f);
        // One stroke can branch only by retracing itself, so the path returns to the bar after
        // each arm and to the foot at the end. The balls go halfway between stem and arms, 35
        // above the bar.
        platform::DrawNode* candelabra = stage.greyLine(
            {Vec2(c.x - 50.0f, 70.0f), foot, Vec2(c.x, 420.0f), cross, Vec2(c.x + 100.0f, 320.0f),
             Vec2(c.x + 100.0f, 400.0f), Vec2(c.x + 100.0f, 320.0f), Vec2(c.x - 100.0f, 320.0f),
             Vec2(c.x - 100.0f, 400.0f), Vec2(c.x - 100.0f, 320.0f), cross, foot, Vec2(c.x + 50.0f, 70.0f)},
            square);
        StageBuilder::with(candelabra).tint(StageBuilder::MOVABLE_BYTES);
        stage.balls(Vec2(c.x - 50.0f, 355.0f), Vec2(c.x + 50.0f, 355.0f));
        break;
    }
    case 3: {
        const Vec2 inner(s.width * 0.25f, s.height * 2.0f / 3.0f);
        stage.balls(inner, Vec2(s.width * 3.0f / 4.0f, inner.y));
        stage.floor();
        // Raising the larger cover by 29 makes the lower edges nearly meet: 160 / 2 = 80 below the
        // inner centre for the small one, 220 / 2 - 29 = 81 for the large one.
        const std::array<std::pair<Vec2, Size>, 2> covers {
            {{inner, Size(150.0f, 160.0f)}, {Vec2(inner.x, inner.y + 29.0f), Size(250.0f, 220.0f)}}};
        for (const auto& [centre, size] : covers) {
            stage.greyLine(StageBuilder::cornerListByOrientation(centre, size, 1), square);
        }
        break;
    }
    case 4: {
        stage.floor();
        // A closed frame, 200 by 500, with shelves reaching its middle from alternate sides: right
        // at 170, left at 270, right at 370, left at 470. The way between the balls is therefore a
        // zigzag.
        platform::DrawNode* frame = stage.greyLine(
            {Vec2(468.0f, 70.0f), Vec2(668.0f, 70.0f), Vec2(668.0f, 170.0f), Vec2(568.0f, 170.0f), Vec2(668.0f, 170.0f),
             Vec2(668.0f, 370.0f), Vec2(568.0f, 370.0f), Vec2(668.0f, 370.0f), Vec2(668.0f, 570.0f),
             Vec2(468.0f, 570.0f), Vec2(468.0f, 470.0f), Vec2(568.0f, 470.0f), Vec2(468.0f, 470.0f),
             Vec2(468.0f, 270.0f), Vec2(568.0f, 270.0f), Vec2(468.0f, 270.0f), Vec2(468.0f, 70.0f)},
            square, StageBuilder::Motion::DYNAMIC);
        StageBuilder::with(frame).tint(StageBuilder::MOVABLE_BYTES);
        stage.balls(Vec2(518.0f, 505.0f), Vec2(618.0f, 105.0f));
        break;
    }
    case 5: {
        stage.balls(Vec2(c.x - 65.0f, c.y + 70.0f), Vec2(c.x + 260.0f / 4.0f + 5.0f, c.y - 260.0f / 2.0f + 65.0f));
        stage.floor();
        const Vec2 lowRight(698.0f, 190.0f);
        const Vec2 topLeft(438.0f, 450.0f);
        // A square of four cells, each 130 wide, with two edges left out: the top of the upper
        // left cell, which holds the blue ball, and the right side of the lower right cell, which
        // holds the pink one. The frame is fixed while the balls follow the centre; they fit for a
        // centre of (568, 320).
        stage.greyLine({lowRight, lowRight, Vec2(438.0f, 190.0f), topLeft, topLeft, topLeft, Vec2(438.0f, 320.0f),
                        Vec2(698.0f, 320.0f), Vec2(698.0f, 450.0f), Vec2(568.0f, 450.0f), Vec2(568.0f, 190.0f)},
                       square);
        break;
    }
    case 6: {
        stage.floor();
        stage.balls(Vec2(200.0f, s.height - 200.0f), Vec2(s.width - 110.0f, 80.0f));
        const float leftPillar = third * 2.0f;
        const float rightPillar = s.width - 40.0f;
        // The gap between the pillar faces is third - 120, and the laser gets 40 more than that.
        // Its height of 240 is 10 below the top of the left pillar.
        Laser* laser = stage.laser(third - 80.0f, Vec2((leftPillar + rightPillar) / 2.0f, 240.0f));
        stage.box(Size(80.0f, 250.0f), Vec2(leftPillar, 125.0f));
        stage.box(Size(80.0f, 350.0f), Vec2(rightPillar, 175.0f));
        stage.switchFor({laser}, Vec2(rightPillar, 363.0f));
        break;
    }
    case 7: {
        const float wallY = s.height / 3.0f;
        const float bottomY = wallY - 125.0f;
        // Walls and slab end at the same height: 290 / 2 = 145 below wallY, and 125 + 40 / 2 = 145
        // for the slab.
        stage.box(Size(40.0f, 290.0f), Vec2(third, wallY));
        stage.box(Size(third, 40.0f), Vec2(c.x, bottomY));
        stage.box(Size(40.0f, 290.0f), Vec2(third * 2.0f, wallY));
        stage.balls(Vec2(300.0f, s.height * 2.0f / 3.0f + 50.0f), Vec2(c.x, bottomY + 40.0f));
        break;
    }
    case 8:
    case 11: {
        const Vec2 blue(200.0f, s.height - 200.0f);
        const Vec2 pink(c.x, s.height / 3.0f + 50.0f - 100.0f);
        stage.balls(blue, pink);
        // The three boxes form a bracket open to the right, with their left edges in line. On a
        // stage 1136 wide the ledges are 618 and 468 long; for index 8 the edges are 668 - 309,
        // 593 - 234 and 384 - 25, all 359. Index 11 swaps the ledges and lines up at 334. A new
        // width needs new centres.
        const Size post(50.0f, 200.0f);
        const Size longLedge(c.x + 50.0f, 50.0f);
        const Size shortLedge(c.x - 100.0f, 50.0f);
        const float low = s.height / 3.0f - 100.0f;
        const float high = s.height * 2.0f / 3.0f - 100.0f;
        if (index == 8) {
            tintedBoxes(stage, {post, longLedge, shortLedge},
                        {Vec2(384.0f, 220.0f), Vec2(668.0f, low), Vec2(593.0f, high)});
        } else {
            tintedBoxes(stage, {post, shortLedge, longLedge},
                        {Vec2(359.0f, 220.0f), Vec2(c.x, low), Vec2(643.0f, high)});
        }
        break;
    }
    case 9: {
        stage.balls(Vec2(third, c.y + 40.0f), Vec2(third * 2.0f, c.y + 40.0f));
        const std::array<std::pair<Size, Vec2>, 2> parts {
            {{Size(s.width * 2.0f / 3.0f - 200.0f, 40.0f), c}, {Size(40.0f, c.y), Vec2(c.x, c.y * 1.5f)}}};
        for (const auto& [size, position] : parts) {
            stage.box(size, position);
        }
        break;
    }
    default: {
        // A cross turning for ever about its hub once the stage has appeared.
        const Vec2 hub(c.x, c.y - (s.height - 400.0f) / 2.0f + 40.0f);
        stage.balls(Vec2(hub.x - 100.0f, hub.y + 220.0f), Vec2(hub.x + 100.0f, hub.y + 220.0f));
        platform::DrawNode* cross = stage.boldLine({Vec2(hub.x, hub.y + 200.0f), hub, Vec2(hub.x - 200.0f, hub.y), hub,
                                                    Vec2(hub.x + 200.0f, hub.y), hub, Vec2(hub.x, hub.y - 200.0f)},
                                                   square, 40.0f, StageBuilder::STATIC_GREY);
        const std::array<std::pair<float, Color4F>, 2> discs {
            {{40.0f, StageBuilder::MOVABLE_GREY}, {10.0f, Color4F(1.0f, 1.0f, 1.0f, 1.0f)}}};
        for (const auto& [radius, colour] : discs) {
            decorationDot(stage, radius, hub, colour);
        }
        // The callback uses the cross unchecked, so it is set only when there is one; the discs
        // stay either way. A turn takes 6 seconds, 60 degrees a second.
        if (cross == nullptr) {
            break;
        }
        // The level owns the cross for as long as the callback can run.
        stage.level()->setOnEnterTransitionDidFinishCallback(
            [cross] { cross->runAction(platform::RepeatForever::create(platform::RotateBy::create(6.0f, 360.0f))); });
        break;
    }
    }
}

} // namespace

// The count is a shared constant, not taken from the switch: an index without a case of its own
// gets the default stage.
int Area8::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area8::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}
