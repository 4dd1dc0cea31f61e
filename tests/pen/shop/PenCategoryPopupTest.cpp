/*
 * Opens category popups on the fixture's scene and follows them from their row of thumbnails into
 * the shop behind the go button. Opening one also makes its category available and saves that. For
 * category 4 it can start a tutorial, which lays a mask on the scene, blocks closing and passes on
 * to the shop, where it ends once the new pen is used. The tests find the current popup on top of
 * the popup manager's stack.
 */
#include "pen/shop/PenCategoryPopup.h"
#include "pen/shop/PenSelectPopup.h"
#include "pen/shop/PenSelector.h"

#include "game/area/hint/TutorialMask.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "tests/pen/PenShopFixture.h"
#include "ui/menu/CoinButton.h"
#include "ui/menu/RoundButton.h"

#include <gtest/gtest.h>

namespace {

class PenCategoryPopupTest : public PenShopFixture {
protected:
    static constexpr int TUTORIAL_CATEGORY = 4;

    PenCategoryPopup* open(int category, PenCategoryPopup::ActionType action = PenCategoryPopup::ActionType::UNLOCK)
    {
        PenCategoryPopup* popup = PenCategoryPopup::create(action, category, nullptr);
        // An EXPECT, because googletest's ASSERT macros return without a value and do not compile
        // in a function that returns one.
        EXPECT_NE(popup, nullptr);
        PopupManager::getInstance()->open(popup, scene);
        runFrames(1);
        return popup;
    }

