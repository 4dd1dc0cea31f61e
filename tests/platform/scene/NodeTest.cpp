/*
 * Checks scene nodes from the outside: transforms, child order and lookup, cascading of opacity
 * and colour, lifecycle hooks, and the pausing of schedules and actions. Small trees are built by
 * hand and their results read back from the nodes. Tests of hooks compare a log that recording
 * nodes write in call order, while tests of time advance whole frames and count runs. Nodes from
 * create() are left to the autorelease pool, so where the pool is drained or frames run while a
 * node is off stage, the test retains that node first and releases it later.
 */
#include "platform/scene/Node.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Touch.h"
#include "platform/scene/actions/Action.h"
#include "platform/scene/actions/ActionManager.h"

#include "tests/platform/scene/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace platform::test {
namespace {

// Counts its steps and never ends.
class CountingAction : public Action {
public:
    static CountingAction* create() { return autoreleaseIfInitialized(new CountingAction(), true); }
    void step(float) override { ++steps; }
    void update(float) override {}
    // Being never done keeps the action running until a test stops it or cleans up its node, so a
    // count that stands still means paused or stopped, not finished.
    bool isDone() const override { return false; }
    Action* clone() const override { return create(); }
    Action* reverse() const override { return create(); }
    int steps = 0;
};

// Compares with a tolerance because rotations go through floating-point trigonometry, where a
// coordinate meant to be 0 can come out slightly off.
void expectNear(const Vec2& actual, const Vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Copies the child list into a plain vector, so that one comparison checks both membership and
// order, and so that later changes to the parent don't alter the copy.
std::vector<Node*> childrenOf(const Node* parent)
{
    return {parent->getChildren().begin(), parent->getChildren().end()};
}

class NodeTest : public DirectorFixture {};

// Each case maps one local point to the parent and back. For scaling, (100, 50) lies (50, 25) from
// the middle anchor, becomes (100, 75) after the factors 2 and 3, and lands on (300, 175). With
// the anchor ignored, the position is the corner but the turn is still about the middle, at (250,
// 125), so a half turn carries the corner from (200, 100) to (300, 150).
TEST_F(NodeTest, TransformsApplyAnchorScaleClockwiseRotationAndIgnoreAnchor)
{
    struct Case {
        const char* name;
        Vec2 anchor;
        bool ignoreAnchor;
        Vec2 scale;
        float rotation;
        Vec2 local;
        Vec2 expectedInParent;
    };
    // Content 100 x 50 at position (200, 100).
    const Case cases[] = {
        {"plain node places its bottom-left", {0, 0}, false, {1, 1}, 0, {10, 5}, {210, 105}},
        {"anchor in the middle", {0.5f, 0.5f}, false, {1, 1}, 0, {50, 25}, {200, 100}},
        {"scale about the anchor", {0.5f, 0.5f}, false, {2, 3}, 0, {100, 50}, {300, 175}},
        {"negative x scale flips", {0.5f, 0.5f}, false, {-1, 1}, 0, {100, 25}, {150, 100}},
        {"rotation is clockwise", {0.5f, 0.5f}, false, {1, 1}, 90, {100, 25}, {200, 50}},
        {"ignored anchor: position is the corner", {0.5f, 0.5f}, true, {1, 1}, 0, {0, 0}, {200, 100}},
        {"ignored anchor still rotates about it", {0.5f, 0.5f}, true, {1, 1}, 180, {0, 0}, {300, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setContentSize(Size(100, 50));
        node->setPosition(200, 100);
        node->setAnchorPoint(c.anchor);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        node->setScale(c.scale.x, c.scale.y);
        node->setRotation(c.rotation);
        expectNear(node->getNodeToParentTransform().apply(c.local), c.expectedInParent);
        // The reverse transform has to lead back to the starting point, which also covers the
        // mirrored case, where the x scale is negative.
        expectNear(node->getParentToNodeTransform().apply(c.expectedInParent), c.local);
    }
}

TEST_F(NodeTest, WorldConversionsGoThroughEveryAncestor)
{
    Node* root = Node::create();
    Node* parent = Node::create();
    Node* child = Node::create();
    root->setPosition(10, 20);
    root->setScale(2);
    parent->setPosition(100, 0);
    parent->setRotation(90);
    child->setContentSize(Size(40, 20));
    child->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    child->setPosition(0, 30);
    root->addChild(parent);
    parent->addChild(child);

    // child (20, 10) is its anchor → (0, 30) in parent → rotated cw (30, 0) → +(100, 0)
    // in root → ×2 +(10, 20) in world.
    expectNear(child->convertToWorldSpace(Vec2(20, 10)), Vec2(270, 20));
    // The AR variants measure from the anchor instead of the bottom-left corner. The anchor sits
    // at (20, 10) in the child's own space, so zero here names the same world point as (20, 10)
    // above.
    expectNear(child->convertToWorldSpaceAR(Vec2::ZERO), Vec2(270, 20));
    expectNear(child->convertToNodeSpace(Vec2(270, 20)), Vec2(20, 10));
    expectNear(child->convertToNodeSpaceAR(Vec2(270, 20)), Vec2::ZERO);

    Touch touch(0, Vec2(270, 20));
    expectNear(child->convertTouchToNodeSpace(&touch), Vec2(20, 10));

    // The visit computes the same world transform.
    root->visit(nullptr, AffineTransform::IDENTITY, 0);
    expectNear(child->getModelViewTransform().apply(Vec2(20, 10)), Vec2(270, 20));
    // Changing only an ancestor shows that the next visit refreshes the child's stored transform.
    // Unturned, the anchor lies at (0, 30) + (100, 0) = (100, 30) in root and at (210, 80) in the
    // world, no longer at (270, 20).
    parent->setRotation(0);
    root->visit(nullptr, AffineTransform::IDENTITY, 0);
    expectNear(child->getModelViewTransform().apply(Vec2(20, 10)), child->convertToWorldSpace(Vec2(20, 10)));
}

TEST_F(NodeTest, BoundingBoxIsTheTransformedContentInParentSpace)
{
    Node* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setPosition(200, 100);
    // Centred on (200, 100), a 100 x 50 node spans x from 150 to 250 and y from 75 to 125.
    EXPECT_EQ(node->getBoundingBox(), Rect(150, 75, 100, 50));
    node->setRotation(90);
    node->setScale(2);
    // Doubled to 200 x 100 and turned a quarter, the box is 100 wide and 200 high around the same
    // centre, so its lower corner is (150, 0).
    Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 150, 1e-3f);
    EXPECT_NEAR(box.getMinY(), 0, 1e-3f);
    EXPECT_NEAR(box.size.width, 100, 1e-3f);
    EXPECT_NEAR(box.size.height, 200, 1e-3f);
}

// Children are ordered by z, and within one z by arrival. Both adding a child and setting its z
// count as a new arrival, so setting a z is not a no-op even if the value stays the same.
TEST_F(NodeTest, ArrivalOrderIsRenewedByAddChildAndSetLocalZOrder)
{
    Node* parent = Node::create();
    Node* popupA = Node::create();
    Node* popupB = Node::create();
    Node* cover = Node::create();
    Node* popupC = Node::create();
    Node* low = Node::create();
    parent->addChild(cover);
    parent->addChild(popupA, 1000);
    parent->addChild(popupB, 1000);
    low->setLocalZOrder(-5);
    parent->addChild(low); // keeps its own z
    EXPECT_EQ(childrenOf(parent), (std::vector<Node*> {low, cover, popupA, popupB}));

    cover->setLocalZOrder(1000); // goes after the popups already at 1000
    parent->addChild(popupC, 1000);
    EXPECT_EQ(childrenOf(parent), (std::vector<Node*> {low, popupA, popupB, cover, popupC}));

    popupA->setLocalZOrder(1000); // same z again still moves it to the end
    EXPECT_EQ(childrenOf(parent), (std::vector<Node*> {low, popupB, cover, popupC, popupA}));
}

// Builds the expected order independently with a stable sort over the arrival order and compares
// it with the parent's own list, first after plain additions, then after reordering, then after
// one late addition.
TEST_F(NodeTest, ChildrenOfManyOrdersSortByZThenArrival)
{
    // The sort must be stable: children with equal z keep the order in which they stand in the
    // vector, and that order stands for arrival.
    const auto byZ = [](std::vector<Node*>& nodes) {
        std::stable_sort(nodes.begin(), nodes.end(),
                         [](const Node* a, const Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
    };
    // Short lists and long ones are kept in order different ways.
    for (int count : {7, 40, 300}) {
        SCOPED_TRACE(count);
        Node* parent = Node::create();
        std::vector<Node*> expected;
        for (int i = 0; i < count; ++i) {
            Node* child = Node::create();
            // The z values cycle through -2, 0, 2, -1, 1, so children arrive out of order and each
            // z from -2 to 2 is shared by several of them in the longer lists.
            parent->addChild(child, (i * 7) % 5 - 2);
            expected.push_back(child);
        }
        byZ(expected);
        EXPECT_EQ(childrenOf(parent), expected);

        // A reordered child arrives anew: it goes after the others at its new z.
        std::vector<Node*> reordered;
        // Takes every third child of the sorted list, so the reordered ones come from all z
        // groups.
        for (std::size_t i = 0; i < expected.size(); i += 3) {
            reordered.push_back(expected[i]);
        }
        for (std::size_t i = 0; i < reordered.size(); ++i) {
            // The new z values cycle through -1, 0, 1, so some children may get the z they already
            // had. Those still have to move behind their equals.
            reordered[i]->setLocalZOrder(static_cast<int>(i % 3) - 1);
        }
        // Models the new arrivals: the reordered children are cut out and appended in the order in
        // which their z was set, and the stable sort then places each one behind the untouched
        // children of its z.
        expected.erase(std::remove_if(expected.begin(), expected.end(),
                                      [&](Node* child) {
                                          return std::find(reordered.begin(), reordered.end(), child) !=
                                              reordered.end();
                                      }),
                       expected.end());
        expected.insert(expected.end(), reordered.begin(), reordered.end());
        byZ(expected);
        Node* late = Node::create();
        parent->addChild(late, -1);
        // The upper bound is the first place whose z is greater than -1, so the late child goes
        // behind all the others at -1.
        expected.insert(std::upper_bound(expected.begin(), expected.end(), -1,
                                         [](int z, const Node* child) { return z < child->getLocalZOrder(); }),
                        late);
        EXPECT_EQ(childrenOf(parent), expected);
    }
}

TEST_F(NodeTest, ChildrenAreFoundByTagAndNameAndBadAdditionsAreRefused)
{
    Node* parent = Node::create();
    Node* thumbnail = Node::create();
    Node* tagged = Node::create();
    parent->addChild(thumbnail, 0, "thumbnail");
    parent->addChild(tagged, 0, 7);
    EXPECT_EQ(parent->getChildByName("thumbnail"), thumbnail);
    // A longer name that merely starts with a child's name must not match.
    EXPECT_EQ(parent->getChildByName("thumbnail_rock"), nullptr);
    EXPECT_EQ(parent->getChildByTag(7), tagged);

    // None of the three additions below may change the tree: the thumbnail keeps its first parent,
    // the parent does not end up below its own child, and null adds no entry, so the count stays
    // at 2.
    Node* other = Node::create();
    other->addChild(thumbnail); // already has a parent
    thumbnail->addChild(parent); // would make a cycle
    parent->addChild(nullptr);
    EXPECT_EQ(thumbnail->getParent(), parent);
    EXPECT_EQ(parent->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 2u);
}

// The child outlives its parent here, so it must not be left pointing at a destroyed node.
TEST_F(NodeTest, DestroyedParentLeavesItsChildrenWithoutParent)
{
    auto* parent = Node::create();
    parent->retain();
    Node* cover = Node::create();
    cover->retain();
    parent->addChild(cover);
    const std::uint64_t placedUnderParent = cover->getWorldPlacementRevision();
    // Gives up the test's own hold. The pool's is the last one, so the parent goes away in the
    // drain, which also drops the pool's hold on the cover and leaves only the reference retained
    // above.
    parent->release();
    AutoreleasePool::getInstance().drain();
    EXPECT_EQ(cover->getParent(), nullptr);
    // The parent was never given a position, so the revision must change because the parent is
    // lost, not because the coordinates come out different.
    EXPECT_NE(cover->getWorldPlacementRevision(), placedUnderParent) << "it moved in world space";
    EXPECT_EQ(cover->getReferenceCount(), 1u);
    cover->release();
}

// A tree of root > middle > leaf, with a sibling of the middle and a child of the leaf; each
// change made to a fresh tree, the leaf's world placement revision watched.
TEST_F(NodeTest, WorldPlacementRevisionMovesWithTheNodeAndItsAncestorsOnly)
{
    struct Tree {
        Node* root;
        Node* middle;
        Node* leaf;
        Node* sibling;
        Node* child;
    };
    using Change = void (*)(Tree&);
    struct ChangeCase {
        const char* name;
        Change change;
        bool movesLeaf;
    };
    // The flag asks whether the revision changes, not whether coordinates do. A resized middle
    // counts as a move although new nodes have a zero anchor, whereas setting the position it
    // already has does not.
    const ChangeCase cases[] = {
        {"leaf moved", [](Tree& t) { t.leaf->setPosition(Vec2(1, 2)); }, true},
        {"root turned", [](Tree& t) { t.root->setRotation(30); }, true},
        {"middle scaled", [](Tree& t) { t.middle->setScale(2); }, true},
        {"middle resized", [](Tree& t) { t.middle->setContentSize(Size(5, 5)); }, true},
        {"middle's anchor moved", [](Tree& t) { t.middle->setAnchorPoint(Vec2(1, 1)); }, true},
        {"leaf moved under the sibling",
         [](Tree& t) {
             // Keeps the leaf alive between losing one parent and gaining the next, when no parent
             // holds it.
             t.leaf->retain();
             t.leaf->removeFromParentAndCleanup(false);
             t.sibling->addChild(t.leaf);
             t.leaf->release();
         },
         true},
        {"leaf taken off its parent",
         [](Tree& t) {
             t.leaf->retain();
             t.leaf->removeFromParentAndCleanup(false);
             // Hands the reference to the pool instead of releasing it, so the leaf can still be
             // asked for its revision afterwards. The drain at the end of the test lets it go.
             t.leaf->autorelease();
         },
         true},
        {"sibling moved", [](Tree& t) { t.sibling->setPosition(Vec2(3, 3)); }, false},
        {"leaf's child moved", [](Tree& t) { t.child->setPosition(Vec2(4, 4)); }, false},
        {"middle moved to where it is", [](Tree& t) { t.middle->setPosition(t.middle->getPosition()); }, false},
        {"middle faded", [](Tree& t) { t.middle->setOpacity(10); }, false},
    };
    for (const ChangeCase& changeCase : cases) {
        SCOPED_TRACE(changeCase.name);
        Tree tree {Node::create(), Node::create(), Node::create(), Node::create(), Node::create()};
        tree.root->addChild(tree.middle);
        tree.root->addChild(tree.sibling);
        tree.middle->addChild(tree.leaf);
        tree.leaf->addChild(tree.child);
        // Read only once the tree is complete, since attaching nodes changes where the leaf is
        // placed and would hide the effect of the change under test.
        const std::uint64_t before = tree.leaf->getWorldPlacementRevision();
        changeCase.change(tree);
        EXPECT_EQ(tree.leaf->getWorldPlacementRevision() != before, changeCase.movesLeaf);
    }
    AutoreleasePool::getInstance().drain();
}

// A displayed value is the node's own value times the parent's displayed value over 255, but only
// while the parent's switch for it is on. For two opacities of 128 that gives 128 * 128 / 255,
// about 64.
TEST_F(NodeTest, CascadeMultipliesByTheParentsDisplayedValue)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 128, 0));
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128) << "cascading is off by default";

    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255) << "the child itself does not cascade";
    child->setCascadeOpacityEnabled(true);
    // The grandchild's own opacity is 255, so it shows exactly what the child displays, which
    // already includes the parent's share.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    parent->setOpacity(255);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 128);

    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(parent->getDisplayedOpacity(), 255);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 128, 0));
    EXPECT_EQ(grandchild->getDisplayedColor(), Color3B::WHITE) << "colour and opacity switch separately";

    Node* late = Node::create();
    late->setColor(Color3B(128, 255, 255));
    parent->addChild(late);
    // Joining a cascading parent applies its colour at once, channel by channel: (128, 255, 255)
    // times (255, 128, 0) over 255 is (128, 128, 0). Leaving the parent brings the node's own
    // colour back.
    EXPECT_EQ(late->getDisplayedColor(), Color3B(128, 128, 0));
    late->removeFromParent();
    EXPECT_EQ(late->getDisplayedColor(), Color3B(128, 255, 255));

    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, ASubtreeFollowsEachNewParentAllTheWayDown)
{
    // The moved child cascades its own opacity of 128 to a grandchild.
    Node* child = Node::create();
    Node* grandchild = Node::create();
    child->addChild(grandchild);
    child->setOpacity(128);
    child->setCascadeOpacityEnabled(true);
    const auto dimmedParent = [] {
        Node* parent = Node::create();
        parent->setOpacity(128);
        parent->setCascadeOpacityEnabled(true);
        return parent;
    };
    // Checks both levels together, since a new parent must reach the grandchild through the child
    // and not just the node that was moved.
    const auto expectOpacities = [&](int childOpacity, int grandchildOpacity) {
        EXPECT_EQ(child->getDisplayedOpacity(), childOpacity);
        EXPECT_EQ(grandchild->getDisplayedOpacity(), grandchildOpacity);
    };

    Node* plain = Node::create();
    plain->addChild(child);
    expectOpacities(128, 128);
    child->removeFromParent();
    Node* dimmed = dimmedParent();
    dimmed->addChild(child);
    expectOpacities(64, 64);

    // A parent destroyed under it leaves the dimmed values behind until the next parent.
    child->retain();
    Node* doomed = dimmedParent();
    doomed->retain();
    child->removeFromParent();
    doomed->addChild(child);
    AutoreleasePool::getInstance().drain();
    // The last reference to the parent, which destroys it while the child is still attached. This
    // differs from removal, which is why the dimmed values of 64 stay.
    doomed->release();
    ASSERT_EQ(child->getParent(), nullptr);
    expectOpacities(64, 64);
    // The new parent does not cascade, so attaching to it has to recompute both levels from their
    // own values: 128 for the child, and 255 * 128 / 255 = 128 for the grandchild.
    Node::create()->addChild(child);
    expectOpacities(128, 128);
    child->release();
}

