/*
 * Puts a two-faced toggle button, a sliding switch and a language switch into a headless scene and
 * checks their state, callbacks and look. inMenu() gives an item a menu and a running scene;
 * touches at ITEM_AT then go through the menu to the item. Frames must be run after a press or a
 * switch change, because scaling and sliding take time, whereas the shown face and the language
 * frame change at once. The language switch needs no menu and is driven by changeState() directly.
 */
#include "platform/render/NineSliceSprite.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/RoundFrame.h"
#include "ui/menu/Button.h"
#include "ui/menu/LangSwitch.h"
#include "ui/menu/MenuItemSwitch.h"
#include "ui/menu/ToggleButton.h"

#include <vector>

using namespace platform;

namespace {

const Vec2 ITEM_AT(400, 300);

class ToggleTest : public WidgetFixture {
protected:
    template <typename Item>
    Item* inMenu(Item* item)
    {
        Menu* menu = Menu::create();
        // A menu at the origin makes the item's position equal to the scene point that touches aim
        // at.
        menu->setPosition(Vec2::ZERO);
        item->setPosition(ITEM_AT);
        menu->addChild(item);
        scene->addChild(menu);
        runFrames(1);
        return item;
    }
    static Node* shownFace(const ToggleButton* toggle)
    {
        // The cast relies on the toggle wrapping its sprites in Button items; getFace() then gives
        // back the very sprite passed to create().
        return static_cast<Button*>(toggle->getSelectedItem())->getFace();
    }
};

TEST_F(ToggleTest, ToggleButtonSwapsFacesAndReportsTheStateShown)
{
    Sprite* first = Sprite::createWithSpriteFrameName("coin_44_44.png");
    Sprite* second = Sprite::createWithSpriteFrameName("switch_ball.png");
    std::vector<int> reported;
    ToggleButton* toggle = inMenu(ToggleButton::create(
        first, second, toggle::SECOND, [&](ToggleButton*, toggle::state state) { reported.push_back(state); }));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->getState(), toggle::SECOND);
    EXPECT_EQ(shownFace(toggle), second);

    // The shown face grows while pressed.
    touch(TouchPhase::BEGAN, ITEM_AT);
    runFor(0.1f);
    EXPECT_FLOAT_EQ(second->getScaleX(), 1.1f);
    touch(TouchPhase::ENDED, ITEM_AT);
    EXPECT_EQ(shownFace(toggle), first);
    // Lifting on the item toggles SECOND to FIRST, and the callback gets the new state, whose
    // value is 0.
    EXPECT_EQ(reported, std::vector<int> {0});

    toggle->switchState();
    EXPECT_EQ(shownFace(toggle), second);
    toggle->setEnabled(false);
    // While disabled, switchState() keeps the face but still calls the callback with the unchanged
    // state, which is why 1 is expected twice.
    toggle->switchState();
    EXPECT_EQ(shownFace(toggle), second);
    EXPECT_EQ(reported, (std::vector<int> {0, 1, 1}));
}

