/*
 * Runs the ripple, appear and star effects in a headless scene and checks where their parts stand,
 * what is drawn and when the end callback comes. The tests start an effect, move time on with
 * runFor(), then read the nodes or the pixels of a rendered image. The star tests seed the shared
 * random engine, and one draws the same numbers again from a copy, so that each star's expected
 * place is calculated and not stored. A counter in the callback and the effect's parent tell
 * whether it has ended.
 */
#include "tests/ui/HeadlessSceneFixture.h"

#include "core/PointUtils.h"
#include "core/RandEngine.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "ui/effect/AppearEffect.h"
#include "ui/effect/RippleEffect.h"
#include "ui/effect/StarEffect.h"

#include <cmath>

using namespace platform;
using zf::core::RandEngine;

namespace {

bool isRed(const Color4B& color)
{
    // Loose bounds leave room for blending. The blue and green ripples and the black backdrop have
    // no red, so they fail the first one.
    return color.r > 180 && color.g < 40;
}

} // namespace

class EffectsTest : public HeadlessSceneFixture {
protected:
    // A red layer over the whole window, revealed by a ripple from the window's centre.
    RippleEffect* addRipple()
    {
        auto* ripple = RippleEffect::create();
        EXPECT_NE(ripple, nullptr);
        revealed = LayerColor::create(Color4B(255, 0, 0, 255), WIDTH, HEIGHT);
        ripple->addNode(revealed);
        scene->addChild(ripple);
        return ripple;
    }

    // Set by addRipple(); a plain pointer, valid while the ripple's tree holds the layer.
    LayerColor* revealed = nullptr;
};