// The scene has already finished its transition, so a node added to it receives both entering
// hooks straight away. On the way out, the whole subtree hears of the start of the exit before any
// node in it gets onExit.
TEST_F(NodeTest, EnteringARunningTreeCallsTheHooksRecursively)
{
    std::vector<std::string> log;
    Scene* scene = startScene();
    auto* popup = RecordingNode::create("popup", &log);
    auto* item = RecordingNode::create("item", &log);
    popup->addChild(item);
    scene->addChild(popup);
    // The child's transition-finished hook runs before the popup's own step.
    EXPECT_EQ(log, (std::vector<std::string> {"popup.onEnter", "item.onEnter", "item.enterDone", "popup.enterDone"}));
    EXPECT_TRUE(item->isRunning());

    log.clear();
    popup->removeFromParentAndCleanup(false);
    EXPECT_EQ(log, (std::vector<std::string> {"popup.exitStart", "item.exitStart", "popup.onExit", "item.onExit"}));
    EXPECT_FALSE(item->isRunning());
}

// Its entry takes another node off its parent.
class RemovingNode : public Node {
public:
    static RemovingNode* create(Node* victim)
    {
        auto* node = new RemovingNode(victim);
        return autoreleaseIfInitialized(node, node->init());
    }
    void onEnter() override
    {
        // The base call comes first, so this node has entered before it alters the parent's child
        // list, in the middle of the parent's walk over that list.
        Node::onEnter();
        _victim->removeFromParent();
    }

private:
    explicit RemovingNode(Node* victim) : _victim(victim) {}
    // Held without a retain, so the tree has to keep the victim alive until this node enters.
    Node* _victim;
};

