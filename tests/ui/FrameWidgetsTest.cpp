/*
 * Builds the round frame, rectangle, flag, country board, cursor and dust box widgets and checks
 * the pictures, sizes, colours and places they end up with. Expected pictures are looked up by
 * name in the shared sprite frame cache and compared with what the widget's sprite holds. The
 * cursor and dust box are added to the scene before their actions start, and runFor() then moves
 * those actions on to the moments being checked.
 */
#include "core/localize/Country.h"
#include "platform/render/NineSliceSprite.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/text/Label.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/CountryBoard.h"
#include "ui/CountryFlag.h"
#include "ui/DustBox.h"
#include "ui/Rectangle.h"
#include "ui/RoundFrame.h"
#include "ui/effect/Cursor.h"

using namespace platform;

namespace {

using FrameWidgetsTest = WidgetFixture;

// The node's left edge in its parent's space, leaving scale aside: a node 100 wide at x 150 with
// its anchor at 0.5 starts at 100.
float left(const Node* node)
{
    return node->getPositionX() - node->getAnchorPoint().x * node->getContentSize().width;
}

SpriteFrame* frameNamed(const std::string& name)
{
    return SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

::testing::AssertionResult shows(const Sprite* sprite, const std::string& frameName)
{
    // Frames are told apart by their rect within the texture. A missing frame gets its own
    // message, so art that was not loaded is not taken for a wrong choice by the widget.
    const SpriteFrame* frame = frameNamed(frameName);
    if (frame == nullptr) {
        return ::testing::AssertionFailure() << frameName << " is not loaded";
    }
    if (sprite->getTextureRect() != frame->getRect()) {
        return ::testing::AssertionFailure() << "the sprite does not show " << frameName;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(FrameWidgetsTest, RoundFrameChoosesItsSpriteByTypeAndHeightAndStretchesOnlyTheMiddle)
{
    struct Case {
        RoundFrame::Type type;
        float height;
        const char* sprite;
    };
    // 69 and 70 lie on either side of the change: from 70 up the full-height sprite is used, below
    // it the h60 one, with or without a frame line.
    for (const Case& c :
         {Case {RoundFrame::FRAMED, 70, "radius_button.png"}, Case {RoundFrame::FRAMED, 60, "radius_button_h60.png"},
          Case {RoundFrame::FRAMELESS, 90, "radius_button_no_frame.png"},
          Case {RoundFrame::FRAMELESS, 69, "radius_button_h60_no_frame.png"}}) {
        RoundFrame* frame = RoundFrame::create(c.type, Color3B(55, 163, 233), Size(200, c.height), nullptr);
        ASSERT_NE(frame, nullptr) << c.sprite;
        NineSliceSprite* sprite = frame->getFrameSprite();
        EXPECT_EQ(sprite->getSpriteFrame(), frameNamed(c.sprite));
        const Size original = sprite->getOriginalSize();
        // Only the single unit at the middle stretches, so the round ends keep their shape: a 60
        // by 60 sprite would have (30, 30, 1, 1).
        EXPECT_EQ(sprite->getCapInsets(), Rect(original.width / 2, original.height / 2, 1, 1)) << c.sprite;
        EXPECT_EQ(sprite->getContentSize(), Size(200, c.height));
        EXPECT_EQ(sprite->getColor(), Color3B(55, 163, 233));
        EXPECT_EQ(frame->getColor(), Color3B(55, 163, 233));
        EXPECT_EQ(frame->getContent(), nullptr);
        frame->setString("ignored"); // no content: nothing happens
    }
}

TEST_F(FrameWidgetsTest, RoundFrameCentresItsContentAndChangesOnlyALabel)
{
    Sprite* icon = Sprite::createWithSpriteFrameName("coin_44_44.png");
    RoundFrame* sprited = RoundFrame::create(RoundFrame::FRAMED, Color3B::WHITE, Size(200, 70), icon);
    // The middle of the 200 by 70 frame.
    EXPECT_EQ(icon->getPosition(), Vec2(100, 35));
    // The content is a sprite and not a label, so text calls must leave it alone, its colour
    // included.
    sprited->setTextColor(Color3B::RED);
    sprited->setString("x");
    EXPECT_EQ(icon->getColor(), Color3B::WHITE);

    Label* label = zf::core::LabelUtils::createLabel("Retry", 30, Color3B::BLACK);
    RoundFrame* labelled = RoundFrame::create(RoundFrame::FRAMELESS, Color3B(251, 201, 46), Size(260, 70), label);
    // The text changes after the label was placed; the calls reach the same label that was passed
    // in.
    labelled->setString("Again");
    labelled->setTextColor(Color3B::WHITE);
    labelled->setFrameColor(Color3B(242, 242, 242));
    EXPECT_EQ(label->getString(), "Again");
    EXPECT_EQ(label->getColor(), Color3B::WHITE);
    EXPECT_EQ(labelled->getFrameSprite()->getColor(), Color3B(242, 242, 242));
    EXPECT_EQ(labelled->getChildren().back(), label); // drawn above the frame

    labelled->setPosition(100, 100);
    scene->addChild(labelled);
    Image* image = render("frame");
    // Counted from the frame's lower left corner, this is 20 in and at half of its height of 70,
    // clear of the centred text. The second point is 200 up, well above the frame.
    EXPECT_TRUE(near(pixel(image, 100 + 20, 135), Color3B(242, 242, 242)));
    EXPECT_TRUE(near(pixel(image, 100 + 130, 100 + 200), Color3B::BLACK)); // outside
}

TEST_F(FrameWidgetsTest, RectangleUsesItsLooksFrameAndInsets)
{
    // Each look has its own border that must not stretch: the middle starts 15 in for corner.png
    // and 18 in for frame.png.
    for (const auto& [corner, sprite, insets] : {std::tuple {true, "corner.png", Rect(15, 15, 30, 30)},
                                                 std::tuple {false, "frame.png", Rect(18, 18, 24, 24)}}) {
        Rectangle* rectangle = Rectangle::create(Size(160, 120), corner);
        ASSERT_NE(rectangle, nullptr);
        EXPECT_EQ(rectangle->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_EQ(rectangle->getFrameSprite()->getSpriteFrame(), frameNamed(sprite));
        EXPECT_EQ(rectangle->getFrameSprite()->getCapInsets(), insets);
        EXPECT_EQ(rectangle->getFrameSprite()->getContentSize(), Size(160, 120));
        EXPECT_EQ(rectangle->getFrameSprite()->getPosition(), Vec2(80, 60));
        // A colour set on the rectangle has to reach the sprite that draws it.
        rectangle->setColor(Color3B(1, 2, 3));
        EXPECT_EQ(rectangle->getFrameSprite()->getColor(), Color3B(1, 2, 3));
    }
}

TEST_F(FrameWidgetsTest, FlagsFallBackToTheUnknownCountryAndKeepTheirSize)
{
    CountryFlag* flag = CountryFlag::create("JP", CountryFlag::MEDIUM);
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(shows(flag, "JP_m.png"));
    flag->setCountryCode("FR");
    EXPECT_TRUE(shows(flag, "FR_m.png"));
    // An unknown code leaves an existing flag as it was, still FR; only a flag created with one,
    // as below, shows Z0.
    flag->setCountryCode("XX");
    EXPECT_TRUE(shows(flag, "FR_m.png"));

    CountryFlag* unknown = CountryFlag::create("XX", CountryFlag::SMALL);
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(shows(unknown, "Z0_s.png"));
    // A type that create() does not accept gives null and no flag.
    EXPECT_EQ(CountryFlag::create("JP", static_cast<CountryFlag::Type>(2)), nullptr);
}

TEST_F(FrameWidgetsTest, CountryBoardShowsFlagAndNameAndKeepsTheGivenCode)
{
    CountryBoard* board = CountryBoard::create("xx");
    ASSERT_NE(board, nullptr);
    // The code is kept just as given, even though the flag and the name both fall back to Z0.
    EXPECT_EQ(board->getCountryCode(), "xx");
    EXPECT_EQ(board->getContentSize(), Size(300, 90));
    // Asserted before the lookups by index below, which rely on the flag being the first child and
    // the name the second.
    ASSERT_EQ(board->getChildrenCount(), 2u);
    auto* flag = dynamic_cast<CountryFlag*>(board->getChildren().at(0));
    auto* name = dynamic_cast<Label*>(board->getChildren().at(1));
    ASSERT_NE(flag, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(shows(flag, "Z0_s.png"));
    const float flagWidth = flag->getContentSize().width;
    // The flag begins 30 from the board's left edge and is placed by its centre; the name begins
    // 10 after it. A flag 40 wide would sit at x 50, with the name starting at 80.
    EXPECT_FLOAT_EQ(flag->getPositionX(), 30 + flagWidth / 2);
    EXPECT_FLOAT_EQ(flag->getPositionY(), 45);
    EXPECT_EQ(name->getString(), zf::core::Country::getCountryName("Z0"));
    EXPECT_EQ(name->getColor(), Color3B(69, 69, 69));
    EXPECT_FLOAT_EQ(left(name), 30 + flagWidth + 10);
}

TEST_F(FrameWidgetsTest, CursorTapsOncePerSecond)
{
    Cursor* cursor = Cursor::create();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->getContentSize(), cursor->getHand()->getContentSize());
    EXPECT_EQ(cursor->getTapMark()->getPosition(), cursor->getHand()->getPosition());
    EXPECT_FALSE(cursor->getTapMark()->isVisible());
    scene->addChild(cursor);
    cursor->startTapAction();
    for (int second = 0; second < 2; ++second) {
        // Samples at 0.25 s and 0.75 s of each second: first the enlarged hand without the mark,
        // then the hand at its own size with the mark. The closing 0.25 s completes the second, so
        // the next pass meets the same phase and shows that the tap repeats.
        runFor(0.25f);
        EXPECT_FLOAT_EQ(cursor->getHand()->getScale(), 1.1f) << second;
        EXPECT_FALSE(cursor->getTapMark()->isVisible()) << second;
        runFor(0.5f);
        EXPECT_FLOAT_EQ(cursor->getHand()->getScale(), 1.0f) << second;
        EXPECT_TRUE(cursor->getTapMark()->isVisible()) << second;
        runFor(0.25f);
    }
}

TEST_F(FrameWidgetsTest, DustBoxLidTurnsOpenOnceAndBackFromWhereItIs)
{
    DustBox* box = DustBox::create();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), Size(90, 90));
    // The lid turns about its lower right corner, which acts as the hinge.
    EXPECT_EQ(box->getLid()->getAnchorPoint(), Vec2(1, 0));
    scene->addChild(box);

    box->close(); // closed: nothing
    EXPECT_EQ(box->getLid()->getNumberOfRunningActions(), 0u);
    box->open();
    box->open();
    // The second open() must not add another turn on top of the first, or the lid could go past 30
    // degrees.
    EXPECT_EQ(box->getLid()->getNumberOfRunningActions(), 1u);
    runFor(0.4f);
    EXPECT_FLOAT_EQ(box->getLid()->getRotation(), 30);

    box->close();
    // Short enough to catch the lid partway, so the next open() has to start from an angle between
    // 0 and 30.
    runFor(0.15f);
    const float midway = box->getLid()->getRotation();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 30);
    box->open(); // turns back from where the lid is
    runFor(0.05f);
    // An opening that began again from 0 would drop the lid below this angle; the 0.01 allows for
    // rounding.
    EXPECT_GT(box->getLid()->getRotation(), midway - 0.01f);
    runFor(0.4f);
    EXPECT_FLOAT_EQ(box->getLid()->getRotation(), 30);
    EXPECT_TRUE(box->isOpen());
}

} // namespace
