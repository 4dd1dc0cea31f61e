/*
 * Checks easing at two levels: the curve function alone at sampled times, and actions whose
 * progress is bent by a curve. The curve table calls easeValue directly, while the action tests
 * wrap an inner action in EaseAction and look at what reaches that action or its node. One test
 * runs through the manager with tick(); the others call startWithTarget() and then update() with a
 * progress value, so no frame timing is involved there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/EaseCurve.h"
#include "platform/scene/actions/MoveBy.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"
#include "tests/platform/scene/actions/ActionTestSupport.h"

namespace platform::test {
namespace {

using EaseActionTest = ActionFixture;

TEST(EaseCurveTest, CurvesAtSamplePoints)
{
    struct Case {
        EaseCurve curve;
        const char* name;
        float t;
        float expected;
    };
    // The expected values follow from the curve formulas. Quadratic out is 1 - (1 - t)^2, so 0.25
    // gives 1 - 0.5625 = 0.4375; cubic in-out at 0.75 gives 1 - 4 * 0.25^3 = 0.9375.
    const Case cases[] = {
        {EaseCurve::QuadraticIn, "quadratic in", 0.5f, 0.25f},
        {EaseCurve::QuadraticOut, "quadratic out", 0.5f, 0.75f},
        {EaseCurve::QuadraticOut, "quadratic out", 0.25f, 0.4375f},
        {EaseCurve::CubicIn, "cubic in", 0.5f, 0.125f},
        {EaseCurve::CubicOut, "cubic out", 0.5f, 0.875f},
        {EaseCurve::CubicInOut, "cubic in-out", 0.25f, 0.0625f},
        {EaseCurve::CubicInOut, "cubic in-out", 0.5f, 0.5f},
        {EaseCurve::CubicInOut, "cubic in-out", 0.75f, 0.9375f},
        {EaseCurve::QuarticOut, "quartic out", 0.5f, 0.9375f},
        {EaseCurve::ExponentialOut, "exponential out", 0.5f, 0.96875f},
        {EaseCurve::SineOut, "sine out", 0.5f, 0.70710678f},
        {EaseCurve::ElasticOut, "elastic out", 0.5f, 1.015625f},
        {EaseCurve::BackOut, "back out overshoots", 0.5f, 1.0876975f},
        {EaseCurve::BounceInOut, "bounce in-out", 0.25f, 0.1171875f},
        {EaseCurve::BounceInOut, "bounce in-out", 0.5f, 0.5f},
        {EaseCurve::BounceInOut, "bounce in-out", 0.8f, 0.88625f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(easeValue(c.curve, c.t), c.expected, 1e-5f) << c.name << " at " << c.t;
    }
    for (EaseCurve curve : {EaseCurve::QuadraticIn, EaseCurve::QuadraticOut, EaseCurve::CubicIn, EaseCurve::CubicOut,
                            EaseCurve::CubicInOut, EaseCurve::QuarticOut, EaseCurve::ExponentialOut, EaseCurve::SineOut,
                            EaseCurve::ElasticOut, EaseCurve::BackOut, EaseCurve::BounceInOut}) {
        // The ends are compared exactly, because an eased action must finish on its target value.
        // A bare 1 - 2^(-10t) for exponential out would reach only about 0.99902 at t = 1.
        EXPECT_EQ(easeValue(curve, 0.0f), 0.0f);
        EXPECT_EQ(easeValue(curve, 1.0f), 1.0f);
    }
}

TEST_F(EaseActionTest, EasedProgressDrivesTheActionAndEndsExactly)
{
    Node* node = makeNode();
    std::vector<float> progress;
    start(EaseAction::create(ProgressLog::create(0.5f, &progress), EaseCurve::QuadraticOut), node);
    // The first step counts as elapsed 0, so 16 ticks cover 15 frames of 1/60 s. That is half of
    // the 0.5 s duration, where quadratic out gives 0.75.
    tick(16); // 0.25 s
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_NEAR(progress.back(), 0.75f, 1e-5f);
    tick(15);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
}

TEST_F(EaseActionTest, BackOutOverASpawnOvershootsOnlyItsLongestAction)
{
    Node* node = makeNode();
    auto* ease = EaseAction::create(Spawn::create(MoveBy::create(1.0f, {100, 0}), ScaleTo::create(0.5f, 2.0f)),
                                    EaseCurve::BackOut);
    ease->startWithTarget(node);
    // Back out gives 1.0876975 here, which carries the 100-unit move to 108.76975. The 0.5 s scale
    // is already over at this point of the 1 s spawn and must stay at exactly 2.
    ease->update(0.5f);
    EXPECT_NEAR(node->getPositionX(), 108.76975f, 1e-3f);
    EXPECT_EQ(node->getScaleX(), 2.0f);
    ease->update(1.0f);
    EXPECT_EQ(node->getPositionX(), 100.0f);
    EXPECT_EQ(node->getScaleX(), 2.0f);
}

TEST_F(EaseActionTest, EasingASequenceMapsItsWholeTimeline)
{
    Node* node = makeNode();
    auto* ease = EaseAction::create(Sequence::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {0, 10})),
                                    EaseCurve::QuadraticIn);
    ease->startWithTarget(node);
    ease->update(0.5f); // eased 0.25: half of the first move
    EXPECT_NEAR(node->getPositionX(), 5.0f, 1e-4f);
    ease->update(0.9f); // eased 0.81: the second move at 0.62
    // The updates jump from 0.25 to 0.81 without landing on the boundary at 0.5, so the sequence
    // has to complete the first move before it runs the second.
    EXPECT_EQ(node->getPositionX(), 10.0f);
    EXPECT_NEAR(node->getPositionY(), 6.2f, 1e-4f);
}

} // namespace
} // namespace platform::test
