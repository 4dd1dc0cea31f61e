/*
 * Sends touches through the view to a menu with two items and checks which item is pressed,
 * released and activated, and in what order. The items and a listener placed underneath write to
 * the same log, so the entries also tell whether the menu claimed a touch or let it fall through.
 * A press starts on an item, can slide to another and ends with activation only if the finger is
 * lifted over an item. Later tests change the menu while a press is under way.
 */
#include "platform/ui/Menu.h"

#include "platform/scene/Scene.h"
#include "platform/ui/MenuItem.h"

#include "tests/platform/ui/UiTestSupport.h"

#include <functional>
#include <new>
#include <string>
#include <vector>

namespace platform::uitest {
namespace {

// An item that logs its press, release and activation, and its callback.
class LoggedItem : public MenuItem {
public:
    static LoggedItem* create(const std::string& name, std::vector<std::string>* log)
    {
        auto* item = new (std::nothrow) LoggedItem(name, log);
        // The callback has its own log entry, apart from the one in activate(), so a test can tell
        // an activation from the call it leads to. The lambda copies the name and the pointer, so
        // it does not depend on the item itself.
        bool ok = item->initWithCallback([name, log](Ref*) { log->push_back(name + ".callback"); });
        // Touches are tested against this size; without it the item could not be hit.
        item->setContentSize(Size(100, 50));
        return autoreleaseIfInitialized(item, ok);
    }
    void selected() override
    {
        _log->push_back(_name + ".selected");
        MenuItem::selected();
    }
    void unselected() override
    {
        _log->push_back(_name + ".unselected");
        MenuItem::unselected();
    }
    void activate() override
    {
        // Logged before the base class runs, because the base calls the callback. That is what
        // puts "A.activate" ahead of "A.callback".
        _log->push_back(_name + ".activate");
        MenuItem::activate();
    }

private:
    LoggedItem(std::string name, std::vector<std::string>* log) : _name(std::move(name)), _log(log) {}
    std::string _name;
    // Not owned; the log has to outlive the items.
    std::vector<std::string>* _log;
};

using Log = std::vector<std::string>;

// Items A at (200, 100) and B at (400, 100), each 100 x 50 around its position.
class MenuTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        itemA = LoggedItem::create("A", &log);
        itemA->setPosition(200, 100);
        itemB = LoggedItem::create("B", &log);
        itemB->setPosition(400, 100);
        menu = Menu::createWithArray(Vector<MenuItem*> {itemA, itemB});
        // With the menu at the origin, the item positions are also the points to touch.
        menu->setPosition(Vec2::ZERO);
        scene->addChild(menu);
        // Catches the touches that the menu refuses and logs them as "under.began" and
        // "under.ended".
        listenUnderneath(&log);
    }

    Log log;
    Menu* menu = nullptr;
    LoggedItem* itemA = nullptr;
    LoggedItem* itemB = nullptr;
};