    bool maskOnScene() const
    {
        // The mask hangs on the scene and not on the popup, so it could outlive the popup; looking
        // through the scene's children finds one left behind.
        for (platform::Node* child : scene->getChildren()) {
            if (dynamic_cast<TutorialMask*>(child) != nullptr) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(PenCategoryPopupTest, ThumbnailsSpreadByTheirCountAndPopInAfterEachOther)
{
    // Offsets are in thumbnail widths from the middle: (i - (n - 1) / 2) times 0.5 for odd counts
    // and 0.7 for even ones. The first of four stands at -1.5 * 0.7 = -1.05.
    const std::vector<std::vector<float>> offsets = {
        {0.0f}, {-0.35f, 0.35f}, {-0.5f, 0.0f, 0.5f}, {-1.05f, -0.35f, 0.35f, 1.05f}, {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}};
    for (std::size_t n = 1; n <= offsets.size(); ++n) {
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_NEAR(PenCategoryPopup::thumbnailOffset(static_cast<int>(i), static_cast<int>(n)), offsets[n - 1][i],
                        1e-5f)
                << i << " of " << n;
        }
    }

    // The ballpoints have three pens: they stand half a width apart and appear 0.2 s apart.
    PenCategoryPopup* popup = open(3);
    ASSERT_EQ(popup->getThumbnails().size(), 3u);
    const float width = popup->getThumbnails()[0]->getContentSize().width;
    EXPECT_FLOAT_EQ(popup->getThumbnails()[2]->getPositionX() - popup->getThumbnails()[0]->getPositionX(), width);
    runFor(0.5f);
    // The third thumbnail starts 0.4 s after the first, so at this moment the first is showing and
    // the third has not begun.
    EXPECT_GT(popup->getThumbnails()[0]->getOpacity(), 0);
    EXPECT_EQ(popup->getThumbnails()[2]->getOpacity(), 0);
    runFor(1.0f);
    EXPECT_EQ(popup->getThumbnails()[2]->getOpacity(), 255);
    EXPECT_NEAR(popup->getThumbnails()[2]->getScale(), 1.0f, 1e-4f);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "New pens unlocked!");
    // The cast makes an action type the popup does not know, for which create gives null.
    EXPECT_EQ(PenCategoryPopup::create(static_cast<PenCategoryPopup::ActionType>(2), 3, nullptr), nullptr);
}

TEST_F(PenCategoryPopupTest, ShowingACategoryMakesItAvailableAndSavesAndPopupsStackInOrder)
{
    open(20, PenCategoryPopup::ActionType::ACQUIRE);
    open(21, PenCategoryPopup::ActionType::ACQUIRE);
    // Reads the user back from the save, so marks held in memory alone would be lost here.
    user->restoreUserData();
    EXPECT_TRUE(user->isAvailable(20));
    EXPECT_TRUE(user->isAvailable(21));
    ASSERT_EQ(openCount(), 2u);
    EXPECT_EQ(topPopup<PenCategoryPopup>()->getCategory(), 21);
    EXPECT_EQ(topPopup<PenCategoryPopup>()->getTitleLabel()->getString(), "You got new pens!");
    // The back key closes the top popup and leaves the one below it open.
    PopupManager::getInstance()->informAndroidBackKeyEvent();
    EXPECT_EQ(topPopup<PenCategoryPopup>()->getCategory(), 20);
}

TEST_F(PenCategoryPopupTest, TheTutorialRunsForCategoryFourWhileItIsAffordableAndFewAreOwned)
{
    struct Case {
        const char* name;
        int category;
        int coins;
        bool ownSecond;
        bool ownFour;
        bool tutorial;
    };
    // The later cases each break a condition of the first one: 99 coins is one short of the price
    // of 100, and a second owned category is already too many.
    for (const Case& c :
         {Case {"due", 4, 100, false, false, true}, Case {"two owned", 4, 100, true, false, false},
          Case {"too few coins", 4, 99, false, false, false}, Case {"owned", 4, 100, false, true, false},
          Case {"another category", 3, 100, false, false, false}}) {
        SCOPED_TRACE(c.name);
        // Category n is bit n - 1: 1 is category 1, 2 is category 2 and 8 is category 4. The case
        // "two owned" therefore gives 3 and "owned" gives 9.
        user->setPenPossession({1u | (c.ownSecond ? 2u : 0u) | (c.ownFour ? 8u : 0u), 0, 0});
        // Coins carry over from case to case, so the balance is emptied first; otherwise the 100
        // of the first case would still be there in the one with 99.
        user->useCoin(user->getCoin());
        giveCoins(c.coins);
        PenCategoryPopup* popup = open(c.category);
        EXPECT_EQ(popup->isTutorial(), c.tutorial);
        EXPECT_EQ(popup->getTutorialMask() != nullptr, c.tutorial);
        EXPECT_EQ(popup->getCloseButton()->isVisible(), !c.tutorial);
        PopupManager::getInstance()->informAndroidBackKeyEvent();
        EXPECT_EQ(openCount(), c.tutorial ? 1u : 0u) << "the back key is ignored only in the tutorial";
        // Closes the tutorial's popup as well, which the back key could not; the second that
        // follows gives the mask time to leave the scene.
        PopupManager::getInstance()->closeAll();
        runFor(1.0f);
        EXPECT_FALSE(maskOnScene());
    }
}

TEST_F(PenCategoryPopupTest, TheTutorialLeadsIntoTheShopWhereBuyingAndUsingFourEndsIt)
{
    // Exactly the price of category 4, enough to start the tutorial and to pay for the purchase
    // that ends it.
    giveCoins(100);
    PenCategoryPopup* popup = open(TUTORIAL_CATEGORY);
    ASSERT_TRUE(popup->isTutorial());
    press(popup->getGoButton());
    runFrames(1);
    ASSERT_EQ(openCount(), 1u) << "the category popup closed";
    auto* shop = topPopup<PenSelectPopup>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isTutorial());
    EXPECT_EQ(shop->getSelector()->getFocusedCategory(), TUTORIAL_CATEGORY);
    EXPECT_FALSE(shop->getCloseButton()->isVisible());
    PopupManager::getInstance()->informAndroidBackKeyEvent();
    // The shop has taken over the tutorial's lock, so the back key is ignored here too.
    EXPECT_EQ(openCount(), 1u);

    press(shop->getSelector()->getCoinButton());
    EXPECT_TRUE(user->isCategoryOwned(TUTORIAL_CATEGORY));
    // Buying alone does not finish the tutorial; using the pen closes the shop and takes the mask
    // away.
    press(shop->getSelector()->getUseButton());
    runFrames(1);
    EXPECT_EQ(openCount(), 0u);
    EXPECT_FALSE(maskOnScene());

    // Without the tutorial the shop opens above the category popup.
    press(open(3)->getGoButton());
    // Two popups, where the tutorial left one: here the category popup stays open beneath the
    // shop.
    ASSERT_EQ(openCount(), 2u);
    EXPECT_NE(topPopup<PenSelectPopup>(), nullptr);
    EXPECT_FALSE(topPopup<PenSelectPopup>()->isTutorial());
}

} // namespace