// With a count of 3 the parent gets the remover, child1 and child2. The remover enters first and
// takes child2 away, so child1 alone logs an entry and two children remain.
TEST_F(NodeTest, AHookTakingASiblingAwayLeavesItUnenteredAndTheWalkWhole)
{
    // Few children and many: the walk's list of the moment is kept two ways.
    for (int count : {3, 40}) {
        SCOPED_TRACE(count);
        std::vector<std::string> log;
        Scene* scene = startScene();
        Node* parent = Node::create();
        std::vector<Node*> children;
        for (int i = 1; i < count; ++i) {
            children.push_back(RecordingNode::create("child" + std::to_string(i), &log));
        }
        // The first child takes the last one away, held by the parent alone.
        parent->addChild(RemovingNode::create(children.back()));
        for (Node* child : children) {
            parent->addChild(child);
        }
        parent->retain();
        // Drops the pool's hold on the children, so that taking the last one away really destroys
        // it while the walk is under way. The parent survives through the retain above.
        AutoreleasePool::getInstance().drain();
        scene->addChild(parent);
        parent->release();
        std::vector<std::string> entered;
        // Only entries matter here, so the lines of other hooks, such as those of a removal, are
        // filtered out.
        std::copy_if(log.begin(), log.end(), std::back_inserter(entered),
                     [](const std::string& line) { return line.find(".onEnter") != std::string::npos; });
        std::vector<std::string> expected;
        for (int i = 1; i < count - 1; ++i) {
            expected.push_back("child" + std::to_string(i) + ".onEnter");
        }
        EXPECT_EQ(entered, expected) << "every child but the one taken away entered, in order";
        EXPECT_EQ(parent->getChildrenCount(), children.size()) << "the remover stays, the one taken away is gone";
        // The recording nodes write to this round's log, so they have to leave the stage while it
        // still exists.
        parent->removeFromParent();
    }
}