TEST_F(EffectsTest, RippleRevealsThroughTheGrowingStencilAndEndsOnce)
{
    RippleEffect* ripple = addRipple();
    EXPECT_EQ(ripple->getContentSize(), Size(WIDTH, HEIGHT));
    // The stencil reveals by its picture's alpha: where that is no more than 0.01 the content
    // stays hidden, so the box around the shape shows nothing.
    EXPECT_EQ(ripple->getClippingNode()->getAlphaThreshold(), 0.01f);
    int calls = 0;
    ripple->start(Color3B(0, 0, 255), Vec2(568, 320), 2.4f, [&](RippleEffect* effect) {
        EXPECT_EQ(effect, ripple);
        ++calls;
    });
    // A start while the ripple runs must be ignored. If it took effect, the ring would turn green,
    // the end would come after 0.1 s and calls would gain 100.
    ripple->start(Color3B(0, 255, 0), Vec2(0, 0), 0.1f, [&](RippleEffect*) { calls += 100; });

    Image* start = render("start");
    EXPECT_FALSE(isRed(pixel(start, 568, 320)));

    // Halfway the eased stencil is 9 times its 128-unit frame: the centre shows, the corners not.
    runFor(1.2f);
    Image* half = render("half");
    EXPECT_NEAR(ripple->getClippingNode()->getStencil()->getScale(), 9.0f, 0.1f);
    // 9 x 128 = 1152 across, so the stencil reaches 576 from the centre. The point 450 to the
    // right is inside it; the corner at (3, 3), about 648 away, is not.
    EXPECT_TRUE(isRed(pixel(half, 568, 320)));
    EXPECT_TRUE(isRed(pixel(half, 568 + 450, 320)));
    EXPECT_FALSE(isRed(pixel(half, 3, 3)));
    EXPECT_GT(ripple->getRippleSprite()->getOpacity(), 0);
    EXPECT_EQ(ripple->getRippleSprite()->getColor(), Color3B(0, 0, 255));

    // The ring has faded well before the end; the end step runs at 2.4 s.
    runFor(0.8f);
    EXPECT_EQ(ripple->getRippleSprite()->getOpacity(), 0);
    EXPECT_EQ(calls, 0);
    // This makes 2.45 s in all, just past the 2.4 s the ripple was given.
    runFor(0.45f);
    EXPECT_EQ(calls, 1);
    // At the end the layer moves from the clipping node to the ripple itself, so it is drawn
    // whole, corners included, while both helper parts are hidden.
    EXPECT_EQ(revealed->getParent(), ripple);
    EXPECT_FALSE(ripple->getClippingNode()->isVisible());
    EXPECT_FALSE(ripple->getRippleSprite()->isVisible());
    EXPECT_EQ(ripple->getParent(), scene);
    Image* end = render("end");
    EXPECT_TRUE(isRed(pixel(end, 3, 3)));
    EXPECT_TRUE(isRed(pixel(end, WIDTH - 3, HEIGHT - 3)));
    // Another second shows that the callback does not come again.
    runFor(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(EffectsTest, ShowRevealsAtOnceAndLaterStartsDoNothing)
{
    RippleEffect* ripple = addRipple();
    // Set to a value other than the default, to show that moving the layer out of the clipping
    // node keeps its drawing order.
    revealed->setLocalZOrder(3);
    ripple->show();
    EXPECT_EQ(revealed->getParent(), ripple);
    EXPECT_EQ(revealed->getLocalZOrder(), 3);
    EXPECT_FALSE(ripple->getClippingNode()->isVisible());
    int calls = 0;
    // After show() there is nothing left to reveal, so this start neither calls back nor grows the
    // ring.
    ripple->start(Color3B(0, 0, 255), Vec2(568, 320), 0.5f, [&](RippleEffect*) { ++calls; });
    runFor(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ripple->getRippleSprite()->getScale(), 0.0f);
    Image* shown = render("shown");
    EXPECT_TRUE(isRed(pixel(shown, 3, 3)));

    // Nothing to reveal: the ripple still ends and hides its parts.
    auto* empty = RippleEffect::create();
    scene->addChild(empty);
    empty->start(Color3B(0, 0, 255), Vec2(10, 10), 0.3f, [&](RippleEffect*) { ++calls; });
    runFor(0.4f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(empty->getRippleSprite()->isVisible());
    // The parts are hidden, not removed.
    EXPECT_EQ(empty->getChildrenCount(), 2u);
}

TEST_F(EffectsTest, RaysBurstFromOutsideTheTargetAndTheEffectLeavesAt700Ms)
{
    auto* target = Node::create();
    target->setContentSize(Size(100, 60));
    auto* effect = AppearEffect::create(target, Color3B(10, 200, 30));
    effect->setPosition(Vec2(568, 320));
    scene->addChild(effect);
    // The effect leaves its parent when it ends, which would drop the last reference; holding one
    // keeps the checks after the end valid until release().
    effect->retain();
    int calls = 0;
    effect->start([&](AppearEffect*) { ++calls; });

    const Vector<Node*>& rays = effect->getChildren();
    ASSERT_EQ(rays.size(), 8u);
    const float diagonal = std::cos(zf::core::RADIAN(45));
    struct Start {
        float x;
        float y;
    };
    // The rays start on an ellipse 10 outside the target: 100 / 2 + 10 = 60 across and 60 / 2 + 10
    // = 40 up. On the diagonals both are scaled by cos 45, giving about (42.4, 28.3).
    const Start starts[8] = {{60, 0},  {60 * diagonal, 40 * diagonal},   {0, 40},  {-60 * diagonal, 40 * diagonal},
                             {-60, 0}, {-60 * diagonal, -40 * diagonal}, {0, -40}, {60 * diagonal, -40 * diagonal}};
    for (int i = 0; i < 8; ++i) {
        Node* ray = rays.at(i);
        EXPECT_NEAR(ray->getPosition().x, starts[i].x, 1e-3f) << i;
        EXPECT_NEAR(ray->getPosition().y, starts[i].y, 1e-3f) << i;
        // Ray i stands 45 x i degrees counterclockwise while positive rotation turns clockwise, so
        // the minus sign points it outward.
        EXPECT_FLOAT_EQ(ray->getRotation(), -45.0f * static_cast<float>(i));
        EXPECT_EQ(ray->getScaleX(), 0.0f);
        EXPECT_EQ(ray->getScaleY(), 1.0f);
        // Anchored at its inner end with no width at first, a ray grows away from the target only.
        EXPECT_EQ(ray->getAnchorPoint(), Vec2::ANCHOR_MIDDLE_LEFT);
        EXPECT_EQ(ray->getColor(), Color3B(10, 200, 30));
    }

    runFor(0.25f);
    EXPECT_FLOAT_EQ(rays.at(0)->getScaleX(), 1.0f);
    // Grown out: the ray at 0 degrees stands right of the target in its colour, none inside.
    Image* grown = render("rays");
    // 75 is 15 beyond the ray's start at 60; the point at 40 below lies within the target's half
    // width of 50, where the backdrop must still show.
    const Color4B ray = pixel(grown, 568 + 75, 320);
    EXPECT_GT(ray.g, 150);
    EXPECT_LT(ray.r, 40);
    EXPECT_EQ(pixel(grown, 568 + 40, 320), Color4B(0, 0, 0, 255));
    runFor(0.4f);
    Node* up = rays.at(2);
    EXPECT_EQ(up->getOpacity(), 0);
    // By 0.65 s the ray has moved out by its own length and faded, yet the effect stays in the
    // scene until 0.7 s.
    EXPECT_NEAR(up->getPosition().y, 40 + up->getContentSize().width, 1e-3f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(effect->getParent(), scene);
    runFor(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(effect->getParent(), nullptr);
    effect->release();
}

class StarEffectTest : public EffectsTest {
protected:
    // The draws one particle takes, in the order the effect makes them.
    struct Draws {
        int direction, r1, r2, startX, startY, turns, sign, scaleStep;
    };
    // Takes the engine by reference so that it moves on from star to star. One draw too many, too
    // few or out of order would shift every later value, so each has its own statement.
    static Draws replay(RandEngine& engine, int low, int high, int halfWidth, int halfHeight)
    {
        Draws d {};
        d.direction = engine.rand(0, 360);
        d.r1 = engine.rand(low, high);
        d.r2 = engine.rand(low, high);
        d.startX = engine.rand(0, halfWidth);
        d.startY = engine.rand(0, halfHeight);
        d.turns = engine.rand(4, 8);
        // A draw of 0 gives 1 and a draw of 1 gives -1.
        d.sign = 1 - 2 * engine.rand(0, 1);
        d.scaleStep = engine.rand(0, 5);
        return d;
    }
};

TEST_F(StarEffectTest, SeededBurstPlacesEveryStarFromItsDraws)
{
    RandEngine::SharedEngine.seed(20240601);
    // Copied after seeding and before the effect exists, so both engines give the same numbers
    // from the first draw on.
    RandEngine replayEngine = RandEngine::SharedEngine;
    auto* effect = StarEffect::create(1.6f, 30, Size(200, 120));
    ASSERT_NE(effect, nullptr);
    effect->retain();
    EXPECT_EQ(effect->getChildrenCount(), 0u);
    scene->addChild(effect);
    int calls = 0;
    effect->start([&](DisperseEffect*) { ++calls; });
    ASSERT_EQ(effect->getChildrenCount(), 30u);

    std::vector<Vec2> targets;
    std::vector<float> rotations;
    bool sawBothSigns[2] = {false, false};
    for (Sprite* star : effect->getParticles()) {
        const Draws d = replay(replayEngine, 48, 176, 100, 60);
        const float a = zf::core::RADIAN(static_cast<float>(d.direction));
        const Vec2 travel(std::cos(a) * static_cast<float>(d.r1), std::sin(a) * static_cast<float>(d.r2));
        // A star starts on the side it flies towards, so it moves away from the centre. With
        // direction 120, r1 100 and startX 40, travel.x is -50, the start is at -40 and the target
        // at -90.
        const Vec2 start(static_cast<float>(d.startX) * (travel.x < 0 ? -1.0f : 1.0f),
                         static_cast<float>(d.startY) * (travel.y < 0 ? -1.0f : 1.0f));
        EXPECT_EQ(star->getPosition(), start);
        EXPECT_FLOAT_EQ(star->getScale(), 1.0f - static_cast<float>(d.scaleStep) * 0.1f);
        EXPECT_EQ(star->getColor(), Color3B(255, 222, 0));
        targets.push_back(start + travel);
        rotations.push_back(static_cast<float>(d.turns * d.sign) * 120.0f);
        sawBothSigns[d.sign > 0] = true;
    }
    // Makes sure this seed covers stars turning both ways; otherwise the rotation check could miss
    // a wrong sign.
    EXPECT_TRUE(sawBothSigns[0] && sawBothSigns[1]);

    // At 1 s the moves are all but done (they end at 0.65 x 1.6 = 1.04 s), the fades nearly,
    // and each star has turned 1 / 1.6 of its 480 to 960 degrees.
    runFor(1.0f);
    // Actions take their first step, with no time, in the frame after they start.
    const float spun = 59 * FRAME_DT;
    EXPECT_EQ(calls, 0);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Sprite* star = effect->getParticles().at(i);
        EXPECT_NEAR(star->getPosition().distance(targets[i]), 0.0f, 0.1f) << i;
        EXPECT_LT(star->getOpacity(), 64) << i;
        EXPECT_NEAR(star->getRotation(), rotations[i] * spun / 1.6f, 0.5f) << i;
    }
    // 1.06 s in all, past the end of the moves at 1.04 s, when the effect calls back and leaves.
    runFor(0.06f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(effect->getParent(), nullptr);
    effect->release();
}

TEST_F(StarEffectTest, ZeroAreaActsAsTwoByTwoAndNoCallbackStillRemoves)
{
    RandEngine::SharedEngine.seed(7);
    auto* effect = StarEffect::create(1.0f, 40, Size(0, 0));
    EXPECT_EQ(effect->getArea(), Size(2, 2));
    scene->addChild(effect);
    effect->start(nullptr);
    for (Sprite* star : effect->getParticles()) {
        // Half of the 2 by 2 area is 1, so each start draw is 0 or 1 and the side it flies to sets
        // the sign.
        EXPECT_TRUE(std::fabs(star->getPosition().x) == 0.0f || std::fabs(star->getPosition().x) == 1.0f);
        EXPECT_TRUE(std::fabs(star->getPosition().y) == 0.0f || std::fabs(star->getPosition().y) == 1.0f);
    }
    // The end is due at 0.65 x 1.0 s: still there at 0.6, gone by 0.67. The effect is not retained
    // here, so the last check asks the scene and not the effect.
    runFor(0.6f);
    EXPECT_EQ(effect->getParent(), scene);
    runFor(0.07f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}
