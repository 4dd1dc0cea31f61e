/*
 * Checks the popup in which a player swaps the current pen for another owned one. Each test opens
 * it through the fixture, moves the carousel or picks a colour, and leaves by the use button, the
 * close button or the back key. The popup's callback appends the reported pen number to a list,
 * which is then compared with the pen expected.
 */
#include "pen/shop/ColorBoard.h"
#include "pen/trial/PenChangePopup.h"
#include "pen/trial/PenChangeSelector.h"

#include "platform/ui/MenuItemSprite.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "tests/pen/PenShopFixture.h"
#include "ui/menu/Button.h"
#include "ui/menu/RoundButton.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A player who owns the pencil (1), the ballpoints (3) and the highlighters (10) and draws
// with the second highlighter.
class PenChangeTest : public PenShopFixture {
protected:
    void SetUp() override
    {
        PenShopFixture::SetUp();
        user->ownCategory(3);
        user->ownCategory(10);
        user->setPen(PenFactory::create(10, 1).getIndex());
        user->saveUserData();
    }

    // Opens the popup on the player's current pen and the owned categories, then runs one frame
    // before handing it back.
    PenChangePopup* openChange()
    {
        PenChangePopup* popup = PenChangePopup::create(user->getPenIndex(), PenFactory::getOwnCategories(),
                                                       [this](const Pen& pen) { reported.push_back(pen.getIndex()); });
        // An ASSERT would not compile here, since it returns without a value and this method
        // returns a pointer.
        EXPECT_NE(popup, nullptr);
        PopupManager::getInstance()->open(popup, scene);
        runFrames(1);
        return popup;
    }

    // Keeps growing when a test opens the popup more than once, so later checks look at the last
    // entry.
    std::vector<int> reported;
};

TEST_F(PenChangeTest, TheCarouselOpensOnThePlayersPenAndChangeReportsTheFrontColour)
{
    PenChangePopup* popup = openChange();
    PenChangeSelector* selector = popup->getSelector();
    EXPECT_EQ(selector->getFocusedCategory(), 10);
    // Offset 0 brings the first owned category to the front. Category 10 comes after 1 and 3, two
    // cells further on, which makes 160 per cell.
    EXPECT_FLOAT_EQ(selector->getTableView()->getContentOffset().x, -320.0f) << "the third owned category";
    const platform::Node* front =
        selector->getTableView()->cellAtIndex(selector->getFrontCellIndex())->getChildByName("thumbnail");
    ASSERT_NE(front, nullptr);
    // Tags count colours from 0, so 1 is the second highlighter set up as the player's pen.
    EXPECT_EQ(front->getTag(), 1) << "the player's colour";
    EXPECT_EQ(front->getOpacity(), 255) << "owned, so never grey";
    EXPECT_EQ(selector->getPaletteButton()->getOpacity(), 255);

    press(selector->getPaletteButton());
    // Gives the colour board time to open before a swatch is pressed.
    runFor(0.5f);
    press(selector->getColorBoard()->getSwatches()[2]);
    press(selector->getUseButton());
    // Swatches also count from 0: the third one gives pen (10, 2), although the player still had
    // (10, 1).
    EXPECT_EQ(reported, std::vector<int> {PenFactory::create(10, 2).getIndex()});
    EXPECT_EQ(openCount(), 0u);

    // A single-pen category has no palette and gives its pen.
    popup = openChange();
    popup->getSelector()->getTableView()->setContentOffset(platform::Vec2(0.0f, 0.0f));
    EXPECT_EQ(popup->getSelector()->getFocusedCategory(), 1);
    EXPECT_FALSE(popup->getSelector()->getPaletteButton()->isEnabled());
    press(popup->getSelector()->getUseButton());
    EXPECT_EQ(reported.back(), PenFactory::create(1, 0).getIndex());
}

TEST_F(PenChangeTest, ClosingReportsThePenThePlayerHad)
{
    const int had = user->getPenIndex();
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey);
        PenChangePopup* popup = openChange();
        // Moves the carousel to the pencil first. Otherwise the focused pen and the player's own
        // would be the same, and the check could not tell which one was reported.
        popup->getSelector()->getTableView()->setContentOffset(platform::Vec2(0.0f, 0.0f));
        if (backKey) {
            PopupManager::getInstance()->informAndroidBackKeyEvent();
        } else {
            press(popup->getCloseButton());
        }
        EXPECT_EQ(reported.back(), had);
        EXPECT_EQ(openCount(), 0u);
    }
}

} // namespace