// Calls the scene's hooks by hand to hold it between entering and the end of its transition. A
// child added in that gap gets onEnter alone; its finished hook waits until the scene's own runs
// and walks the children.
TEST_F(NodeTest, AnUnfinishedTransitionDefersTheFinishedHookAndCallbackRunsAfterMarking)
{
    std::vector<std::string> log;
    auto* scene = RecordingScene::create("scene", &log);
    auto* early = RecordingNode::create("early", &log);
    scene->onEnter(); // entered, transition not finished yet
    scene->addChild(early);
    EXPECT_EQ(log, (std::vector<std::string> {"scene.onEnter", "early.onEnter"}));

    auto* late = RecordingNode::create("late", &log);
    late->setOnEnterTransitionDidFinishCallback([&log] { log.push_back("late.callback"); });
    scene->addChild(late);
    log.clear();
    scene->onEnterTransitionDidFinish();
    EXPECT_EQ(log,
              (std::vector<std::string> {"early.enterDone", "late.callback", "late.enterDone", "scene.enterDone"}));
    // The director never ran this scene, so the test has to take it off stage itself, while the
    // log is still there to write to.
    scene->onExit();
}

TEST_F(NodeTest, SchedulesAndActionsRunOnlyWhileTheNodeIsRunning)
{
    Scene* scene = startScene();
    Node* parent = Node::create();
    parent->retain(); // off stage across frames
    Node* child = Node::create();
    parent->addChild(child);
    int ticks = 0;
    child->schedule([&ticks](float) { ++ticks; }, "tick");
    auto* action = CountingAction::create();
    child->runAction(action);
    runFrames(3);
    EXPECT_EQ(ticks, 0) << "not running: paused";
    EXPECT_EQ(action->steps, 0);

    scene->addChild(parent);
    // The scene holds the parent from here on. Each later removal without clean-up is preceded by
    // a new retain, because it takes the scene's hold away.
    parent->release();
    runFrames(3); // clock start, then two firings
    EXPECT_EQ(ticks, 2);
    // The action steps in all three frames, while the timer spends the first of them starting its
    // clock and so fires only twice.
    EXPECT_EQ(action->steps, 3);

    parent->retain();
    parent->removeFromParentAndCleanup(false);
    runFrames(3);
    EXPECT_EQ(ticks, 2) << "removal without clean-up pauses";
    EXPECT_EQ(action->steps, 3);
    EXPECT_TRUE(child->isScheduled("tick"));

    scene->addChild(parent);
    parent->release();
    runFrames(1);
    EXPECT_EQ(ticks, 3) << "re-adding resumes with the clock kept";
    EXPECT_EQ(action->steps, 4);

    // Removing the parent can destroy it and let go of the child, which is still queried below.
    child->retain();
    parent->removeFromParent(); // with clean-up, down to the descendants
    EXPECT_FALSE(child->isScheduled("tick"));
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    child->release();
}

