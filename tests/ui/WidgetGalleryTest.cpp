/*
 * Builds one screen holding the widgets side by side, lets it run for a second and checks a few
 * pixels of the resulting picture. Container sizes are asserted as the menus and the flag row are
 * filled, so a wrong item size shows up before rendering. Widgets stand at fixed scene coordinates
 * and the pixel checks repeat those numbers plus an offset, so moving a checked widget means
 * changing its check too.
 */
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/AlignedNode.h"
#include "ui/CountryBoard.h"
#include "ui/CountryFlag.h"
#include "ui/DustBox.h"
#include "ui/GraphPaper.h"
#include "ui/Rectangle.h"
#include "ui/effect/Cursor.h"
#include "ui/loading/LoadingLabel.h"
#include "ui/menu/Button.h"
#include "ui/menu/CoinButton.h"
#include "ui/menu/HorizontalMenu.h"
#include "ui/menu/LangSwitch.h"
#include "ui/menu/MenuItemSwitch.h"
#include "ui/menu/RetryButton.h"
#include "ui/menu/RoundButton.h"
#include "ui/menu/ToggleButton.h"
#include "ui/menu/VerticalMenu.h"

using namespace platform;

namespace {

using WidgetGalleryTest = WidgetFixture;

Label* text(const std::string& words, float size = 30)
{
    return zf::core::LabelUtils::createLabel(words, size, Color3B::WHITE);
}

// Every widget on one grid-paper screen at known places; the picture is kept in the
// test output folder.
TEST_F(WidgetGalleryTest, EveryWidgetOnOneScreen)
{
    const Color3B blue(55, 163, 233);
    GraphPaper* paper = GraphPaper::create(Size(1136, 640));
    ASSERT_NE(paper, nullptr);
    scene->addChild(paper);

    VerticalMenu* column = VerticalMenu::create(10);
    column->add(RoundButton::create("Play", 30, Color3B::WHITE, RoundButton::DEFAULT_SIZE, nullptr, blue,
                                    RoundFrame::FRAMELESS));
    column->add(RoundButton::create("Options", Size(200, 60), nullptr, Color3B(242, 242, 242), RoundFrame::FRAMED));
    column->add(CoinButton::create(500, RoundButton::DEFAULT_SIZE, nullptr));
    column->setPosition(Vec2(40, 380));
    scene->addChild(column);
    // Three buttons of 70 and two gaps of 10 make 230: the 60 asked for Options is raised to the
    // minimum height of 70. The width is that of the widest button, 260.
    EXPECT_EQ(column->getContentSize(), Size(260, 230));

    HorizontalMenu* row = HorizontalMenu::create(20);
    row->add(Button::create(Sprite::createWithSpriteFrameName("coin_44_44.png"), nullptr));
    row->add(RetryButton::create(Sprite::createWithSpriteFrameName("loading_ball.png"), nullptr));
    row->add(ToggleButton::create(Sprite::createWithSpriteFrameName("switch_ball.png"),
                                  Sprite::createWithSpriteFrameName("coin_44_44.png"), toggle::FIRST, nullptr));
    row->add(MenuItemSwitch::create(nullptr, false));
    row->setPosition(Vec2(40, 280));
    scene->addChild(row);
    // Widths add up in the order added, with gaps of 20, and the height is that of the tallest
    // item, 64. The toggle counts as 40, the width of the face it shows.
    EXPECT_EQ(row->getContentSize(), Size(44 + 20 + 64 + 20 + 40 + 20 + 110, 64));

    LangSwitch* language = LangSwitch::create(text("English"), true);
    language->setPosition(Vec2(40, 180));
    scene->addChild(language);

    Rectangle* rectangle = Rectangle::create(Size(160, 160), true);
    rectangle->setColor(Color3B::BLACK);
    rectangle->setOpacity(160);
    rectangle->setPosition(Vec2(520, 480));
    scene->addChild(rectangle);

    AlignedNode* flags = AlignedNode::create(AlignedNode::ROW, 8);
    for (const char* code : {"JP", "FR", "BR", "Z1"}) {
        flags->addChild(CountryFlag::create(code, CountryFlag::MEDIUM));
    }
    flags->setPosition(Vec2(700, 500));
    scene->addChild(flags);
    // The code Z1 takes a full 96 x 64 place like the other three.
    EXPECT_EQ(flags->getContentSize(), Size(4 * 96 + 3 * 8, 64));

    CountryBoard* board = CountryBoard::create("JP");
    board->setPosition(Vec2(850, 400));
    scene->addChild(board);
    Cursor* cursor = Cursor::create();
    cursor->setPosition(Vec2(600, 200));
    scene->addChild(cursor);
    DustBox* box = DustBox::create();
    box->setPosition(Vec2(750, 150));
    scene->addChild(box);
    LoadingLabel* loading = LoadingLabel::create("Loading", 30);
    loading->setPosition(Vec2(950, 100));
    scene->addChild(loading);
    loading->startLoading();
    // Both animations start before the run, so the picture shows them a second in.
    box->open();
    runFor(1.0f);

    Image* image = render("gallery");
    // The first item added stands on top, so its centre is 35 below the column's upper edge at
    // 610.
    EXPECT_TRUE(near(pixel(image, 40 + 30, 380 + 230 - 35), blue)) << "play button";
    EXPECT_TRUE(near(pixel(image, 40 + 240, 380 + 35), CoinButton::AVAILABLE_FRAME_COLOR)) << "coin button";
    EXPECT_TRUE(near(pixel(image, 40 + 300, 180 + 35), blue)) << "language switch";
    // Black at opacity 160 over white paper leaves 255 - 160 = 95.
    EXPECT_TRUE(near(pixel(image, 520, 480 + 60), Color3B(95, 95, 95), 6)) << "dark rectangle over the paper";
    EXPECT_TRUE(near(pixel(image, 3, 3), Color3B::WHITE)) << "paper";
}

} // namespace
