/*
 * Checks that composite actions keep exact time when their parts end between frames. Most of the
 * expected positions come from the total elapsed time, so any time dropped at the border between
 * two parts shows up as an offset. Actions are built by nesting, started through the fixture's
 * manager and ticked at 1/60 s; the reverse test sets progress directly instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/JumpBy.h"
#include "platform/scene/actions/MoveBy.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/Repeat.h"
#include "platform/scene/actions/RepeatForever.h"
#include "platform/scene/actions/RotateBy.h"
#include "platform/scene/actions/ScaleBy.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"
#include "tests/platform/scene/actions/ActionTestSupport.h"

namespace platform::test {
namespace {

using CompositeActionsTest = ActionFixture;

TEST_F(CompositeActionsTest, ASequenceOfTinyMovesFinishesSeveralPerFrameAndEndsExactly)
{
    // A circle of 361 points, 0.005 s per move: about three moves end in every frame.
    std::vector<Vec2> points;
    std::vector<FiniteTimeAction*> moves;
    for (int i = 0; i <= 360; ++i) {
        float angle = static_cast<float>(i) * 3.14159265f / 180.0f;
        points.emplace_back(300.0f + 123.4f * std::cos(angle), 200.0f + 123.4f * std::sin(angle));
        // Points 0 to 360 make 361 moves. The first goes to the point where the node is already
        // placed, so 361 * 0.005 = 1.805 s includes one move that goes nowhere.
        moves.push_back(MoveTo::create(0.005f, points.back()));
    }
    Node* node = makeNode();
    node->setPosition(points[0]);
    Sequence* circle = Sequence::createWithActions(moves);
    start(circle, node);

    tick(2); // elapsed 1/60 s: three moves done, a third of the fourth
    // After 1/60 s the moves to points 0, 1 and 2 have used 0.015 s. The remaining 0.00167 s is a
    // third of the fourth move, from point 2 to point 3.
    Vec2 expected = points[2].lerp(points[3], (FRAME_DT - 0.015f) / 0.005f);
    EXPECT_NEAR(node->getPositionX(), expected.x, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), expected.y, 1e-3f);

    int frames = 2;
    // The limit of 200 keeps the test from hanging if the sequence never ends.
    while (manager->getNumberOfRunningActionsInTarget(node) > 0 && frames < 200) {
        tick();
        ++frames;
    }
    // 1.805 * 60 = 108.3, so 109 steps with time are needed, plus the first step without any.
    EXPECT_EQ(frames, 110); // 1.805 s: no time lost between the moves
    EXPECT_EQ(node->getPosition(), points.back());
}

TEST_F(CompositeActionsTest, InstantActionsInASequenceFireOnceInOrderWhenTheirMomentPasses)
{
    Node* node = makeNode();
    std::vector<std::string> calls;
    // The name is captured by value, because the parameter is gone by the time the action runs;
    // the log is shared by reference.
    auto call = [&](const char* name) { return CallFunc::create([&calls, name] { calls.push_back(name); }); };
    start(Sequence::create(call("a"), MoveBy::create(0.01f, {4, 0}), call("b"), call("c"), DelayTime::create(0.02f),
                           call("d"), nullptr),
          node);
    tick();
    EXPECT_EQ(calls, std::vector<std::string> {"a"});
    // At 1/60 s the 0.01 s move is over, so both calls behind it fire in this step. The delay then
    // ends at 0.03 s, which the third tick passes.
    tick();
    EXPECT_EQ(calls, (std::vector<std::string> {"a", "b", "c"}));
    EXPECT_EQ(node->getPositionX(), 4.0f);
    tick(2);
    EXPECT_EQ(calls, (std::vector<std::string> {"a", "b", "c", "d"}));
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
}

TEST_F(CompositeActionsTest, NestedCompositesCarryLeftoverTime)
{
    struct Case {
        const char* name;
        std::function<Action*()> make;
        int ticks;
        float expectedX;
    };
    // Each move is 1 unit per 0.01 s; after the first step every tick adds 1/60 s.
    const Case cases[] = {
        {"sequence in a sequence",
         [] {
             // Two ticks give 0.0167 s: one whole move and two thirds of the next, x = 1.667. The
             // leftover has to pass through the inner sequence to its second move.
             return Sequence::create(Sequence::create(MoveBy::create(0.01f, {1, 0}), MoveBy::create(0.01f, {1, 0})),
                                     MoveBy::create(0.01f, {1, 0}));
         },
         2, 1.0f + (FRAME_DT - 0.01f) / 0.01f},
        {"repeat",
         [] {
             // Three ticks give 2/60 s, which is 3.33 passes. Each new pass must start from where
             // the last one ended, with the time left over from it.
             return Repeat::create(MoveBy::create(0.01f, {1, 0}), 5);
         },
         3, 2.0f * FRAME_DT / 0.01f},
        {"repeat ends on its last pass",
         [] {
             // Ten ticks give 0.15 s, three times what five passes need, so x must stop at 5 and
             // not run on.
             return Repeat::create(MoveBy::create(0.01f, {1, 0}), 5);
         },
         10, 5.0f},
        {"repeat forever",
         [] {
             // Thirty-one ticks give 0.5 s, or 50 passes of 0.01 s. Several passes fall in one
             // step, and a loss in any of them would add up.
             return RepeatForever::create(MoveBy::create(0.01f, {1, 0}));
         },
         31, 50.0f},
        {"repeat forever of a sequence",
         [] {
             return RepeatForever::create(
                 Sequence::create(MoveBy::create(0.01f, {1, 0}), MoveBy::create(0.01f, {1, 0})));
         },
         31, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = makeNode();
        start(c.make(), node);
        tick(c.ticks);
        EXPECT_NEAR(node->getPositionX(), c.expectedX, 1e-3f);
    }
}

TEST_F(CompositeActionsTest, RepeatOfAnInstantFiresEveryPassInOneStep)
{
    Node* node = makeNode();
    int calls = 0;
    start(Repeat::create(CallFunc::create([&] { ++calls; }), 3), node);
    // The passes have no length, so all three are due in the first step, and the repeat is
    // finished with it.
    tick();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
}

TEST_F(CompositeActionsTest, SpawnLastsAsLongAsItsLongestAction)
{
    Node* node = makeNode();
    Spawn* spawn = Spawn::create(MoveBy::create(1.0f, {100, 0}), RotateBy::create(0.5f, 90.0f), nullptr);
    EXPECT_EQ(spawn->getDuration(), 1.0f);
    start(spawn, node);
    tick(31); // 0.5 s
    EXPECT_EQ(node->getRotation(), 90.0f);
    EXPECT_NEAR(node->getPositionX(), 50.0f, 1e-3f);
    // Together with the 31 ticks before, this makes 61, the first step and a full second.
    tick(30);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
}

TEST_F(CompositeActionsTest, ConcurrentActionsOnOneProperty)
{
    // The spin sets scale x every pass while the drop's scale-to also writes it: the
    // action started later writes last.
    Node* node = makeNode();
    node->setScale(0.1f);
    start(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.1f, -0.1f, 1.0f), ScaleTo::create(0.1f, 0.1f, 1.0f))),
        node);
    start(ScaleTo::create(0.5f, 1.0f), node);
    // Thirty-one ticks bring the later action exactly to its end at 0.5 s. In that step the flip
    // has already written an x between -0.1 and 0.1, which the final 1 must replace.
    tick(31);
    EXPECT_EQ(node->getScaleX(), 1.0f);
    EXPECT_EQ(node->getScaleY(), 1.0f);
}

TEST_F(CompositeActionsTest, ReversePlaysTheTimelineBackwards)
{
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*()> make;
    };
    const Case cases[] = {
        {"MoveBy",
         [] {
             return MoveBy::create(1.0f, {30, -40});
         }},
        {"ScaleBy", [] { return ScaleBy::create(1.0f, 2.0f, 4.0f); }},
        {"eased RotateBy", [] { return EaseAction::create(RotateBy::create(1.0f, 90.0f), EaseCurve::QuadraticIn); }},
        {"sequence",
         [] {
             return Sequence::create(MoveBy::create(0.3f, {10, 0}), JumpBy::create(0.7f, {0, 20}, 5.0f, 1));
         }},
        {"spawn of unequal lengths",
         [] {
             // The rotation fills only the first 0.4 s, so in reverse it must wait 0.6 s before it
             // turns. At t = 0.5 the node still has all 30 degrees, and at t = 0.9 it is down to
             // 7.5.
             return Spawn::create(MoveBy::create(1.0f, {10, 0}), RotateBy::create(0.4f, 30.0f));
         }},
        {"repeat",
         [] {
             return Repeat::create(MoveBy::create(0.25f, {8, 8}), 4);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FiniteTimeAction* forward = c.make();
        Node* played = makeNode();
        forward->startWithTarget(played);
        // One jump to the end, which a composite has to turn into the full effect of all its
        // parts.
        forward->update(1.0f);
        FiniteTimeAction* backward = forward->reverse();
        ASSERT_NE(backward, nullptr);
        EXPECT_EQ(backward->getDuration(), forward->getDuration());
        Node* rewound = makeNode();
        // The reversed action begins where the forward one ended, so the second node takes over
        // that end state first.
        rewound->setPosition(played->getPosition());
        rewound->setScaleX(played->getScaleX());
        rewound->setScaleY(played->getScaleY());
        rewound->setRotation(played->getRotation());
        backward->startWithTarget(rewound);

        // Each point of the reverse is the forward point at the mirrored time.
        for (float t : {0.2f, 0.5f, 0.9f, 1.0f}) {
            backward->update(t);
            // A new action and node for each point, so that the reference depends on the mirrored
            // time alone and not on earlier updates.
            FiniteTimeAction* reference = c.make();
            Node* probe = makeNode();
            reference->startWithTarget(probe);
            reference->update(1.0f - t);
            EXPECT_NEAR(rewound->getPositionX(), probe->getPositionX(), 1e-3f) << "t " << t;
            EXPECT_NEAR(rewound->getPositionY(), probe->getPositionY(), 1e-3f) << "t " << t;
            EXPECT_NEAR(rewound->getScaleX(), probe->getScaleX(), 1e-4f) << "t " << t;
            EXPECT_NEAR(rewound->getRotation(), probe->getRotation(), 1e-3f) << "t " << t;
        }
    }
}

TEST_F(CompositeActionsTest, ClonesRunIndependentlyOfTheOriginal)
{
    Action* original = Sequence::create(MoveBy::create(0.5f, {10, 0}), Repeat::create(RotateBy::create(0.1f, 5.0f), 2));
    Node* first = makeNode();
    Node* second = makeNode();
    start(original, first);
    tick(10);
    // The original is 9/60 s into its run when it is cloned. The clone must start from the
    // beginning and not take over that progress; 70 ticks are enough for its 0.7 s.
    start(original->clone(), second);
    tick(70);
    EXPECT_EQ(first->getPosition(), second->getPosition());
    EXPECT_EQ(first->getRotation(), 10.0f);
    EXPECT_EQ(second->getRotation(), 10.0f);
    // Absolute actions have no reverse, and nor has a composite holding one.
    EXPECT_EQ(Sequence::create(MoveBy::create(1.0f, {1, 0}), MoveTo::create(1.0f, {0, 0}))->reverse(), nullptr);
}

} // namespace
} // namespace platform::test