TEST_F(ToggleTest, SwitchSlidesItsKnobAndTintsItsTrack)
{
    std::vector<bool> seen;
    MenuItemSwitch* item =
        inMenu(MenuItemSwitch::create([&](MenuItemSwitch* sender) { seen.push_back(sender->isOn()); }, false));
    ASSERT_NE(item, nullptr);
    const Size track = item->getContentSize();
    const float knobHalf = item->getKnob()->getContentSize().width / 2;
    // The knob rests 8 from the track's end, so its centre is 8 plus half its width in from either
    // side.
    const float offX = 8 + knobHalf;
    const float onX = track.width - 8 - knobHalf;
    EXPECT_EQ(track, item->getTrack()->getContentSize());
    EXPECT_FLOAT_EQ(item->getKnob()->getPositionX(), offX);
    EXPECT_FLOAT_EQ(item->getKnob()->getPositionY(), track.height / 2);
    EXPECT_EQ(item->getTrack()->getColor(), MenuItemSwitch::OFF_COLOR);
    Image* off = render("off");

    tap(ITEM_AT);
    EXPECT_EQ(seen, std::vector<bool> {true}); // the callback reads the new state
    runFor(0.1f);
    EXPECT_GT(item->getKnob()->getPositionX(), offX);
    EXPECT_LT(item->getKnob()->getPositionX(), onX);
    // At 0.1 s the knob is still under way; 0.25 s in total is enough for the slide to end.
    runFor(0.15f);
    EXPECT_FLOAT_EQ(item->getKnob()->getPositionX(), onX);
    EXPECT_EQ(item->getTrack()->getColor(), MenuItemSwitch::ON_COLOR);
    Image* on = render("on");
    // Left of the knob when on, right of it when off: the track's own colour.
    const Vec2 origin = ITEM_AT - Vec2(track.width / 2, track.height / 2);
    const int y = static_cast<int>(origin.y + track.height / 2);
    EXPECT_TRUE(near(pixel(on, static_cast<int>(origin.x + 20), y), MenuItemSwitch::ON_COLOR));
    EXPECT_TRUE(near(pixel(off, static_cast<int>(origin.x + track.width - 20), y), MenuItemSwitch::OFF_COLOR));

    // The same state starts nothing; a reversal midway ends at the second look.
    item->setOn(true);
    EXPECT_EQ(item->getKnob()->getNumberOfRunningActions(), 0u);
    item->setOn(false);
    runFor(0.1f);
    item->setOn(true);
    runFor(0.05f);
    item->setOn(false);
    // One action means the new slide replaced the unfinished one; two would pull the knob both
    // ways.
    EXPECT_EQ(item->getKnob()->getNumberOfRunningActions(), 1u);
    runFor(0.25f);
    EXPECT_FLOAT_EQ(item->getKnob()->getPositionX(), offX);
    EXPECT_EQ(item->getTrack()->getColor(), MenuItemSwitch::OFF_COLOR);
    EXPECT_EQ(seen.size(), 1u); // setOn reports nothing
}

TEST_F(ToggleTest, SwitchCreatedOnSlidesToItsLookOnceItRuns)
{
    MenuItemSwitch* item = MenuItemSwitch::create(nullptr, true);
    EXPECT_TRUE(item->isOn());
    // The switch is on at once but keeps the off look until it is in a running scene, since its
    // slide needs frames.
    EXPECT_EQ(item->getTrack()->getColor(), MenuItemSwitch::OFF_COLOR);
    inMenu(item);
    runFor(0.25f);
    EXPECT_EQ(item->getTrack()->getColor(), MenuItemSwitch::ON_COLOR);
    EXPECT_FLOAT_EQ(item->getKnob()->getPositionX(),
                    item->getContentSize().width - 8 - item->getKnob()->getContentSize().width / 2);
}

TEST_F(ToggleTest, LangSwitchChangesItsFrameAndLabelLook)
{
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    Label* label = zf::core::LabelUtils::createLabel("English", 30, Color3B(10, 20, 30));
    LangSwitch* language = LangSwitch::create(label, false);
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->getContentSize(), Size(325, 70));
    EXPECT_EQ(label->getColor(), Color3B(10, 20, 30)); // the creator's colour until the first change
    EXPECT_EQ(language->getFrame()->getFrameSprite()->getSpriteFrame(),
              frames->getSpriteFrameByName("radius_button.png"));
    EXPECT_EQ(language->getFrame()->getFrameSprite()->getColor(), Color3B(166, 166, 166));

    RoundFrame* before = language->getFrame();
    language->changeState(false);
    // Asking for the current state keeps the very same frame object.
    EXPECT_EQ(language->getFrame(), before);

    language->changeState(true);
    EXPECT_EQ(label->getColor(), Color3B::WHITE);
    EXPECT_EQ(label->getParent(), language->getFrame());
    // A single child shows that no old frame stays behind when the label moves into the current
    // one.
    EXPECT_EQ(language->getChildrenCount(), 1u);
    EXPECT_EQ(language->getFrame()->getFrameSprite()->getSpriteFrame(),
              frames->getSpriteFrameByName("radius_button_no_frame.png"));
    EXPECT_EQ(language->getFrame()->getFrameSprite()->getColor(), Color3B(55, 163, 233));
    EXPECT_EQ(language->getFrame()->getPosition(), Vec2::ZERO);

    language->changeState(false);
    // Going back to off gives black, not the creator's (10, 20, 30), which is lost at the first
    // change.
    EXPECT_EQ(label->getColor(), Color3B::BLACK);
    EXPECT_EQ(language->getFrame()->getFrameSprite()->getColor(), Color3B(166, 166, 166));
}

} // namespace