TEST_F(MenuTest, DefaultsSpanTheWindowAndIgnoreTheAnchor)
{
    Menu* fresh = Menu::create();
    EXPECT_EQ(fresh->getContentSize(), Size(1136, 640));
    EXPECT_TRUE(fresh->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(fresh->isEnabled());
}

TEST_F(MenuTest, PressReleaseAndActivationComeInOrder)
{
    struct Step {
        TouchPhase phase;
        Vec2 point;
    };
    // Item A covers (150, 75) to (250, 125) and B covers (350, 75) to (450, 125). The move within
    // A ends at (230, 115), still inside it, and (300, 300) lies outside both.
    const Vec2 onA(210, 110);
    const Vec2 onB(390, 90);
    const Vec2 offItems(300, 300);
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Log expected;
    };
    // The item is unselected before it is activated. A slide moves the press along, so the item
    // under the finger at release is the one activated; a cancelled touch only unselects.
    const std::vector<Case> cases = {
        {"tap",
         {{TouchPhase::BEGAN, onA}, {TouchPhase::ENDED, onA}},
         {"A.selected", "A.unselected", "A.activate", "A.callback"}},
        {"move within the item",
         {{TouchPhase::BEGAN, onA}, {TouchPhase::MOVED, onA + Vec2(20, 5)}, {TouchPhase::ENDED, onA}},
         {"A.selected", "A.unselected", "A.activate", "A.callback"}},
        {"slide onto another item",
         {{TouchPhase::BEGAN, onA}, {TouchPhase::MOVED, onB}, {TouchPhase::ENDED, onB}},
         {"A.selected", "A.unselected", "B.selected", "B.unselected", "B.activate", "B.callback"}},
        {"slide off and release",
         {{TouchPhase::BEGAN, onA}, {TouchPhase::MOVED, offItems}, {TouchPhase::ENDED, offItems}},
         {"A.selected", "A.unselected"}},
        {"slide off and back",
         {{TouchPhase::BEGAN, onA}, {TouchPhase::MOVED, offItems}, {TouchPhase::MOVED, onA}, {TouchPhase::ENDED, onA}},
         {"A.selected", "A.unselected", "A.selected", "A.unselected", "A.activate", "A.callback"}},
        {"cancel", {{TouchPhase::BEGAN, onA}, {TouchPhase::CANCELLED, onA}}, {"A.selected", "A.unselected"}},
    };
    for (const Case& c : cases) {
        log.clear();
        for (const Step& step : c.steps) {
            touch(step.phase, 0, step.point);
        }
        EXPECT_EQ(log, c.expected) << c.name;
        // The menu is shared by the cases, so a press left over from one would spoil the next.
        EXPECT_EQ(menu->getSelectedItem(), nullptr) << c.name;
    }
}

TEST_F(MenuTest, RefusedTouchesFallThroughToListenersBelow)
{
    // Each case breaks a single condition for claiming a touch, and tearDown restores it for the
    // next case.
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<void()> tearDown;
        Vec2 point;
    };
    const std::vector<Case> cases = {
        {"outside every item", [] {}, [] {}, Vec2(300, 300)},
        {"menu disabled", [this] { menu->setEnabled(false); }, [this] { menu->setEnabled(true); }, Vec2(200, 100)},
        {"menu hidden", [this] { menu->setVisible(false); }, [this] { menu->setVisible(true); }, Vec2(200, 100)},
        {"ancestor hidden", [this] { scene->setVisible(false); }, [this] { scene->setVisible(true); }, Vec2(200, 100)},
        {"item disabled", [this] { itemA->setEnabled(false); }, [this] { itemA->setEnabled(true); }, Vec2(200, 100)},
        {"item hidden", [this] { itemA->setVisible(false); }, [this] { itemA->setVisible(true); }, Vec2(200, 100)},
    };
    for (const Case& c : cases) {
        log.clear();
        c.setUp();
        tap(c.point);
        // Undone before the check, so a failed expectation does not carry the change into later
        // cases.
        c.tearDown();
        EXPECT_EQ(log, (Log {"under.began", "under.ended"})) << c.name;
    }
    log.clear();
    // The same point as in the refused cases, now with everything restored: the items log and the
    // listener underneath hears nothing.
    tap(Vec2(200, 100));
    EXPECT_EQ(log, (Log {"A.selected", "A.unselected", "A.activate", "A.callback"})) << "claimed and swallowed";
}

TEST_F(MenuTest, DisablingTheMenuDuringAPressActivatesNothing)
{
    touch(TouchPhase::BEGAN, 0, Vec2(200, 100));
    // Disabling the menu gives up the press on A. The finger then ends over B, but B logs nothing,
    // and the listener underneath does not receive the rest of the touch either.
    menu->setEnabled(false);
    touch(TouchPhase::MOVED, 0, Vec2(400, 100));
    touch(TouchPhase::ENDED, 0, Vec2(400, 100));
    EXPECT_EQ(log, (Log {"A.selected", "A.unselected"}));
    // The tap after this shows that the interrupted press leaves nothing behind that would block a
    // new one.
    menu->setEnabled(true);
    log.clear();
    tap(Vec2(400, 100));
    EXPECT_EQ(log, (Log {"B.selected", "B.unselected", "B.activate", "B.callback"}));
}

