/*
 * Drives PopupManager on a live scene and compares three results: the manager's list of open
 * popups, the scene's children and a log shared by the test's actions and touch listeners. A popup
 * enters the scene through open() and leaves it through close(), where its action, the default
 * action or the manager itself takes it off its parent. The fixture owns the manager and the log,
 * so actions and listeners only borrow them. Frames, taps and pool drains happen only when a test
 * asks for them.
 */
#include "core/scene/PopupManager.h"
#include "core/scene/Popup.h"
#include "core/scene/PopupAction.h"

#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListenerTouchOneByOne.h"
#include "platform/scene/EventTouch.h"
#include "platform/scene/Touch.h"
#include "tests/platform/scene/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using platform::Node;
using zf::core::Popup;
using zf::core::PopupAction;
using zf::core::PopupManager;

namespace {

class TestPopup : public Popup {
public:
    static TestPopup* create(const std::string& name)
    {
        // The new popup goes to the autorelease pool, so after a drain it lives only if a parent,
        // the manager or the test holds it.
        auto* popup = new TestPopup();
        popup->setName(name);
        return platform::autoreleaseIfInitialized(popup, popup->init());
    }
};

// Logs "<action>.open:<popup>" and "<action>.close:<popup>"; closing removes the popup
// from its parent, as every close action must, and then runs `afterClose`.
class LoggingAction : public PopupAction {
public:
    static LoggingAction* create(std::string name, std::vector<std::string>* log)
    {
        return platform::autoreleaseIfInitialized(new LoggingAction(std::move(name), log), true);
    }
    // Only logs: the popup reaches the scene through the manager, not through its open action.
    void openAction(Popup* popup) override { _log->push_back(_name + ".open:" + popup->getName()); }
    void closeAction(Popup* popup) override
    {
        // The name is read before the removal, which may drop the parent's reference; the caller
        // must hold the popup until this method returns.
        _log->push_back(_name + ".close:" + popup->getName());
        popup->removeFromParent();
        if (afterClose) {
            afterClose(popup);
        }
    }

    // Empty by default. Runs once the popup is off its parent, which lets a test call back into
    // the manager in the middle of a close.
    std::function<void(Popup*)> afterClose;

private:
    LoggingAction(std::string name, std::vector<std::string>* log) : _name(std::move(name)), _log(log) {}
    std::string _name;
    // Borrowed, so the vector must outlive the action.
    std::vector<std::string>* _log;
};

class PopupManagerTest : public platform::test::DirectorFixture {
protected:
    void SetUp() override
    {
        DirectorFixture::SetUp();
        scene = startScene();
    }
    void TearDown() override
    {
        // The manager is a member and outlives this method, so its hold on the default action is
        // dropped here, before the base fixture tears down.
        manager.setDefaultPopupAction(nullptr);
        DirectorFixture::TearDown();
    }

    std::vector<std::string> openNames() const
    {
        std::vector<std::string> names;
        for (Popup* popup : manager.getOpenPopups()) {
            names.push_back(popup->getName());
        }
        return names;
    }
    // Names follow the order of the scene's child list, which the stacking test expects sorted by
    // z, with equal z in the order of adding.
    std::vector<std::string> childNames() const
    {
        std::vector<std::string> names;
        for (Node* child : scene->getChildren()) {
            names.push_back(child->getName());
        }
        return names;
    }
    void touchAt(float x, float y)
    {
        // One Touch serves both phases, making a whole tap. It starts with the reference taken by
        // new, so it is released only after the second dispatch.
        platform::Touch* touch = new platform::Touch(0, platform::Vec2(x, y));
        platform::EventTouch began(platform::TouchPhase::BEGAN, {touch});
        director->getEventDispatcher()->dispatchEvent(&began);
        platform::EventTouch ended(platform::TouchPhase::ENDED, {touch});
        director->getEventDispatcher()->dispatchEvent(&ended);
        touch->release();
    }
    // A full-window listener on `node` that logs "<name>" for every touch offered.
    void listen(Node* node, const std::string& name)
    {
        auto* listener = platform::EventListenerTouchOneByOne::create();
        // Swallowing, together with returning true below, ends the touch at the first listener
        // that takes it. One tap therefore logs one name, that of the topmost listener.
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this, name](platform::Touch*, platform::Event*) {
            log.push_back(name);
            return true;
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }

