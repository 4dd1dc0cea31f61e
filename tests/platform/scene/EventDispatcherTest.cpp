/*
 * Feeds touches and keys through a view, and custom events straight into the dispatcher, then
 * checks which listeners hear them and in what order. Touch listeners add "<name>.<phase>" to the
 * fixture's log, so one comparison covers order, claiming and silence together. The fixture starts
 * a scene first, because listeners bound to nodes that are not running stay silent. A finger has
 * to end or be cancelled before the same id can begin again, so tests that reuse an id finish the
 * earlier touch first.
 */
#include "platform/scene/EventDispatcher.h"

#include "platform/scene/EventCustom.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/scene/EventListenerCustom.h"
#include "platform/scene/EventListenerKeyboard.h"
#include "platform/scene/EventListenerTouchAllAtOnce.h"
#include "platform/scene/EventListenerTouchOneByOne.h"
#include "platform/scene/EventTouch.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Touch.h"

#include "tests/platform/scene/SceneTestSupport.h"

#include <gtest/gtest.h>

namespace platform::test {
namespace {

// Adds only a factory; the tests play the part of the platform by calling the view's handlers
// themselves.
class TestView : public GLView {
public:
    static TestView* create() { return autoreleaseIfInitialized(new TestView(), true); }
};

class EventDispatcherTest : public DirectorFixture {
protected:
    void SetUp() override
    {
        DirectorFixture::SetUp();
        dispatcher = director->getEventDispatcher();
        // The view is installed before the scene is made, since a new scene takes its size from
        // the director's view.
        view = TestView::create();
        director->setOpenGLView(view);
        scene = startScene();
    }