TEST_F(MenuTest, OneTouchAtATime)
{
    touch(TouchPhase::BEGAN, 0, Vec2(200, 100));
    // The menu is busy with touch 0, so touch 1 falls through to the listener underneath although
    // it lies on B. Touch 0 then completes as usual.
    touch(TouchPhase::BEGAN, 1, Vec2(400, 100));
    touch(TouchPhase::ENDED, 1, Vec2(400, 100));
    touch(TouchPhase::ENDED, 0, Vec2(200, 100));
    EXPECT_EQ(log, (Log {"A.selected", "under.began", "under.ended", "A.unselected", "A.activate", "A.callback"}));
}

TEST_F(MenuTest, TheTopMostItemUnderTheTouchWinsAndItsScaleCounts)
{
    // C overlaps A and arrived later; D sits below C by z although it arrived last.
    auto* itemC = LoggedItem::create("C", &log);
    itemC->setPosition(240, 100);
    menu->addChild(itemC);
    auto* itemD = LoggedItem::create("D", &log);
    itemD->setPosition(250, 100);
    menu->addChild(itemD, -1);
    // C reaches from x 190 to 290 and D from 200 to 300, while A ends at 250. At 260 only C and D
    // compete, and the z order of -1 puts D below.
    tap(Vec2(260, 100));
    EXPECT_EQ(log.front(), "C.selected");

    log.clear();
    // Doubled around its centre, B covers (300, 50) to (500, 150). Unscaled it ends at x 450 and y
    // 125, short of the tap.
    itemB->setScale(2.0f);
    tap(Vec2(490, 140)); // inside B only when scaled around its centre
    EXPECT_EQ(log.front(), "B.selected");
}

TEST_F(MenuTest, ItemsRemovedOrDestroyedFromCallbacksAreSafe)
{
    // Removing the pressed item while the finger is down: the release activates nothing.
    touch(TouchPhase::BEGAN, 0, Vec2(200, 100));
    // Keeps the item alive after the menu lets go of it, so that the release of the touch is
    // tested with a valid pointer.
    itemA->retain();
    menu->removeChild(itemA);
    touch(TouchPhase::ENDED, 0, Vec2(200, 100));
    // Removal drops the press silently: neither an unselect nor an activation follows.
    EXPECT_EQ(log, (Log {"A.selected"}));
    itemA->release();

    // The callback tears the whole menu down.
    log.clear();
    // Replaces the callback given at creation, so this one has to write the log entry itself.
    itemB->setCallback([this](Ref*) {
        log.push_back("B.callback");
        menu->removeFromParent();
    });
    tap(Vec2(400, 100));
    // Lets a frame pass after the menu was removed in the middle of its own touch handling.
    runFrames(1);
    EXPECT_EQ(log, (Log {"B.selected", "B.unselected", "B.activate", "B.callback"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(MenuTest, LeavingTheStageDropsThePress)
{
    // The test holds a reference while the menu has no parent; otherwise it could not be added
    // again.
    menu->retain();
    touch(TouchPhase::BEGAN, 0, Vec2(200, 100));
    menu->removeFromParent();
    // Unlike the removal of a single item, taking the whole menu off the stage unselects the
    // pressed item at once.
    EXPECT_EQ(log, (Log {"A.selected", "A.unselected"}));
    scene->addChild(menu);
    // The scene holds the menu again, so the extra reference can go.
    menu->release();
    log.clear();
    // Touch 0 was not ended, so the tap uses id 1. It works only if the menu has stopped waiting
    // for the old touch.
    tap(Vec2(400, 100), 1);
    EXPECT_EQ(log, (Log {"B.selected", "B.unselected", "B.activate", "B.callback"}));
}

} // namespace
} // namespace platform::uitest
