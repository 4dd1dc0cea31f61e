/*
 * Plays tutorial gestures on a bare node, with no layer or scene, and checks where the pen ends
 * and how it looks on the way. GestureRun owns a private action manager and a pen; a test picks a
 * gesture with forStage, builds a run from it and advances it with runFor in fixed 60-per-second
 * steps. Time adds up across runFor calls on the same run, so the checks between them are made at
 * successive moments of one play. The expected points and angles are written out by hand, apart
 * from the sweep over the hinted stages, which compares the gesture with its own getEndPoint.
 */
#include "game/area/hint/TutorialGesture.h"
#include "game/area/hint/TutorialLayer.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Node.h"
#include "platform/scene/actions/ActionManager.h"
#include "platform/scene/actions/FiniteTimeAction.h"

#include <gtest/gtest.h>

namespace {

constexpr float FIXED_STEP = 1.0f / 60.0f;

// Runs a gesture's wobble and stroke on a bare node the way the hint pen runs them.
struct GestureRun {
    explicit GestureRun(const TutorialGesture& gesture)
        : manager(new platform::ActionManager()), pen(platform::Node::create())
    {
        // The run holds its own reference to the pen until the destructor gives it back, so the
        // pen outlives any drain of the autorelease pool in between.
        pen->retain();
        pen->setPosition(gesture.start);
        // A gesture may have no wobble, in which case null comes back and the stroke runs alone.
        if (platform::FiniteTimeAction* wobble = gesture.createWobbleAction()) {
            manager->addAction(wobble, pen, false);
        }
        manager->addAction(gesture.createStrokeAction(), pen, false);
    }
    ~GestureRun()
    {
        // Actions are taken off while the pen and the manager are both still alive; the pool is
        // drained last to free what this run left in it.
        manager->removeAllActionsFromTarget(pen);
        pen->release();
        manager->release();
        platform::AutoreleasePool::getInstance().drain();
    }
    void runFor(float seconds)
    {
        // The bound reaches one step past the request and the count starts at zero, so a run
        // overshoots by about two frames: 0.3 seconds is 18 frames and gives about 20 updates.
        // Zero seconds still steps.
        for (float t = 0.0f; t <= seconds + FIXED_STEP; t += FIXED_STEP) {
            manager->update(FIXED_STEP);
        }
    }
    platform::ActionManager* manager;
    platform::Node* pen;
};

TEST(TutorialGestureTest, EveryGestureEndsOnItsEndPointWithinItsInterval)
{
    for (int stage = 1; stage <= TutorialLayer::LAST_HINTED_STAGE; ++stage) {
        SCOPED_TRACE(stage);
        const TutorialGesture* gesture = TutorialGesture::forStage(stage);
        ASSERT_NE(gesture, nullptr);
        const float interval = TutorialLayer::getInterval(stage);
        EXPECT_LE(gesture->getStrokeDuration(), interval + 1e-4f);
        EXPECT_LE(gesture->getWobbleDuration(), interval + 1e-4f);

        GestureRun run(*gesture);
        run.runFor(gesture->getStrokeDuration());
        EXPECT_EQ(run.pen->getPosition(), gesture->getEndPoint());
        EXPECT_FALSE(run.pen->isVisible());
        // The rest of the interval lets a wobble longer than the stroke finish before the running
        // actions are counted.
        run.runFor(interval - gesture->getStrokeDuration());
        EXPECT_EQ(run.manager->getNumberOfRunningActionsInTarget(run.pen), 0u);
    }
    // Numbers outside the hinted range give null, so a caller must check before using the result.
    EXPECT_EQ(TutorialGesture::forStage(0), nullptr);
    EXPECT_EQ(TutorialGesture::forStage(97), nullptr);
}

TEST(TutorialGestureTest, EndPointsAndClosingAnglesOfChosenStages)
{
    struct Case {
        int stage;
        platform::Vec2 end;
        float finalRotation;
        int finalOpacity;
    };
    // Stage 10 hides right after its last curve, unfaded, at the angle of its second lift.
    const Case cases[] = {
        {1, {870, 250}, -20, 0},  {6, {770, 320}, -20, 0},  {10, {990, 450}, -20, 255}, {19, {790, 360}, -20, 0},
        {46, {795, 520}, -20, 0}, {59, {360, 550}, -20, 0}, {94, {600, 360}, -20, 0},   {96, {1100, 60}, -20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const TutorialGesture* gesture = TutorialGesture::forStage(c.stage);
        EXPECT_NEAR(gesture->getEndPoint().x, c.end.x, 1e-3f);
        EXPECT_NEAR(gesture->getEndPoint().y, c.end.y, 1e-3f);
        GestureRun run(*gesture);
        // Running the whole interval, not just the stroke, lets the closing angle and opacity
        // settle.
        run.runFor(TutorialLayer::getInterval(c.stage));
        EXPECT_NEAR(run.pen->getPosition().x, c.end.x, 1e-3f);
        EXPECT_NEAR(run.pen->getPosition().y, c.end.y, 1e-3f);
        EXPECT_NEAR(run.pen->getRotation(), c.finalRotation, 1e-3f);
        EXPECT_EQ(run.pen->getOpacity(), c.finalOpacity);
    }
}

TEST(TutorialGestureTest, StageSixTouchesTwiceUnseenBetween)
{
    GestureRun run(*TutorialGesture::forStage(6));
    // With the overshoot of runFor, the three checks fall near 0.33, 0.77 and 1.2 seconds of the
    // same play.
    run.runFor(0.3f);
    EXPECT_EQ(run.pen->getPosition(), platform::Vec2(360, 320));
    EXPECT_EQ(run.pen->getOpacity(), 255);
    run.runFor(0.4f); // lifted, sliding
    EXPECT_EQ(run.pen->getOpacity(), 0);
    run.runFor(0.4f); // upright and shown at the second point
    EXPECT_EQ(run.pen->getPosition(), platform::Vec2(770, 320));
    EXPECT_EQ(run.pen->getOpacity(), 255);
    EXPECT_EQ(run.pen->getRotation(), 0.0f);
    EXPECT_TRUE(run.pen->isVisible());
}

TEST(TutorialGestureTest, StockArcIsStageThreesCurve)
{
    const platform::BezierConfig left = TutorialLayer::createBezierConfig({340, 450}, TutorialLayer::LEFT);
    const TutorialGesture::Step& curve = TutorialGesture::forStage(3)->moves.at(0);
    EXPECT_EQ(left.controlPoint1, curve.control1);
    EXPECT_EQ(left.controlPoint2, curve.control2);
    EXPECT_EQ(left.endPosition, curve.point);
    // Starting from the origin makes the expected points the bare offsets of the right-hand arc.
    const platform::BezierConfig right = TutorialLayer::createBezierConfig({0, 0}, TutorialLayer::RIGHT);
    EXPECT_EQ(right.endPosition, platform::Vec2(190, -105));
    EXPECT_EQ(right.controlPoint1, platform::Vec2(50, -70));
}

} // namespace
