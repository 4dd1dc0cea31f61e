/*
 * Presses buttons with simulated touches in a headless scene and checks growth, activation,
 * dimming, long presses, sizes and colours. inMenu() places an item at BUTTON_AT and runs a frame;
 * a test then sends BEGAN, lets time pass with runFor() and lifts there to activate, or slides to
 * OUTSIDE first to avoid activation. Scaling and long presses depend on the time run between
 * touches, so the durations are part of what is tested. State and size checks read the widget
 * directly, and the coin button's colours are confirmed in rendered pictures as well.
 */
#include "ui/menu/Button.h"
#include "platform/render/NineSliceSprite.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/menu/CoinButton.h"
#include "ui/menu/RetryButton.h"
#include "ui/menu/RoundButton.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

const Vec2 BUTTON_AT(300, 300);
const Vec2 OUTSIDE(900, 600);

class ButtonTest : public WidgetFixture {
protected:
    // Puts the item at BUTTON_AT in a menu of the running scene.
    template <typename Item>
    Item* inMenu(Item* item)
    {
        Menu* menu = Menu::create();
        // With the menu at the origin, BUTTON_AT is the item's scene position and thus where
        // touches hit it.
        menu->setPosition(Vec2::ZERO);
        item->setPosition(BUTTON_AT);
        menu->addChild(item);
        scene->addChild(menu);
        runFrames(1);
        return item;
    }
    static Sprite* face() { return Sprite::createWithSpriteFrameName("coin_44_44.png"); }
};

TEST_F(ButtonTest, FaceGrowsWhilePressedAndActivationNeedsAReleaseInside)
{
    int activations = 0;
    Sprite* halfFace = face();
    halfFace->setScale(0.5f);
    Button* button = inMenu(Button::create(halfFace, [&](Ref*) { ++activations; }));
    // The button takes the scaled size of its face, 44 * 0.5 = 22, and growth multiplies the
    // face's own scale: 0.5 * 1.1 = 0.55.
    EXPECT_EQ(button->getContentSize(), Size(22, 22));
    EXPECT_EQ(button->getOpacity(), 255);

    touch(TouchPhase::BEGAN, BUTTON_AT);
    runFor(0.1f);
    EXPECT_FLOAT_EQ(halfFace->getScaleX(), 0.55f);
    EXPECT_FLOAT_EQ(halfFace->getScaleY(), 0.55f);
    // Sliding off releases without activation.
    touch(TouchPhase::MOVED, OUTSIDE);
    runFor(0.1f);
    EXPECT_FLOAT_EQ(halfFace->getScaleX(), 0.5f);
    touch(TouchPhase::ENDED, OUTSIDE);
    EXPECT_EQ(activations, 0);

    tap(BUTTON_AT);
    runFor(0.1f);
    EXPECT_EQ(activations, 1);
    EXPECT_FLOAT_EQ(halfFace->getScaleX(), 0.5f);
}

TEST_F(ButtonTest, WithoutScaleAnimationTheFaceKeepsItsScale)
{
    Sprite* plainFace = face();
    Button* button = inMenu(Button::create(plainFace, nullptr));
    button->setScaleAnimation(false);
    touch(TouchPhase::BEGAN, BUTTON_AT);
    runFor(0.1f);
    EXPECT_FLOAT_EQ(plainFace->getScaleX(), 1.0f);
    touch(TouchPhase::ENDED, BUTTON_AT);
    // No running action also rules out a scale animation that has merely not moved yet.
    EXPECT_EQ(plainFace->getNumberOfRunningActions(), 0u);
}

TEST_F(ButtonTest, EnabledStateDimsOnlyOnAChange)
{
    Button* button = Button::create(face(), nullptr);
    button->setOpacity(200); // a state change would overwrite this
    button->setEnabled(true);
    EXPECT_EQ(button->getOpacity(), 200);
    button->setEnabled(false);
    // Disabling sets 96 and enabling sets 255 whatever the opacity was, so the earlier 200 is not
    // restored.
    EXPECT_EQ(button->getOpacity(), 96);
    button->setOpacity(50);
    button->setEnabled(false);
    EXPECT_EQ(button->getOpacity(), 50);
    button->setEnabled(true);
    EXPECT_EQ(button->getOpacity(), 255);
    EXPECT_EQ(Button::create(nullptr, nullptr), nullptr);
}

