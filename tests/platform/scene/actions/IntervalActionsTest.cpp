/*
 * Checks what interval and instant actions do to a node's properties. The table-driven tests put a
 * node into a start state, run one action on it and compare a snapshot of the node with the
 * expected state, halfway with a small tolerance and at the end exactly. Interval actions are
 * driven by startWithTarget() and update() with a progress value, instant ones by the manager and
 * tick(). Further tests cover jump height, zero durations, rejected arguments and stepping an
 * action by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "platform/scene/actions/BezierTo.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/FadeTo.h"
#include "platform/scene/actions/FlipX.h"
#include "platform/scene/actions/FlipY.h"
#include "platform/scene/actions/Flippable.h"
#include "platform/scene/actions/Hide.h"
#include "platform/scene/actions/JumpBy.h"
#include "platform/scene/actions/JumpTo.h"
#include "platform/scene/actions/MoveBy.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/Place.h"
#include "platform/scene/actions/Repeat.h"
#include "platform/scene/actions/RotateBy.h"
#include "platform/scene/actions/RotateTo.h"
#include "platform/scene/actions/ScaleBy.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Show.h"
#include "platform/scene/actions/TintTo.h"
#include "tests/platform/scene/actions/ActionTestSupport.h"

namespace platform::test {
namespace {

// The node properties actions change.
struct NodeState {
    Vec2 position;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
    std::uint8_t opacity = 255;
    Color3B color = Color3B::WHITE;
    bool visible = true;

    // The values are listed in the order the members are declared. A new property has to be added
    // here, in applyTo() and in expectState(); left out of any of them, it would go unchecked or
    // keep its default.
    static NodeState of(const Node* node)
    {
        return {node->getPosition(), node->getScaleX(), node->getScaleY(), node->getRotation(),
                node->getOpacity(),  node->getColor(),  node->isVisible()};
    }
    void applyTo(Node* node) const
    {
        node->setPosition(position);
        node->setScaleX(scaleX);
        node->setScaleY(scaleY);
        node->setRotation(rotation);
        node->setOpacity(opacity);
        node->setColor(color);
        node->setVisible(visible);
    }
};

// The tolerance applies to the float properties only; with 0 they must match exactly. Opacity,
// colour and visibility are compared exactly in either case, so the rounding of halfway values is
// checked too.
void expectState(const NodeState& actual, const NodeState& expected, float tolerance)
{
    EXPECT_NEAR(actual.position.x, expected.position.x, tolerance);
    EXPECT_NEAR(actual.position.y, expected.position.y, tolerance);
    EXPECT_NEAR(actual.scaleX, expected.scaleX, tolerance);
    EXPECT_NEAR(actual.scaleY, expected.scaleY, tolerance);
    EXPECT_NEAR(actual.rotation, expected.rotation, tolerance);
    EXPECT_EQ(actual.opacity, expected.opacity);
    EXPECT_EQ(actual.color, expected.color);
    EXPECT_EQ(actual.visible, expected.visible);
}

// Builds a state by applying the change to a copy of the defaults, so a table row names only the
// properties that differ from a fresh node. The other properties are still compared, which catches
// an action that touches something it should not.
NodeState with(std::function<void(NodeState&)> change, NodeState state = {})
{
    change(state);
    return state;
}

using IntervalActionsTest = ActionFixture;

TEST_F(IntervalActionsTest, IntervalActionsChangeTheirPropertyFromTheStartValue)
{
    struct Case {
        const char* name;
        std::function<ActionInterval*()> make;
        NodeState start;
        NodeState half;
        NodeState end; // compared exactly
    };
    // Fades drop the fraction: from 255 to 180 the halfway value is 217.5, stored as 217. RotateTo
    // takes the shorter way and does not wrap the result: 350 to 10 is a turn of +20, so it passes
    // 360 and ends at 370, while 0 to 270 is a turn of -90 through -45. RotateBy keeps the full
    // angle: 30 plus half of 450 is 255, and the end is 480.
    const Case cases[] = {
        {"MoveBy",
         [] {
             return MoveBy::create(1.0f, {10, -20});
         },
         with([](NodeState& s) {
             s.position = {5, 5};
         }),
         with([](NodeState& s) {
             s.position = {10, -5};
         }),
         with([](NodeState& s) {
             s.position = {15, -15};
         })},
        {"MoveTo",
         [] {
             // These decimals have no exact binary form, so start plus difference can round to a
             // neighbouring float. The exact comparison at the end demands the given target
             // itself.
             return MoveTo::create(1.0f, {0.3f, 0.7f});
         },
         with([](NodeState& s) {
             s.position = {0.1f, -0.1f};
         }),
         with([](NodeState& s) {
             s.position = {0.2f, 0.3f};
         }),
         with([](NodeState& s) {
             s.position = {0.3f, 0.7f};
         })},
        {"ScaleTo to a negative x", [] { return ScaleTo::create(1.0f, -0.1f, 1.0f); },
         with([](NodeState& s) { s.scaleX = 0.1f; }), with([](NodeState& s) { s.scaleX = 0.0f; }),
         with([](NodeState& s) { s.scaleX = -0.1f; })},
        {"ScaleBy", [] { return ScaleBy::create(1.0f, 2.0f, 3.0f); }, with([](NodeState& s) { s.scaleX = 2.0f; }),
         with([](NodeState& s) { s.scaleX = 3.0f, s.scaleY = 2.0f; }),
         with([](NodeState& s) { s.scaleX = 4.0f, s.scaleY = 3.0f; })},
        {"RotateBy more than a turn", [] { return RotateBy::create(1.0f, 450.0f); },
         with([](NodeState& s) { s.rotation = 30.0f; }), with([](NodeState& s) { s.rotation = 255.0f; }),
         with([](NodeState& s) { s.rotation = 480.0f; })},
        {"RotateTo a negative angle", [] { return RotateTo::create(1.0f, -30.0f); }, NodeState {},
         with([](NodeState& s) { s.rotation = -15.0f; }), with([](NodeState& s) { s.rotation = -30.0f; })},
        {"RotateTo across 360 goes the short way", [] { return RotateTo::create(1.0f, 10.0f); },
         with([](NodeState& s) { s.rotation = 350.0f; }), with([](NodeState& s) { s.rotation = 360.0f; }),
         with([](NodeState& s) { s.rotation = 370.0f; })},
        {"RotateTo 270 turns back 90", [] { return RotateTo::create(1.0f, 270.0f); }, NodeState {},
         with([](NodeState& s) { s.rotation = -45.0f; }), with([](NodeState& s) { s.rotation = -90.0f; })},
        {"FadeTo truncates", [] { return FadeTo::create(1.0f, 180); }, NodeState {},
         with([](NodeState& s) { s.opacity = 217; }), with([](NodeState& s) { s.opacity = 180; })},
        {"FadeIn", [] { return FadeIn::create(1.0f); }, with([](NodeState& s) { s.opacity = 0; }),
         with([](NodeState& s) { s.opacity = 127; }), NodeState {}},
        {"FadeOut", [] { return FadeOut::create(1.0f); }, NodeState {}, with([](NodeState& s) { s.opacity = 127; }),
         with([](NodeState& s) { s.opacity = 0; })},
        {"TintTo", [] { return TintTo::create(1.0f, 0, 100, 255); }, NodeState {}, with([](NodeState& s) {
             // Each channel runs on its own and drops its fraction: red 255 to 0 gives 127.5 and
             // so 127, green 255 to 100 gives 177.5 and so 177, and blue already has its target
             // value.
             s.color = {127, 177, 255};
         }),
         with([](NodeState& s) {
             s.color = {0, 100, 255};
         })},
        {"JumpBy lands between hops",
         [] {
             // Two hops share the duration, so progress 0.5 is the landing between them: half the
             // distance, with no height added.
             return JumpBy::create(1.0f, {100, 0}, 50.0f, 2);
         },
         NodeState {}, with([](NodeState& s) {
             s.position = {50, 0};
         }),
         with([](NodeState& s) {
             s.position = {100, 0};
         })},
        {"JumpTo is at the top of its single hop half way",
         [] {
             // The hop is added on top of the straight path: halfway the path is at (5, 10), and
             // the full height of 30 lifts y to 40.
             return JumpTo::create(1.0f, {10, 20}, 30.0f, 1);
         },
         NodeState {}, with([](NodeState& s) {
             s.position = {5, 40};
         }),
         with([](NodeState& s) {
             s.position = {10, 20};
         })},
        {"BezierTo uses absolute points",
         [] {
             // At 0.5 a cubic curve weights its four points 1/8, 3/8, 3/8 and 1/8. From (0, 0)
             // that gives x = 37.5 + 12.5 = 50 and y = 37.5 + 37.5 = 75.
             return BezierTo::create(1.0f, {{0, 100}, {100, 100}, {100, 0}});
         },
         with([](NodeState& s) {
             s.position = {0, 0};
         }),
         with([](NodeState& s) {
             s.position = {50, 75};
         }),
         with([](NodeState& s) {
             s.position = {100, 0};
         })},
        {"DelayTime changes nothing", [] { return DelayTime::create(1.0f); }, NodeState {}, NodeState {}, NodeState {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = makeNode();
        // The start state must be on the node before startWithTarget(), because the action works
        // from the values it finds there.
        c.start.applyTo(node);
        ActionInterval* action = c.make();
        ASSERT_NE(action, nullptr);
        action->startWithTarget(node);
        // update() takes the progress from 0 to 1, not seconds; the two look alike here because
        // the durations are 1 s.
        action->update(0.5f);
        expectState(NodeState::of(node), c.half, 1e-4f);
        action->update(1.0f);
        expectState(NodeState::of(node), c.end, 0.0f);
    }
}

TEST_F(IntervalActionsTest, JumpHopsRiseToTheirHeight)
{
    Node* node = makeNode();
    JumpBy* jump = JumpBy::create(1.0f, {100, 0}, 50.0f, 2);
    jump->startWithTarget(node);
    // With two hops the peaks lie at a quarter and three quarters of the duration, while x
    // advances evenly: 75 of 100 at the second peak.
    jump->update(0.25f);
    EXPECT_NEAR(node->getPositionY(), 50.0f, 1e-4f);
    jump->update(0.75f);
    EXPECT_NEAR(node->getPositionX(), 75.0f, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 50.0f, 1e-4f);
}

// A first step normally counts as elapsed 0, and with no duration the progress cannot be found by
// dividing. Such actions must still apply their end value and leave the manager within one tick,
// also when wrapped in an ease.
TEST_F(IntervalActionsTest, ZeroDurationActionsEndInTheirFirstStep)
{
    Node* node = makeNode();
    start(ScaleTo::create(0.0f, 2.0f), node);
    start(FadeTo::create(0.0f, 180), node);
    start(EaseAction::create(MoveTo::create(0.0f, {3, 4}), EaseCurve::QuadraticOut), node);
    tick();
    EXPECT_EQ(node->getScaleX(), 2.0f);
    EXPECT_EQ(node->getOpacity(), 180);
    EXPECT_EQ(node->getPosition(), Vec2(3, 4));
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
}

// Records the flips it is told about and leaves its scale alone, so a test can tell a flip made
// through Flippable from one made by negating the scale.
class FlippableNode : public Node, public Flippable {
public:
    static FlippableNode* create() { return autoreleaseIfInitialized(new FlippableNode(), true); }
    void setFlippedX(bool flipped) override { flippedX = flipped; }
    void setFlippedY(bool flipped) override { flippedY = flipped; }
    bool flippedX = false;
    bool flippedY = false;
};

TEST_F(IntervalActionsTest, InstantActionsActInTheirOnlyStep)
{
    struct Case {
        const char* name;
        std::function<ActionInstant*()> make;
        NodeState start;
        NodeState end;
    };
    // On a plain node a flip sets the sign of the scale and keeps its size. That is why flipping
    // an x scale of -2 again leaves -2 instead of toggling it to 2, and why FlipY false turns -0.5
    // into 0.5.
    const Case cases[] = {
        {"Show", [] { return Show::create(); }, with([](NodeState& s) { s.visible = false; }), NodeState {}},
        {"Hide", [] { return Hide::create(); }, NodeState {}, with([](NodeState& s) { s.visible = false; })},
        {"Place",
         [] {
             return Place::create({7, 8});
         },
         NodeState {}, with([](NodeState& s) {
             s.position = {7, 8};
         })},
        {"FlipX on a plain node negates its x scale", [] { return FlipX::create(true); },
         with([](NodeState& s) { s.scaleX = 2.0f; }), with([](NodeState& s) { s.scaleX = -2.0f; })},
        {"FlipX twice stays flipped", [] { return FlipX::create(true); }, with([](NodeState& s) { s.scaleX = -2.0f; }),
         with([](NodeState& s) { s.scaleX = -2.0f; })},
        {"FlipY false restores", [] { return FlipY::create(false); }, with([](NodeState& s) { s.scaleY = -0.5f; }),
         with([](NodeState& s) { s.scaleY = 0.5f; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = makeNode();
        c.start.applyTo(node);
        start(c.make(), node);
        tick();
        expectState(NodeState::of(node), c.end, 0.0f);
        EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
    }

    FlippableNode* sprite = FlippableNode::create();
    // create() hands out an autoreleased node, so the test takes a reference of its own and notes
    // the node in the fixture's held list.
    sprite->retain();
    held.push_back(sprite);
    start(FlipY::create(true), sprite);
    start(FlipX::create(true)->reverse(), sprite);
    // Set after the actions are started but before they run. Without it flippedX would already be
    // false, and the check below would pass even if the reversed FlipX did nothing.
    sprite->setFlippedX(true);
    tick();
    EXPECT_TRUE(sprite->flippedY);
    EXPECT_FALSE(sprite->flippedX);
    // A flippable target is flipped through its interface, so the scale must not change sign as it
    // does on a plain node.
    EXPECT_EQ(sprite->getScaleY(), 1.0f);
}

TEST_F(IntervalActionsTest, InvalidArgumentsCreateNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(DelayTime::create(-0.1f), nullptr);
    EXPECT_EQ(MoveBy::create(nan, {1, 1}), nullptr);
    EXPECT_EQ(JumpBy::create(1.0f, {1, 1}, 10.0f, -1), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(EaseAction::create(nullptr, EaseCurve::SineOut), nullptr);
    // Scaling by 0 is itself accepted, but it has no inverse factor, so only reverse() yields
    // nothing.
    EXPECT_EQ(ScaleBy::create(1.0f, 0.0f)->reverse(), nullptr);
}

TEST_F(IntervalActionsTest, ManualSteppingDrivesAnActionWithoutTheManager)
{
    Node* node = makeNode();
    RotateBy* rocking = RotateBy::create(1.0f, 10.0f);
    // The manager is never given this action and so holds no reference to it. The test keeps the
    // action alive itself until the release() at the end.
    rocking->retain();
    rocking->startWithTarget(node);
    tick(5); // the manager does not know the action
    EXPECT_EQ(node->getRotation(), 0.0f);
    rocking->step(0.3f); // first step: elapsed 0
    // The 0.3 s of the first step are not counted. These two steps bring the elapsed time to 0.5
    // s, which is 5 of the 10 degrees, and the later 0.5 s completes the turn.
    rocking->step(0.25f);
    rocking->step(0.25f);
    EXPECT_NEAR(node->getRotation(), 5.0f, 1e-5f);
    EXPECT_FALSE(rocking->isDone());
    rocking->step(0.5f);
    EXPECT_EQ(node->getRotation(), 10.0f);
    EXPECT_TRUE(rocking->isDone());
    rocking->release();
}

} // namespace
} // namespace platform::test
