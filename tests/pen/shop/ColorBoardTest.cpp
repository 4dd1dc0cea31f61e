/*
 * Drives one colour board through show, hide and a touch, and reads its swatches to see where they
 * stand, what they display and how they pop in. A show on a board already shown is ignored, so the
 * tests hide it before they hand over the next pens. The pens are made up with colours that follow
 * from their position, which tells a pen's own colour from one the board puts in its place.
 * Touches come back through a callback that collects the swatches' tags.
 */
#include "pen/shop/ColorBoard.h"

#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/ui/MenuItemSprite.h"
#include "tests/pen/PenShopFixture.h"
#include "tests/support/FingerTap.h"

#include <vector>

namespace {

class ColorBoardTest : public PenShopFixture {
protected:
    void SetUp() override
    {
        PenShopFixture::SetUp();
        // Keeps the tag, not the pointer, so touches compare as plain numbers; the second swatch
        // is expected to report 1.
        board = ColorBoard::create(
            [this](platform::Ref* swatch) { touched.push_back(static_cast<platform::Node*>(swatch)->getTag()); }, 10);
        ASSERT_NE(board, nullptr);
        board->setPosition(568.0f, 320.0f);
        scene->addChild(board);
    }

    // Pens of a category, pen i coloured (10 i, 20 i, 30 i).
    static std::vector<Pen> pens(int category, int count)
    {
        std::vector<Pen> list;
        for (int i = 0; i < count; ++i) {
            // The added half keeps a later cut to whole bytes from landing one too low: step 10 at
            // i = 5 gives 50.5 / 255, which comes back as 50, while a bare 50 / 255 might come
            // back as 49.
            const auto byte = [i](int step) { return (static_cast<float>(i * step) + 0.5f) / 255.0f; };
            list.emplace_back(i + 1, 5.0f, "pen", category,
                              std::vector<platform::Color4F> {platform::Color4F(byte(10), byte(20), byte(30), 1.0f)},
                              platform::PhysicsMaterial(), "");
        }
        return list;
    }

    platform::MenuItemSprite* swatch(std::size_t i) const { return board->getSwatches()[i]; }
    bool shows(std::size_t i, const char* frame) const
    {
        // Compares the frames' rectangles within their texture. A missing frame or image counts as
        // not shown, so the check cannot pass by both being absent.
        const platform::SpriteFrame* expected = platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        const auto* image = static_cast<platform::Sprite*>(swatch(i)->getNormalImage());
        return expected != nullptr && image != nullptr && image->getTextureRect().equals(expected->getRect());
    }

    ColorBoard* board = nullptr;
    std::vector<int> touched;
};

TEST_F(ColorBoardTest, SwatchesStandCentredWithAGapAndPopInOneAfterAnother)
{
    const float middle = board->getContentSize().width / 2.0f;
    // Distance between the centres of two neighbours. Swatch i of n stands at middle + (i - (n -
    // 1) / 2) * step, so three stand at -1, 0 and 1 steps and two at half a step either side.
    const float step = swatch(0)->getContentSize().width + ColorBoard::SWATCH_GAP;
    board->show(pens(3, 3));
    EXPECT_TRUE(board->getShown());
    EXPECT_FLOAT_EQ(swatch(0)->getPositionX(), middle - step);
    EXPECT_FLOAT_EQ(swatch(1)->getPositionX(), middle);
    EXPECT_FLOAT_EQ(swatch(2)->getPositionX(), middle + step);
    EXPECT_EQ(swatch(3)->getOpacity(), 0) << "swatches past the pens stay hidden";

    // Swatch i waits 0.05 s times i, then takes 0.1 s.
    runFrames(7);
    // Seven frames end between 0.1 s, when swatch 0 is done, and 0.2 s, when swatch 2 would be.
    EXPECT_FLOAT_EQ(swatch(0)->getScale(), 1.0f);
    EXPECT_GT(swatch(1)->getScale(), 0.0f);
    EXPECT_LT(swatch(2)->getScale(), 1.0f);
    // Hiding mid-way stops them at once.
    board->hide();
    // Gives a pop-in that survived the hide time to run; it would lift swatch 2 from 0 again.
    runFrames(10);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(swatch(i)->getOpacity(), 0);
        EXPECT_FLOAT_EQ(swatch(i)->getScale(), 0.0f);
    }

    board->show(pens(4, 2));
    EXPECT_FLOAT_EQ(swatch(0)->getPositionX(), middle - step / 2.0f);
    EXPECT_FLOAT_EQ(swatch(1)->getPositionX(), middle + step / 2.0f);
    board->show(pens(4, 5));
    // Five pens would have put swatch 0 two whole steps left of the middle.
    EXPECT_FLOAT_EQ(swatch(0)->getPositionX(), middle - step / 2.0f) << "shown: a second show changes nothing";
    board->hide();
    board->show({});
    EXPECT_FALSE(board->getShown()) << "no pens, nothing shown";
}

TEST_F(ColorBoardTest, FixedColoursReplaceThePensFirstFiveAndTheRainbowShowsItsPictures)
{
    struct Case {
        int category;
        platform::Color3B first;
        platform::Color3B fifth;
    };
    // Seven pens reach past the fixed five, and the first and fifth swatch mark the ends of the
    // fixed row. Pen 4's own colour would be (40, 80, 120).
    for (const Case& c : {Case {56, {219, 65, 192}, {85, 48, 134}}, Case {58, {211, 51, 55}, {76, 204, 194}},
                          Case {59, {50, 179, 177}, {186, 38, 45}}, Case {60, {108, 90, 91}, {108, 72, 72}},
                          Case {61, {250, 105, 31}, {213, 0, 16}}}) {
        SCOPED_TRACE(c.category);
        board->show(pens(c.category, 7));
        EXPECT_EQ(swatch(0)->getColor(), c.first);
        EXPECT_EQ(swatch(4)->getColor(), c.fifth);
        // Past the fixed five the pens' own colours show.
        EXPECT_EQ(swatch(5)->getColor(), platform::Color3B(50, 100, 150));
        EXPECT_EQ(swatch(6)->getColor(), platform::Color3B(60, 120, 180));
        board->hide();
    }

    board->show(pens(ColorBoard::RAINBOW_CATEGORY, 2));
    // The first pen is black by its own colour, so white shows that the picture is left untinted.
    EXPECT_EQ(swatch(0)->getColor(), platform::Color3B(255, 255, 255));
    EXPECT_TRUE(shows(0, ColorBoard::RAINBOW_VERTICAL_FRAME));
    EXPECT_TRUE(shows(1, ColorBoard::RAINBOW_HORIZONTAL_FRAME));
    board->hide();
    board->show(pens(3, 2));
    EXPECT_TRUE(shows(0, ColorBoard::SWATCH_FRAME)) << "a plain category after the rainbow shows plain swatches";
    EXPECT_EQ(swatch(1)->getColor(), platform::Color3B(10, 20, 30));

    // Lets the second swatch finish at 0.15 s, so it is tapped at full size.
    runFrames(20);
    test_support::tapDrawnCentre(view, swatch(1));
    EXPECT_EQ(touched, std::vector<int> {1});
}

} // namespace
