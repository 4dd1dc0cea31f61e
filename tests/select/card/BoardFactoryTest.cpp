/*
 * Tests the small boards that show one fact: private, likes, age, clear rate or rank. A table of
 * cases runs each factory method and checks text, colours and layout together, since the boards
 * share one build: an icon first, a label second, on a plate sized from the two. A second test
 * compares the widths for long, short and missing text.
 */
#include "select/card/BoardFactory.h"
#include "tests/select/CardFixture.h"

#include "platform/render/NineSliceSprite.h"
#include "platform/render/Sprite.h"

#include <functional>
#include <string>

using namespace platform;

namespace {

const Color3B WHITE(255, 255, 255);
const Color3B GREY(115, 115, 115);
const Color3B BLUE(115, 186, 232);

class BoardFactoryTest : public select_test::CardFixture {};

} // namespace

TEST_F(BoardFactoryTest, EachBoardShowsItsTextInItsColoursOnAPlateThatFitsTheText)
{
    struct Case {
        const char* name;
        // A function rather than a finished board, so each board is made inside the loop under the
        // trace of its case.
        std::function<NineSliceSprite*()> make;
        std::string text;
        Color3B textColor;
        Color3B ground;
        // White for an icon shown as drawn.
        Color3B iconColor;
    };
    // Times drop the remainder: 90 s is 1 min, 86399 s is 23 h and 90000 s, which is 25 hours, is
    // 1 d. Rates have two decimals, so 99.999 rounds to 100.00 %, but exactly 100 is written
    // without them. Likes and ranks get a comma between thousands.
    const Case cases[] = {
        {"private", [] { return BoardFactory::createPrivateBoard(); }, "Private", WHITE, GREY, WHITE},
        {"no like", [] { return BoardFactory::createLikeBoard(0); }, "0", BLUE, Color3B(228, 240, 251), BLUE},
        {"likes", [] { return BoardFactory::createLikeBoard(1234567); }, "1,234,567", BLUE, Color3B(228, 240, 251),
         BLUE},
        {"59 s", [] { return BoardFactory::createTimeBoard(59); }, "59 sec", WHITE, GREY, WHITE},
        {"90 s", [] { return BoardFactory::createTimeBoard(90); }, "1 min", WHITE, GREY, WHITE},
        {"an hour", [] { return BoardFactory::createTimeBoard(3600); }, "1 h", WHITE, GREY, WHITE},
        {"a second short of a day", [] { return BoardFactory::createTimeBoard(86399); }, "23 h", WHITE, GREY, WHITE},
        {"a day", [] { return BoardFactory::createTimeBoard(90000); }, "1 d", WHITE, GREY, WHITE},
        {"just now", [] { return BoardFactory::createTimeBoard(0); }, "", WHITE, GREY, WHITE},
        {"every play", [] { return BoardFactory::createClearBoard(100); }, "100 %", WHITE, Color3B(172, 139, 190),
         WHITE},
        {"nearly every play", [] { return BoardFactory::createClearBoard(99.999f); }, "100.00 %", WHITE,
         Color3B(172, 139, 190), WHITE},
        {"a third", [] { return BoardFactory::createClearBoard(100.0f / 3); }, "33.33 %", WHITE, Color3B(172, 139, 190),
         WHITE},
        {"a few", [] { return BoardFactory::createClearBoard(5.5f); }, "5.50 %", WHITE, Color3B(172, 139, 190), WHITE},
        {"none", [] { return BoardFactory::createClearBoard(0); }, "0.00 %", WHITE, Color3B(172, 139, 190), WHITE},
        {"rank", [] { return BoardFactory::createTopBuilderBoard(17); }, "17", WHITE, Color3B(182, 157, 69), WHITE},
        {"far rank", [] { return BoardFactory::createTopBuilderBoard(1200); }, "1,200", WHITE, Color3B(182, 157, 69),
         WHITE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NineSliceSprite* board = c.make();
        ASSERT_NE(board, nullptr);
        // The board comes back unattached, and the caller adds it to a parent.
        EXPECT_EQ(board->getParent(), nullptr);
        EXPECT_EQ(board->getColor(), c.ground);
        EXPECT_EQ(board->getCapInsets(), Rect(8, 8, 16, 16));
        // The casts below rely on this order: icon at 0, label at 1.
        ASSERT_EQ(board->getChildrenCount(), 2u);
        auto* icon = dynamic_cast<Sprite*>(board->getChildren().at(0));
        auto* label = dynamic_cast<Label*>(board->getChildren().at(1));
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getColor(), c.textColor);
        EXPECT_EQ(icon->getColor(), c.iconColor);

        const Rect iconBox = icon->getBoundingBox();
        const Rect labelBox = label->getBoundingBox();
        // The 30 is 5 left of the icon, 10 between icon and label and 15 right of the label.
        EXPECT_FLOAT_EQ(board->getContentSize().width, iconBox.size.width + labelBox.size.width + 30);
        EXPECT_FLOAT_EQ(board->getContentSize().height, 30);
        EXPECT_FLOAT_EQ(iconBox.getMinX(), 5);
        EXPECT_FLOAT_EQ(iconBox.getMidY(), 15);
        EXPECT_FLOAT_EQ(labelBox.getMinX(), iconBox.getMaxX() + 10);
        EXPECT_FLOAT_EQ(labelBox.getMidY(), iconBox.getMidY());
    }
}

TEST_F(BoardFactoryTest, ALongerTextMakesAWiderBoard)
{
    NineSliceSprite* shortBoard = BoardFactory::createLikeBoard(7);
    NineSliceSprite* longBoard = BoardFactory::createLikeBoard(7777777);
    // A negative age yields no text, like an age of 0.
    NineSliceSprite* emptyTime = BoardFactory::createTimeBoard(-5);
    ASSERT_NE(shortBoard, nullptr);
    ASSERT_NE(longBoard, nullptr);
    ASSERT_NE(emptyTime, nullptr);
    // 7,777,777 has eight characters more than 7, so the bound of 40 asks for just over 5 each.
    EXPECT_GT(longBoard->getContentSize().width, shortBoard->getContentSize().width + 40);
    // Nothing to say: only the icon and the margins.
    const float iconWidth = emptyTime->getChildren().at(0)->getContentSize().width;
    EXPECT_FLOAT_EQ(emptyTime->getContentSize().width, iconWidth + 30);
}