    // A one-by-one listener on the node that logs "<name>.<phase>" and claims when asked.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claims, bool swallows)
    {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // Name and claim are copied into the callback, while the log is reached through the
        // fixture, so the fixture has to outlive any dispatch.
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            log.push_back(name + ".began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ".moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ".ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ".cancelled"); };
        // Without a node the listener is returned unregistered, so that the caller can add it with
        // a fixed priority.
        if (node != nullptr) {
            dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        }
        return listener;
    }

    // The parent keeps the node alive; the returned pointer owns nothing. z orders the node among
    // its siblings, while a higher globalZ lifts it above nodes elsewhere in the tree.
    Node* addNode(Node* parent, int z, float globalZ = 0.0f)
    {
        Node* node = Node::create();
        node->setGlobalZOrder(globalZ);
        parent->addChild(node, z);
        return node;
    }

    // One whole touch. A listener that claims it logs three entries, one that refuses it logs only
    // "began".
    void tap(int id = 0)
    {
        view->handleTouch(TouchPhase::BEGAN, id, Vec2(10, 10));
        view->handleTouch(TouchPhase::MOVED, id, Vec2(12, 10));
        view->handleTouch(TouchPhase::ENDED, id, Vec2(12, 10));
    }

    EventDispatcher* dispatcher = nullptr;
    TestView* view = nullptr;
    Scene* scene = nullptr;
    std::vector<std::string> log;
};

TEST_F(EventDispatcherTest, SceneGraphListenersHearTopMostDrawnFirstBetweenFixedPriorities)
{
    Node* back = addNode(scene, -1);
    Node* middle = addNode(scene, 0);
    Node* middleChild = addNode(middle, 0);
    Node* middleBehind = addNode(middle, -2);
    Node* front = addNode(scene, 5);
    Node* lifted = addNode(back, 0, 9.0f); // global z draws it above everything
    listen(scene, "scene", true, false);
    listen(back, "back", true, false);
    listen(middle, "middle", true, false);
    listen(middleChild, "middleChild", true, false);
    listen(middleBehind, "middleBehind", true, false);
    listen(front, "front", true, false);
    listen(lifted, "lifted", true, false);
    dispatcher->addEventListenerWithFixedPriority(listen(nullptr, "fixed1", true, false), 1);
    dispatcher->addEventListenerWithFixedPriority(listen(nullptr, "fixed-5", true, false), -5);
    dispatcher->addEventListenerWithFixedPriority(listen(nullptr, "fixed-1", true, false), -1);
    // Priority 0 is not open to fixed listeners, so "fixed0" is missing from both expected lists.
    dispatcher->addEventListenerWithFixedPriority(listen(nullptr, "fixed0", true, false), 0); // refused

    view->handleTouch(TouchPhase::BEGAN, 0, Vec2::ZERO);
    // Negative priorities come first in rising order, then the scene graph from the top-most drawn
    // node down, then the positive ones. A child at z 0 is drawn over its parent and hears first;
    // middleBehind, at z -2, is drawn under its parent and hears after it.
    EXPECT_EQ(
        log,
        (std::vector<std::string> {"fixed-5.began", "fixed-1.began", "lifted.began", "front.began", "middleChild.began",
                                   "middle.began", "middleBehind.began", "scene.began", "back.began", "fixed1.began"}));

    // The order follows z-order changes: back moves in front, a fresh arrival at its z.
    back->setLocalZOrder(5);
    // Finger 0 is still down, and a second began for it would be ignored. The cancel frees the id,
    // and the log is cleared afterwards to drop the cancelled entries.
    view->handleTouch(TouchPhase::CANCELLED, 0, Vec2::ZERO);
    log.clear();
    view->handleTouch(TouchPhase::BEGAN, 0, Vec2::ZERO);
    // back and front now share z 5, and the later arrival counts as drawn on top, so back hears
    // first. Its child lifted stays ahead of both through its global z.
    EXPECT_EQ(log,
              (std::vector<std::string> {"fixed-5.began", "fixed-1.began", "lifted.began", "back.began", "front.began",
                                         "middleChild.began", "middle.began", "middleBehind.began", "scene.began",
                                         "fixed1.began"}));
}

TEST_F(EventDispatcherTest, OneByOneRulesForClaimingRefusingAndSwallowing)
{
    struct Case {
        const char* name;
        bool topClaims;
        // Counts only together with a claim: in the first case it is true, yet the refused touch
        // still reaches the bottom listener.
        bool topSwallows;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a refused touch gets no later phases",
         false,
         true,
         {"top.began", "bottom.began", "bottom.moved", "bottom.ended"}},
        {"a claim without swallowing lets later listeners claim",
         true,
         false,
         {"top.began", "bottom.began", "top.moved", "bottom.moved", "top.ended", "bottom.ended"}},
        {"a swallowed touch reaches no later listener", true, true, {"top.began", "top.moved", "top.ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Nodes of earlier cases stay in the scene, so their listeners have to be removed or they
        // would log too.
        dispatcher->removeAllEventListeners();
        Node* bottom = addNode(scene, 0);
        Node* top = addNode(scene, 1);
        listen(top, "top", c.topClaims, c.topSwallows);
        listen(bottom, "bottom", true, false);
        tap();
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(EventDispatcherTest, AllAtOnceListenersGetOnlyUnswallowedTouchesAfterOneByOne)
{
    Node* node = addNode(scene, 0);
    auto* all = EventListenerTouchAllAtOnce::create();
    std::vector<int> seenIds;
    all->onTouchesBegan = [&](const std::vector<Touch*>& touches, Event*) {
        log.push_back("all.began");
        for (Touch* touch : touches) {
            seenIds.push_back(touch->getId());
        }
    };
    // Placed at z 9, above the catcher at z 0, to show that the one-by-one listeners still go
    // first.
    dispatcher->addEventListenerWithSceneGraphPriority(all, addNode(scene, 9));
    auto* catcher = listen(node, "catcher", true, true);
    // Replaces the callback set by listen(), so the claim passed there no longer matters. Finger 0
    // is refused and goes on to the other listener; finger 1 is claimed, swallowed and goes no
    // further.
    catcher->onTouchBegan = [this](Touch* touch, Event*) {
        log.push_back("catcher.began");
        return touch->getId() == 1; // swallows finger 1 only
    };
    view->handleTouch(TouchPhase::BEGAN, 0, Vec2::ZERO);
    view->handleTouch(TouchPhase::BEGAN, 1, Vec2::ZERO);
    EXPECT_EQ(log, (std::vector<std::string> {"catcher.began", "all.began", "catcher.began"}));
    EXPECT_EQ(seenIds, (std::vector<int> {0}));
}

TEST_F(EventDispatcherTest, ListenersRemovedOrAddedDuringDispatchAreSafe)
{
    Node* bottom = addNode(scene, 0);
    Node* top = addNode(scene, 1);
    auto* victim = listen(bottom, "victim", true, false);
    auto* remover = listen(top, "remover", true, false);
    EventListenerTouchOneByOne* added = nullptr;
    // The victim is below the remover and has not heard this touch yet, so its removal must
    // already count within the running dispatch.
    remover->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("remover.began");
        dispatcher->removeEventListener(victim);
        dispatcher->removeEventListener(remover); // itself, from inside its callback
        added = listen(addNode(scene, 2), "added", true, false);
        return true;
    };
    tap();
    // The remover claims the touch but is no longer registered, so it gets no moved or ended. The
    // added listener missed the began and therefore gets no later phase of this touch either.
    EXPECT_EQ(log, (std::vector<std::string> {"remover.began"}))
        << "removed listeners hear nothing more, one added during dispatch waits for the next event";
    EXPECT_FALSE(victim->isRegistered());
    log.clear();
    tap();
    EXPECT_EQ(log, (std::vector<std::string> {"added.began", "added.moved", "added.ended"}));
}

TEST_F(EventDispatcherTest, DisabledListenersAndListenersOfNodesOffStageStaySilent)
{
    Node* node = addNode(scene, 0);
    auto* listener = listen(node, "node", true, false);
    listener->setEnabled(false);
    tap();
    EXPECT_TRUE(log.empty());
    listener->setEnabled(true);
    // Holds the node while it has no parent; the release below gives this reference back once the
    // scene owns the node again.
    node->retain();
    // Removed without cleanup, so the listener stays registered and is heard again as soon as the
    // node is back.
    node->removeFromParentAndCleanup(false);
    tap();
    EXPECT_TRUE(log.empty()) << "paused while the node is not running";
    scene->addChild(node);
    node->release();
    tap();
    EXPECT_EQ(log.size(), 3u);

    // Keeps the listener object readable after the node and the dispatcher have let go of it.
    listener->retain();
    node->removeFromParent();
    AutoreleasePool::getInstance().drain(); // the node dies, its listener goes with it
    EXPECT_FALSE(listener->isRegistered());
    EXPECT_FALSE(dispatcher->hasEventListener(EventListenerTouchOneByOne::LISTENER_ID));
    listener->release();
}

TEST_F(EventDispatcherTest, InputSwitchedOffSilencesTouchesAndKeysButNotCustomEvents)
{
    Node* node = addNode(scene, 0);
    listen(node, "node", true, false);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) {
        log.push_back("key" + std::to_string(static_cast<int>(code)));
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, node);
    dispatcher->addCustomEventListener("event_renderer_recreated", [this](EventCustom* event) {
        log.push_back("custom" + std::to_string(*static_cast<int*>(event->getUserData())));
    });
    // Passed by address. The listener reads it before dispatchCustomEvent returns, so a local
    // variable is enough.
    int payload = 4;

    view->handleTouch(TouchPhase::BEGAN, 0, Vec2::ZERO);
    dispatcher->setInputEnabled(false);
    view->handleTouch(TouchPhase::ENDED, 0, Vec2::ZERO);
    view->handleTouch(TouchPhase::BEGAN, 1, Vec2::ZERO);
    view->handleKey(6, false);
    dispatcher->dispatchCustomEvent("event_renderer_recreated", &payload);
    // Only the began sent before the switch and the custom event arrive. The finger claimed
    // earlier gets no cancelled entry: its end is simply lost.
    EXPECT_EQ(log, (std::vector<std::string> {"node.began", "custom4"}));

    log.clear();
    dispatcher->setInputEnabled(true);
    view->handleTouch(TouchPhase::ENDED, 1, Vec2::ZERO); // began while off: never claimed
    view->handleKey(static_cast<int>(EventKeyboard::KeyCode::KEY_BACK), false);
    view->handleKey(7, true); // pressed: no pressed callback
    view->handleKey(7, false);
    // The back key's code is 6, and its release is heard now that input is on. Key 7 appears once,
    // for its release.
    EXPECT_EQ(log, (std::vector<std::string> {"key6", "key7"}));
}

TEST_F(EventDispatcherTest, StopPropagationEndsTheDispatchAndCustomListenersAreByName)
{
    int first = 0;
    int second = 0;
    int other = 0;
    auto* stopper = EventListenerCustom::create("save_sync", [&first](EventCustom* event) {
        ++first;
        event->stopPropagation();
    });
    // Priority -1 puts the stopper ahead of the second "save_sync" listener, which therefore never
    // hears the event.
    dispatcher->addEventListenerWithFixedPriority(stopper, -1);
    dispatcher->addCustomEventListener("save_sync", [&second](EventCustom*) { ++second; });
    dispatcher->addCustomEventListener("reminder", [&other](EventCustom*) { ++other; });
    dispatcher->dispatchCustomEvent("save_sync");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(other, 0);
    // Removes both listeners of that name at once, so the next "save_sync" reaches nobody, while
    // "reminder" still works.
    dispatcher->removeCustomEventListeners("save_sync");
    dispatcher->dispatchCustomEvent("save_sync");
    dispatcher->dispatchCustomEvent("reminder");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(other, 1);
}

} // namespace
} // namespace platform::test