TEST_F(ButtonTest, RetryButtonReportsTapsAndLongPresses)
{
    // One press of a retry button: `hold` is the time in seconds between finger down and the lift
    // or slide, `choices` the values expected in order. A tap gives 0. With long presses on,
    // holding gives 1 while the finger is still down and 2 at its end; lifting on the button gives
    // a second 2, sliding off does not.
    struct Case {
        const char* name;
        bool longPress;
        float hold;
        bool slideOff;
        std::vector<int> choices;
    };
    const Case cases[] = {
        {"short tap, long press off", false, 0.05f, false, {0}},
        {"short tap, long press on", true, 0.1f, false, {0}},
        {"long hold, long press off", false, 0.5f, false, {0}},
        {"long hold lifted on the button", true, 0.3f, false, {1, 2, 2}},
        {"long hold slid off", true, 0.3f, true, {1, 2}},
        {"short hold slid off", true, 0.1f, true, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> choices;
        RetryButton* button = inMenu(
            RetryButton::create(face(), [&](RetryButton*, RetryButton::Choice choice) { choices.push_back(choice); }));
        button->setLongPressEnabled(c.longPress);
        touch(TouchPhase::BEGAN, BUTTON_AT);
        runFor(c.hold);
        // LONG_PRESS_TIME lies between the 0.1 s and 0.3 s holds of the table, so this early check
        // applies to the 0.3 s rows.
        if (c.longPress && c.hold > RetryButton::LONG_PRESS_TIME) {
            EXPECT_EQ(choices, std::vector<int> {1}) << c.name << ": reported while the finger is down";
        }
        const Vec2 liftAt = c.slideOff ? OUTSIDE : BUTTON_AT;
        if (c.slideOff) {
            touch(TouchPhase::MOVED, OUTSIDE);
        }
        touch(TouchPhase::ENDED, liftAt);
        // Waits well past the long press time after the lift, so a timer left running would add a
        // 1 and fail the short holds.
        runFor(0.5f);
        EXPECT_EQ(choices, c.choices) << c.name;
        // Takes the menu with its button away: the next case puts a new one at the same place, and
        // this callback refers to the `choices` of this pass.
        button->getParent()->removeFromParent();
    }
}

TEST_F(ButtonTest, RetryButtonStartsEachPressAfresh)
{
    std::vector<int> choices;
    RetryButton* button = inMenu(
        RetryButton::create(face(), [&](RetryButton*, RetryButton::Choice choice) { choices.push_back(choice); }));
    button->setLongPressEnabled(true);
    touch(TouchPhase::BEGAN, BUTTON_AT);
    runFor(0.3f);
    touch(TouchPhase::MOVED, OUTSIDE);
    touch(TouchPhase::ENDED, OUTSIDE);
    // Drops the 1 and 2 of the first press so that the second is judged alone.
    choices.clear();
    // The long press of the earlier press is forgotten: a tap is a tap.
    touch(TouchPhase::BEGAN, BUTTON_AT);
    runFor(0.1f);
    touch(TouchPhase::ENDED, BUTTON_AT);
    EXPECT_EQ(choices, std::vector<int> {0});
}

TEST_F(ButtonTest, RoundButtonSizesAndLabelFaces)
{
    RoundButton* small = RoundButton::create("OK", Size(50, 40), nullptr, Color3B::WHITE, RoundFrame::FRAMED);
    ASSERT_NE(small, nullptr);
    // A button is at least 96 x 70, so both 50 and 40 are raised; the frame follows the button.
    EXPECT_EQ(small->getContentSize(), Size(96, 70));
    EXPECT_EQ(small->getFrame()->getContentSize(), Size(96, 70));
    EXPECT_EQ(small->getFrame()->getFrameSprite()->getSpriteFrame(),
              SpriteFrameCache::getInstance()->getSpriteFrameByName("radius_button.png"));
    auto* label = dynamic_cast<Label*>(small->getFrame()->getContent());
    ASSERT_NE(label, nullptr);
    // This form of create() is given no font size or text colour and falls back to 30 and black.
    EXPECT_EQ(label->getFontSize(), 30.0f);
    EXPECT_EQ(label->getColor(), Color3B::BLACK);
    small->setString("Cancel");
    small->setTextColor(Color3B::RED);
    EXPECT_EQ(label->getString(), "Cancel");
    EXPECT_EQ(label->getColor(), Color3B::RED);

    RoundButton* standard = RoundButton::create("Play", 30, Color3B::WHITE, RoundButton::DEFAULT_SIZE, nullptr,
                                                Color3B(55, 163, 233), RoundFrame::FRAMELESS);
    EXPECT_EQ(standard->getContentSize(), Size(260, 70));
    EXPECT_EQ(standard->getFrame()->getFrameSprite()->getColor(), Color3B(55, 163, 233));

    Sprite* icon = face();
    RoundButton* inner =
        RoundButton::createWithInnerSize(icon, Size(100, 44), nullptr, Color3B::WHITE, RoundFrame::FRAMELESS);
    // The inner size gets 30 on each side and 20 above and below: 100 + 60 by 44 + 40.
    EXPECT_EQ(inner->getContentSize(), Size(160, 84));
    EXPECT_EQ(icon->getPosition(), Vec2(80, 42)); // centred on the frame
}

TEST_F(ButtonTest, CoinButtonShowsThePriceAndBothLooks)
{
    for (const auto& [price, text] : {std::pair {0, "0"}, std::pair {-25, "-25"}, std::pair {1200, "1200"}}) {
        CoinButton* button = CoinButton::create(price, RoundButton::DEFAULT_SIZE, nullptr);
        ASSERT_NE(button, nullptr) << price;
        EXPECT_EQ(button->getPriceLabel()->getString(), text);
        const Node* container = button->getFrame()->getContent();
        EXPECT_FLOAT_EQ(container->getContentSize().width, 44 + button->getPriceLabel()->getContentSize().width + 22);
        // The label's x is 4 past the 44 wide coin whatever the price's length.
        EXPECT_FLOAT_EQ(button->getPriceLabel()->getPositionX(), 48);
    }
    CoinButton* button = inMenu(CoinButton::create(300, RoundButton::DEFAULT_SIZE, nullptr));
    const Label* price = button->getPriceLabel();
    const NineSliceSprite* frame = button->getFrame()->getFrameSprite();
    EXPECT_EQ(frame->getColor(), CoinButton::AVAILABLE_FRAME_COLOR);
    Image* available = render("available");
    button->setAvailable(false);
    EXPECT_EQ(price->getColor(), Color3B::RED);
    EXPECT_EQ(frame->getColor(), CoinButton::UNAVAILABLE_FRAME_COLOR);
    Image* unavailable = render("unavailable");
    button->setString("999"); // the face is no label
    EXPECT_EQ(price->getString(), "300");
    button->setAvailable(true);
    EXPECT_EQ(price->getColor(), Color3B::WHITE);
    EXPECT_EQ(frame->getColor(), CoinButton::AVAILABLE_FRAME_COLOR);

    // The frame's right end, clear of the coin and the price.
    const int x = static_cast<int>(BUTTON_AT.x) + 120;
    const int y = static_cast<int>(BUTTON_AT.y);
    EXPECT_TRUE(near(pixel(available, x, y), CoinButton::AVAILABLE_FRAME_COLOR));
    EXPECT_TRUE(near(pixel(unavailable, x, y), CoinButton::UNAVAILABLE_FRAME_COLOR));
}

} // namespace