// Holds one kind of schedule, or an action, and counts its runs.
class Ticking : public Node {
public:
    enum class Kind { UPDATE, SELECTOR, KEYED, ACTION };
    static Ticking* create() { return autoreleaseIfInitialized(new Ticking(), true); }
    // Balances the retain made in start().
    ~Ticking() override { safeRelease(_action); }
    void update(float) override { ++_runs; }
    void tick(float) { ++_runs; }
    // Counted from zero.
    void start(Kind kind)
    {
        _runs = 0;
        safeRelease(_action);
        switch (kind) {
        case Kind::UPDATE:
            scheduleUpdate();
            break;
        case Kind::SELECTOR:
            schedule(PLATFORM_SCHEDULE_SELECTOR(Ticking::tick));
            break;
        case Kind::KEYED:
            schedule([this](float) { ++_runs; }, "keyed");
            break;
        case Kind::ACTION:
            // The node holds the action itself, so its step count can still be read after a
            // clean-up has stopped it.
            assignRetained(_action, CountingAction::create());
            runAction(_action);
            break;
        }
    }
    // Actions keep their own count, so the action's steps are used while one is held and the
    // node's counter otherwise.
    int runs() const { return _action != nullptr ? _action->steps : _runs; }

private:
    int _runs = 0;
    CountingAction* _action = nullptr;
};

