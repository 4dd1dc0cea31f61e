/*
 * Drives an action manager step by step and checks which actions step, in what order and from
 * which frame on. The first group calls the manager or the actions directly; the second runs whole
 * director frames, so that a node's place in the scene and timers also play a part. Callbacks
 * inside the actions append to local logs or change the manager in the middle of an update, and
 * the tests compare the logs with the expected order. Because a first step applies no time, n
 * ticks bring an action to (n - 1) / 60 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/MoveBy.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/RepeatForever.h"
#include "platform/scene/actions/RotateBy.h"
#include "platform/scene/actions/Sequence.h"
#include "tests/platform/scene/actions/ActionTestSupport.h"

namespace platform::test {
namespace {

using ActionManagerTest = ActionFixture;

TEST_F(ActionManagerTest, FirstStepAppliesProgressZeroAndTheLastExactlyOne)
{
    std::vector<float> progress;
    Node* node = makeNode();
    start(ProgressLog::create(1.0f, &progress), node);

    tick(); // dt is not applied to the first step
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0], 0.0f);

    // 60 steps of 1/60 s in float sum to less than 1 but to at least 1 in double, so
    // the action ends on the 61st step, not one later.
    tick(59);
    EXPECT_LT(progress.back(), 1.0f);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 1u);
    tick();
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(progress.size(), 61u);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
    // A finished action must get no further update, so the log stays at 61 entries.
    tick();
    EXPECT_EQ(progress.size(), 61u);
}

TEST_F(ActionManagerTest, TargetActionsRunInStartOrderSoTheLastStartedWins)
{
    Node* node = makeNode();
    start(MoveTo::create(1.0f, {100, 0}), node);
    start(MoveTo::create(1.0f, {0, 100}), node);
    // The first tick applies progress 0 to both moves and the second 1/60. The earlier move then
    // writes x = 1.67, and the later one overwrites the whole position with x = 0, y = 1.67.
    tick(2);
    EXPECT_EQ(node->getPosition().x, 0.0f);
    EXPECT_GT(node->getPosition().y, 0.0f);

    // The order stays the start order on every step, also after an earlier action ended.
    std::vector<std::string> order;
    Node* other = makeNode();
    // A duration of 0 ends this action in its first step, so it logs once and is gone before the
    // second tick, while a and b keep their order around the gap.
    start(ProgressLog::create(0.0f, nullptr, "short", &order), other);
    start(ProgressLog::create(1.0f, nullptr, "a", &order), other);
    start(ProgressLog::create(1.0f, nullptr, "b", &order), other);
    tick(2);
    EXPECT_EQ(order, (std::vector<std::string> {"short", "a", "b", "a", "b"}));
}

TEST_F(ActionManagerTest, ActionsStartedDuringAnUpdateTakeTheirFirstStepInTheNext)
{
    std::vector<std::string> order;
    Node* first = makeNode();
    Node* second = makeNode();
    start(ProgressLog::create(1.0f, nullptr, "earlier target", &order), first);
    // The callback runs while the second target is being stepped and adds to three places: a
    // target already passed in this update, the target being stepped, and a target the manager has
    // not seen yet. None of the three may step before the next tick.
    start(CallFunc::create([&] {
              order.push_back("call");
              start(ProgressLog::create(1.0f, nullptr, "same target", &order), second);
              start(ProgressLog::create(1.0f, nullptr, "earlier target, new", &order), first);
              start(ProgressLog::create(1.0f, nullptr, "new target", &order), makeNode());
          }),
          second);
    tick();
    EXPECT_EQ(order, (std::vector<std::string> {"earlier target", "call"}));
    order.clear();
    tick();
    // Targets step in the order they were first given an action, and within one target the actions
    // step in start order, so the new action of the first target still comes before those of the
    // second.
    EXPECT_EQ(order, (std::vector<std::string> {"earlier target", "earlier target, new", "same target", "new target"}));
}

TEST_F(ActionManagerTest, RemovingActionsWhileStepping)
{
    struct Case {
        const char* name;
        // Run from the middle action's step, given the three actions and their target.
        std::function<void(ActionManager*, Action* before, Action* after, Node*)> remove;
        // The lists differ by position: an action removed before its turn is missing from the
        // first tick already, while one that has had its turn is missing only from the second.
        std::vector<std::string> firstTick;
        std::vector<std::string> secondTick;
    };
    const Case cases[] = {
        {"a later action",
         [](ActionManager* m, Action*, Action* after, Node*) { m->removeAction(after); },
         {"before", "middle"},
         {"before", "middle"}},
        {"an earlier action",
         [](ActionManager* m, Action* before, Action*, Node*) { m->removeAction(before); },
         {"before", "middle", "after"},
         {"middle", "after"}},
        {"every action of the target",
         [](ActionManager* m, Action*, Action*, Node* target) { m->removeAllActionsFromTarget(target); },
         {"before", "middle"},
         {}},
        {"by tag",
         [](ActionManager* m, Action*, Action*, Node* target) { m->removeActionByTag(7, target); },
         {"before", "middle"},
         {"before", "middle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> order;
        Node* node = makeNode();
        Action* before = ProgressLog::create(1.0f, nullptr, "before", &order);
        Action* after = ProgressLog::create(1.0f, nullptr, "after", &order);
        // The tag that the by-tag case looks up. It belongs to the last action, so that case must
        // give the same lists as removing a later action by pointer.
        after->setTag(7);
        start(before, node);
        // The zero-length delay makes each pass take no time, and the expected lists allow one
        // pass per tick. The callback therefore runs again in the second tick and repeats the
        // removal when its action is already gone, which the manager must accept.
        start(RepeatForever::create(Sequence::create(CallFunc::create([&] {
                                                         order.push_back("middle");
                                                         c.remove(manager, before, after, node);
                                                     }),
                                                     DelayTime::create(0.0f))),
              node);
        start(after, node);
        tick();
        EXPECT_EQ(order, c.firstTick);
        order.clear();
        tick();
        EXPECT_EQ(order, c.secondTick);
        // The repeating action never ends and its callback refers to locals of this loop pass. All
        // cases share one manager, so leaving it in place would let the next case's ticks call it
        // after those locals are gone.
        manager->removeAllActionsFromTarget(node);
    }
}

TEST_F(ActionManagerTest, StoppingCancelsTheRestOfASequenceAtOnce)
{
    Node* node = makeNode();
    std::vector<std::string> calls;
    // Both calls fall in the same step; the first one's stop must cancel the second.
    start(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                               calls.push_back("stop");
                               manager->removeAllActionsFromTarget(node);
                           }),
                           CallFunc::create([&] { calls.push_back("after stop"); })),
          node);
    // Thirty ticks reach 29/60 s, well past the 0.1 s wait, so the second call had ample time to
    // run if the stop had not cancelled it.
    tick(30);
    EXPECT_EQ(calls, std::vector<std::string> {"stop"});

    // An action started right after the stop belongs to the target's new list and takes
    // its first step in the next update.
    std::vector<float> restarted;
    // The callback clears the node's actions, including the sequence it is running in, and then
    // starts a new one on the same node. The clearing must not take the new action with it, and
    // the rest of the old sequence must not run.
    start(Sequence::create(CallFunc::create([&] {
                               manager->removeAllActionsFromTarget(node);
                               start(ProgressLog::create(1.0f, &restarted), node);
                           }),
                           CallFunc::create([&] { calls.push_back("cancelled"); })),
          node);
    tick();
    EXPECT_TRUE(restarted.empty());
    // Two more updates give the new action progress 0 and then 1/60, hence two entries of which
    // the first is 0.
    tick(2);
    EXPECT_EQ(restarted.size(), 2u);
    EXPECT_EQ(restarted.front(), 0.0f);
    EXPECT_EQ(calls, std::vector<std::string> {"stop"});
    manager->removeAllActionsFromTarget(node);

    // A wait that is cancelled before it ends never runs what follows it.
    bool fired = false;
    start(Sequence::create(DelayTime::create(0.2f), CallFunc::create([&] { fired = true; })), node);
    // Six ticks reach 5/60 s, about 0.083 s of the 0.2 s wait. The 60 ticks after the removal
    // would cover the remainder many times over.
    tick(6);
    manager->removeAllActionsFromTarget(node);
    tick(60);
    EXPECT_FALSE(fired);
}

TEST_F(ActionManagerTest, StopActionInsideASequenceStopsOnlyThatAction)
{
    Node* node = makeNode();
    // The spin is started before the sequence, so in each update it has already written its
    // rotation when the callback below stops it. The value recorded there is its last one.
    Action* spin = RepeatForever::create(RotateBy::create(0.1f, 360.0f));
    start(spin, node);
    bool continued = false;
    float rotationAtStop = 0.0f;
    start(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] {
                               node->stopAction(spin);
                               rotationAtStop = node->getRotation();
                           }),
                           DelayTime::create(0.1f), CallFunc::create([&] { continued = true; })),
          node);
    // The sequence needs 0.35 s and 40 ticks give 39/60 = 0.65 s, so it can finish after the stop.
    // At 0.25 s the spin is two and a half turns in, which keeps the recorded rotation away from
    // 0.
    tick(40);
    EXPECT_TRUE(continued);
    EXPECT_EQ(node->getRotation(), rotationAtStop);
    EXPECT_NE(rotationAtStop, 0.0f);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
}

TEST_F(ActionManagerTest, NonFiniteOrHugeStepsNeitherHangNorBreakTheAction)
{
    Node* node = makeNode();
    int passes = 0;
    Action* counting =
        RepeatForever::create(Sequence::create(CallFunc::create([&] { ++passes; }), DelayTime::create(0.1f)));
    Action* spin = RepeatForever::create(RotateBy::create(0.1f, 36.0f));
    Action* move = MoveBy::create(1.0f, {60, 0});
    // The actions are stepped by hand here, without the manager. The step of 0 uses up the first
    // step, which would ignore its dt, so that the extreme values below take effect.
    for (Action* action : {counting, spin, move}) {
        action->startWithTarget(node);
        action->step(0.0f);
    }
    // At 0.1 s a pass, 1e19 s would be about 1e20 passes, and infinity would never be used up. NaN
    // compares false with everything, so a loop or a range check can go wrong on it in a different
    // way.
    for (const float dt : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 1e19f}) {
        for (Action* action : {counting, spin, move}) {
            action->step(dt);
        }
        EXPECT_TRUE(std::isfinite(node->getRotation())) << dt;
        EXPECT_TRUE(std::isfinite(node->getPosition().x)) << dt;
    }
    EXPECT_LE(passes, 3000) << "a huge step ends a bounded number of passes";
    const float before = node->getRotation();
    // Half a pass, normally 18 degrees of the 36. It shows that the repeat still advances after
    // the extreme steps.
    spin->step(0.05f);
    EXPECT_NE(node->getRotation(), before) << "it still turns";
}

TEST_F(ActionManagerTest, TagsPauseAndRepeatedAdds)
{
    Node* node = makeNode();
    Action* move = MoveBy::create(1.0f, {60, 0});
    move->setTag(3);
    start(move, node);
    start(move, node); // already running: refused
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 1u);
    EXPECT_EQ(manager->getActionByTag(3, node), move);
    EXPECT_EQ(manager->getActionByTag(4, node), nullptr);

    // Ten ticks go by while the target is paused, and none of them may count, not even as the
    // action's first step. After the resume it begins at progress 0 as if just started.
    manager->pauseTarget(node);
    tick(10);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    manager->resumeTarget(node);
    tick(2); // first step, then one frame
    EXPECT_NEAR(node->getPositionX(), 1.0f, 1e-4f);

    manager->removeActionByTag(3, node);
    EXPECT_EQ(manager->getActionByTag(3, node), nullptr);
    // Removal also clears the action's link to its target, so the action does not keep pointing at
    // a node it no longer moves.
    EXPECT_EQ(move->getTarget(), nullptr);
}

TEST_F(ActionManagerTest, ATargetFreedWhileItHasActionsIsForgotten)
{
    // Created without makeNode, because the fixture would release the node once more at the end.
    // The manager must not keep the node alive between updates, or the drain below could not free
    // it.
    Node* node = Node::create();
    node->retain();
    bool stepped = false;
    start(RepeatForever::create(Sequence::create(CallFunc::create([&] { stepped = true; }), DelayTime::create(0.1f))),
          node);
    node->release();
    AutoreleasePool::getInstance().drain(); // the node dies here
    tick(3);
    EXPECT_FALSE(stepped);

    // Released from inside its own action: it lives until its actions have been stepped.
    Node* self = Node::create();
    // This retain is the last reference once the pool is drained, so the release in the callback
    // would free the node in the middle of its own sequence. The move and the second call follow
    // in the same step and still need it. The pointer must not be used after the ticks.
    self->retain();
    int calls = 0;
    start(Sequence::create(CallFunc::create([&] {
                               ++calls;
                               self->release();
                           }),
                           MoveBy::create(0.0f, {1, 1}), CallFunc::create([&] { ++calls; })),
          self);
    AutoreleasePool::getInstance().drain();
    tick(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionManagerTest, TargetsLeftAfterOthersWereDroppedAreStillFoundByEveryCall)
{
    std::vector<Node*> nodes;
    std::vector<Action*> actions;
    for (int i = 0; i < 64; ++i) {
        nodes.push_back(makeNode());
        actions.push_back(MoveBy::create(1.0f, {1, 0}));
        start(actions.back(), nodes.back());
    }
    // Nodes 7 and 40 stay behind with large gaps around them, so a lookup that went stale when the
    // others were dropped would miss them or find the wrong one.
    for (int i = 0; i < 64; ++i) {
        if (i != 7 && i != 40) {
            manager->removeAllActionsFromTarget(nodes[i]);
        }
    }
    tick(); // drops the others
    manager->pauseTarget(nodes[7]);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(nodes[40]), 1u);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(nodes[8]), 0u);
    // Both actions have only taken their first step, at progress 0. The next tick is the first
    // that can move a node, which makes the paused and the running one distinguishable.
    const Vec2 paused = nodes[7]->getPosition();
    const Vec2 running = nodes[40]->getPosition();
    tick();
    EXPECT_EQ(nodes[7]->getPosition(), paused);
    EXPECT_NE(nodes[40]->getPosition(), running);
    manager->removeAction(actions[40]);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(nodes[40]), 0u);
}

// Adds a running scene to the fixture, for actions started through the node and stepped by whole
// director frames.
class NodeActionTest : public ActionFixture {
protected:
    Scene* runScene()
    {
        Scene* scene = Scene::create();
        director->runWithScene(scene);
        // One frame is run here so that the scene is in place before a test adds nodes to it or
        // starts counting frames.
        director->runFrame(FRAME_DT);
        return scene;
    }
};

TEST_F(NodeActionTest, ActionsArePausedWhileTheNodeIsNotRunning)
{
    Scene* scene = runScene();
    Node* node = makeNode();
    node->runAction(MoveBy::create(1.0f, {60, 0}));
    director->runFrame(FRAME_DT);
    // Two frames are needed: even an unpaused action would still be at 0 after its first step, and
    // would reach x = 1 only in the second.
    director->runFrame(FRAME_DT);
    EXPECT_EQ(node->getPositionX(), 0.0f);

    scene->addChild(node);
    director->runFrame(FRAME_DT); // first step
    director->runFrame(FRAME_DT);
    EXPECT_NEAR(node->getPositionX(), 1.0f, 1e-4f);

    // Removed without clean-up the action is only paused, and continues when re-added.
    node->removeFromParentAndCleanup(false);
    director->runFrame(FRAME_DT);
    EXPECT_NEAR(node->getPositionX(), 1.0f, 1e-4f);
    scene->addChild(node);
    // One frame is enough to go from 1 to 2, since an action that continues does not take a first
    // step without time again.
    director->runFrame(FRAME_DT);
    EXPECT_NEAR(node->getPositionX(), 2.0f, 1e-4f);

    // With clean-up it is stopped.
    node->removeFromParentAndCleanup(true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeActionTest, AnActionRunFromATickFiresNextFrameAndOneRunBeforeTheTickInThatFrame)
{
    Scene* scene = runScene();
    unsigned int firedInFrame = 0;
    auto callRecordingFrame = [&] { return CallFunc::create([&] { firedInFrame = director->getTotalFrames(); }); };

    // Read before the frame runs. The counter still has this value while the frame steps its
    // actions, so the two can be compared directly.
    unsigned int frame = director->getTotalFrames();
    scene->runAction(callRecordingFrame()); // as from an input handler, before the tick
    director->runFrame(FRAME_DT);
    EXPECT_EQ(firedInFrame, frame);

    unsigned int timerFrame = 0;
    director->getScheduler()->schedule(
        [&](float) {
            timerFrame = director->getTotalFrames();
            scene->runAction(callRecordingFrame());
        },
        scene, 0.0f, 0, 0.0f, false, "run once");
    for (int i = 0; i < 5; ++i) {
        director->runFrame(FRAME_DT);
    }
    // Zero means that the timer never ran. Without this check the comparison below could pass by
    // chance on the frame number left from the first part.
    ASSERT_NE(timerFrame, 0u);
    // The timer runs after the actions of its frame have been stepped, so what it starts has to
    // wait one frame.
    EXPECT_EQ(firedInFrame, timerFrame + 1);
}

TEST_F(NodeActionTest, TimelineEventsLandOnTheFrameOfTheirTime)
{
    Scene* scene = runScene();
    const float times[] = {0.25f, 0.5f, 0.75f, 0.78f, 1.0f, 1.3f};
    std::vector<int> firedAfterFrames;
    int framesRun = 0;
    for (float time : times) {
        // The callback reads the loop counter while the frame is running, before it is increased,
        // so it records the index of that frame. For 0.78 s that is 0.78 * 60 = 46.8, rounded up
        // to 47.
        scene->runAction(Sequence::create(DelayTime::create(time),
                                          CallFunc::create([&] { firedAfterFrames.push_back(framesRun); })));
    }
    for (; framesRun < 90; ++framesRun) {
        director->runFrame(FRAME_DT);
    }
    // Frame 0 is the first step at elapsed 0; frame n has elapsed n / 60 s.
    EXPECT_EQ(firedAfterFrames, (std::vector<int> {15, 30, 45, 47, 60, 78}));
}

TEST_F(NodeActionTest, RemoveSelfCleansUpAndEndsTheSequence)
{
    Scene* scene = runScene();
    // The test takes no reference of its own on either node, so the pointers must not be used once
    // the removal has run.
    Node* node = Node::create();
    Node* child = Node::create();
    node->addChild(child);
    scene->addChild(node);
    bool childStepped = false;
    bool afterRemoval = false;
    child->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { childStepped = true; }))));
    node->runAction(Sequence::create(MoveBy::create(0.1f, {10, 0}), RemoveSelf::create(),
                                     CallFunc::create([&] { afterRemoval = true; })));
    // The move ends 0.1 s in, at the seventh frame, so ten frames leave room for a wrongly
    // continued sequence to show itself.
    for (int i = 0; i < 10; ++i) {
        director->runFrame(FRAME_DT);
    }
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(afterRemoval);
    // The child's action may well have fired before the removal. The flag is reset, and four more
    // frames, about 0.067 s, cover a full 0.05 s pass that would set it again if the action had
    // survived.
    childStepped = false;
    director->runFrame(FRAME_DT);
    director->runFrame(FRAME_DT);
    director->runFrame(FRAME_DT);
    director->runFrame(FRAME_DT);
    EXPECT_FALSE(childStepped);
}

} // namespace
} // namespace platform::test