    PopupManager manager;
    platform::Scene* scene = nullptr;
    std::vector<std::string> log;
};

TEST_F(PopupManagerTest, PopupCatchesEveryTouchBelowItsOwnChildren)
{
    Node* underneath = Node::create();
    scene->addChild(underneath, 10);
    listen(underneath, "underneath");
    // A tap before any popup opens proves that the listener works, so its later silence can be put
    // down to the popup.
    touchAt(5, 5);
    EXPECT_EQ(log, std::vector<std::string> {"underneath"});

    TestPopup* popup = TestPopup::create("p");
    EXPECT_EQ(popup->getLocalZOrder(), 1000);
    EXPECT_TRUE(popup->isCascadeColorEnabled());
    EXPECT_TRUE(popup->isCascadeOpacityEnabled());
    Node* button = Node::create();
    popup->addChild(button);
    listen(button, "button");
    manager.open(popup, nullptr, scene);
    director->runFrame(platform::test::FRAME_DT);

    log.clear();
    touchAt(900, 600);
    EXPECT_EQ(log, std::vector<std::string> {"button"}) << "a child added after init hears touches first";

    // The button's listener goes with it, leaving the popup's own catcher as the only taker above
    // "underneath".
    button->removeFromParent();
    log.clear();
    touchAt(900, 600);
    EXPECT_TRUE(log.empty()) << "the catcher swallows every touch";

    // Neither an own nor a default action is set, so the manager removes the popup itself and the
    // lower listener hears taps again.
    manager.close(popup);
    touchAt(900, 600);
    EXPECT_EQ(log, std::vector<std::string> {"underneath"});
}

TEST_F(PopupManagerTest, OpenStacksPopupsOverTheSceneOnce)
{
    Node* content = Node::create();
    content->setName("content");
    scene->addChild(content, 5);
    auto* action = LoggingAction::create("a", &log);
    TestPopup* first = TestPopup::create("first");
    TestPopup* second = TestPopup::create("second");

    manager.open(first, action, scene);
    manager.open(second, nullptr); // the running scene
    // A popup already open is skipped: no second list entry, no second "a.open:first". The null
    // popup on the next line is ignored as well.
    manager.open(first, action, scene);
    manager.open(nullptr, action, scene);
    Node* late = Node::create();
    late->setName("late");
    // Added last, but at z 5 like "content", so it sorts right after it and below the popups at z
    // 1000.
    scene->addChild(late, 5);

    EXPECT_EQ(openNames(), (std::vector<std::string> {"first", "second"}));
    EXPECT_EQ(childNames(), (std::vector<std::string> {"content", "late", "first", "second"}))
        << "popups stand over the scene at their own z, in opening order";
    EXPECT_EQ(log, std::vector<std::string> {"a.open:first"});
}

TEST_F(PopupManagerTest, CloseUsesTheOwnActionThenTheDefaultThenRemoves)
{
    auto* own = LoggingAction::create("own", &log);
    auto* firstDefault = LoggingAction::create("default1", &log);
    auto* laterDefault = LoggingAction::create("default2", &log);
    TestPopup* withOwn = TestPopup::create("withOwn");
    TestPopup* withDefault = TestPopup::create("withDefault");
    TestPopup* explicitNone = TestPopup::create("explicitNone");
    TestPopup* plain = TestPopup::create("plain");

    manager.setDefaultPopupAction(firstDefault);
    manager.open(withOwn, own, scene);
    manager.open(withDefault, scene); // keeps the default of its opening
    // Passing a null action differs from leaving it out: this popup opens with no action although
    // a default is set, so no open line appears for it.
    manager.open(explicitNone, nullptr, scene);
    // Changed while three popups are open. "withDefault" took default1 at its opening and closes
    // with it; "explicitNone" has none stored, so its close looks up the current default and gets
    // default2.
    manager.setDefaultPopupAction(laterDefault);
    manager.close(withOwn);
    manager.close(withDefault);
    manager.close(explicitNone);
    manager.setDefaultPopupAction(nullptr);
    // With no action at all, opening and closing log nothing, yet the popup must still leave the
    // scene.
    manager.open(plain, scene);
    manager.close(plain);

    EXPECT_EQ(log,
              (std::vector<std::string> {"own.open:withOwn", "default1.open:withDefault", "own.close:withOwn",
                                         "default1.close:withDefault", "default2.close:explicitNone"}));
    EXPECT_TRUE(openNames().empty());
    EXPECT_TRUE(childNames().empty()) << "every popup left the scene";
}

TEST_F(PopupManagerTest, ClosingWhatIsNotOpenChangesNothing)
{
    auto* action = LoggingAction::create("a", &log);
    manager.setDefaultPopupAction(action);
    TestPopup* stranger = TestPopup::create("stranger");
    // A child of the scene that never went through open(); close() must leave it where it is.
    scene->addChild(stranger);
    TestPopup* popup = TestPopup::create("p");
    manager.open(popup, scene);

    manager.close(stranger);
    manager.close(nullptr);
    manager.close(popup);
    // The popup has left the list by now, so its close action must not run twice.
    manager.close(popup);

    EXPECT_EQ(log, (std::vector<std::string> {"a.open:p", "a.close:p"}));
    EXPECT_EQ(childNames(), std::vector<std::string> {"stranger"});
}

TEST_F(PopupManagerTest, CloseAllClosesBottomFirstOverACopyOfTheList)
{
    manager.closeAll();
    EXPECT_TRUE(log.empty());

    auto* action = LoggingAction::create("a", &log);
    TestPopup* popups[] = {TestPopup::create("p1"), TestPopup::create("p2"), TestPopup::create("p3")};
    TestPopup* opened = TestPopup::create("opened");
    for (TestPopup* popup : popups) {
        manager.open(popup, action, scene);
    }
    // Closing the first closes the second as well and opens another popup.
    action->afterClose = [&](Popup* closed) {
        // Closing p1 closes p2 and opens "opened" before closeAll() moves on. The copied list
        // still names p2, which is skipped as no longer open, then p3 closes. "opened" is not in
        // the copy and stays.
        if (closed == popups[0]) {
            manager.close(popups[1]);
            manager.open(opened, nullptr, scene);
        }
    };
    log.clear();
    manager.closeAll();

    EXPECT_EQ(log, (std::vector<std::string> {"a.close:p1", "a.close:p2", "a.close:p3"}));
    EXPECT_EQ(openNames(), std::vector<std::string> {"opened"});
    EXPECT_EQ(childNames(), std::vector<std::string> {"opened"});
}

TEST_F(PopupManagerTest, PopupsAndActionsStayAliveWhileInUse)
{
    auto* action = LoggingAction::create("a", &log);
    manager.setDefaultPopupAction(action);
    // Setting the same action again must neither add a second reference nor free it between
    // release and retain.
    manager.setDefaultPopupAction(action);
    platform::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(action->getReferenceCount(), 1u) << "held once by the manager";

    // A popup taken off its scene behind the manager's back is held by the open list
    // alone; closing it must not free it before its action has run.
    TestPopup* popup = TestPopup::create("p");
    manager.open(popup, scene);
    popup->removeFromParent();
    // Drops the pool's reference too, so the open list is the last holder when close() begins.
    platform::AutoreleasePool::getInstance().drain();
    manager.close(popup);
    EXPECT_EQ(log, (std::vector<std::string> {"a.open:p", "a.close:p"}));

    // Nothing to show a popup on: no scene given and none running.
    platform::Director::destroyInstance();
    // The fixture's pointer refers to the destroyed director, so it is renewed. The new director
    // has no running scene.
    director = platform::Director::getInstance();
    TestPopup* homeless = TestPopup::create("homeless");
    manager.open(homeless, nullptr);
    EXPECT_TRUE(openNames().empty());
}

} // namespace