// Runs each kind through the same stages twice: started off stage, added, removed without
// clean-up, added again, then removed with clean-up. The second round shows that a cleaned-up node
// can be scheduled and paused like a new one.
TEST_F(NodeTest, EveryKindOfScheduleAndActionPausesAndResumesAfterACleanupToo)
{
    Scene* scene = startScene();
    const std::pair<const char*, Ticking::Kind> kinds[] = {{"update", Ticking::Kind::UPDATE},
                                                           {"selector", Ticking::Kind::SELECTOR},
                                                           {"keyed", Ticking::Kind::KEYED},
                                                           {"action", Ticking::Kind::ACTION}};
    for (const auto& [name, kind] : kinds) {
        SCOPED_TRACE(name);
        // Timers spend their first frame starting their clock.
        const int firstFrame = kind == Ticking::Kind::SELECTOR || kind == Ticking::Kind::KEYED ? 0 : 1;
        Ticking* node = Ticking::create();
        node->retain();
        for (const char* round : {"first", "after clean-up"}) {
            SCOPED_TRACE(round);
            node->start(kind);
            runFrames(2);
            EXPECT_EQ(node->runs(), 0) << "off stage: paused";
            scene->addChild(node);
            runFrames(2);
            // Two frames on stage give an update or action 2 runs and a timer 1. That timers get
            // no more shows that the two frames off stage did not even start their clock.
            EXPECT_EQ(node->runs(), 1 + firstFrame);
            node->removeFromParentAndCleanup(false);
            runFrames(2);
            EXPECT_EQ(node->runs(), 1 + firstFrame) << "removed: paused";
            scene->addChild(node);
            runFrames(1);
            // One frame adds one run for every kind, so a timer does not spend it on starting its
            // clock again.
            EXPECT_EQ(node->runs(), 2 + firstFrame) << "back: resumed";
            node->removeFromParentAndCleanup(true);
            runFrames(1);
            EXPECT_EQ(node->runs(), 2 + firstFrame) << "cleaned up: stopped";
        }
        node->release();
    }
}

TEST_F(NodeTest, RemovingChildrenTakesThemOffStageAndLeavesThemParentless)
{
    std::vector<std::string> log;
    Scene* scene = startScene();
    auto* first = RecordingNode::create("first", &log);
    auto* second = RecordingNode::create("second", &log);
    auto* named = RecordingNode::create("named", &log);
    first->retain();
    second->retain();
    scene->addChild(first);
    scene->addChild(second);
    scene->addChild(named, 0, "named");
    log.clear();

    // Passing false leaves out the clean-up, so the log has the two exit hooks and no cleanup
    // line.
    scene->removeChildByName("named", false);
    EXPECT_EQ(log, (std::vector<std::string> {"named.exitStart", "named.onExit"}));
    log.clear();
    scene->removeAllChildren();
    // Each child exits and is cleaned up completely before the next one is touched.
    EXPECT_EQ(log,
              (std::vector<std::string> {"first.exitStart", "first.onExit", "first.cleanup", "second.exitStart",
                                         "second.onExit", "second.cleanup"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_FALSE(first->isRunning());
    first->release();
    second->release();
}

TEST_F(NodeTest, NodeActionHelpersForwardToTheActionManager)
{
    Scene* scene = startScene();
    Node* node = Node::create();
    scene->addChild(node);
    auto* spin = CountingAction::create();
    auto* wobble = CountingAction::create();
    wobble->setTag(3);
    node->runAction(spin);
    node->runAction(wobble);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(node->getActionByTag(3), wobble);
    // Stopping by pointer, by tag or all at once shows in the count immediately, with no frame in
    // between.
    node->stopAction(spin);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopActionByTag(3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->runAction(CountingAction::create());
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeTest, ScenesAndLayersFillTheWindowAndIgnoreTheAnchor)
{
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    EXPECT_EQ(scene->getContentSize(), director->getWinSize());
    EXPECT_EQ(layer->getContentSize(), director->getWinSize());
    EXPECT_TRUE(scene->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    scene->addChild(layer);
    Node* node = Node::create();
    layer->addChild(node);
    EXPECT_EQ(node->getScene(), scene);
    // The search for the scene includes the node it starts from, so a scene finds itself, while a
    // node outside any scene gets null.
    EXPECT_EQ(scene->getScene(), scene);
    EXPECT_EQ(Node::create()->getScene(), nullptr);
    EXPECT_EQ(Node::create()->getAnchorPoint(), Vec2::ZERO);
}

} // namespace
} // namespace platform::test
