/*
 * Works the pen shop as a player would: scroll a category to the centre, then use it, recolour it,
 * buy it or be told that coins are short. The cell in front decides what the buttons offer, so the
 * tests focus a category before they press anything. Purchases and video rewards change the
 * fixture's user, and reloading the save shows whether they were stored. Network state and video
 * answers are scripted on the Java side before the press that needs them. In tutorial mode the
 * shop is held on one category and cannot be closed until the tutorial ends.
 */
#include "pen/shop/PenSelector.h"
#include "pen/hint/PenHintPopup.h"
#include "pen/shop/ColorBoard.h"
#include "pen/shop/PenCategoryPopup.h"
#include "pen/shop/PenCoinShortagePopup.h"
#include "pen/shop/PenSelectPopup.h"

#include "app/common/UserDefaultKey.h"
#include "app/common/UserDefaultUtil.h"
#include "app/popup/ErrorPopup.h"
#include "game/area/hint/TutorialMask.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "player/coin/AnimateCounter.h"
#include "player/coin/CoinDropLayer.h"
#include "player/coin/FixedCoinBox.h"
#include "player/coin/SlideInCoinBoxLayer.h"
#include "tests/pen/PenShopFixture.h"
#include "ui/effect/GrayScaleShader.h"
#include "ui/menu/Button.h"
#include "ui/menu/CoinButton.h"
#include "ui/menu/RoundButton.h"

#include <gtest/gtest.h>

namespace {

// A player who owns the pencil (1, one pen) and the ballpoints (3, three pens) and may buy
// the coloured pencils (4, 100 coins); the other standard categories show their hints.
class PenSelectorTest : public PenShopFixture {
protected:
    static constexpr int PENCIL = 1;
    static constexpr int BALLPOINT = 3;
    static constexpr int COLORED_PENCIL = 4;
    // Neither owned nor available after SetUp, so it stands for the locked state.
    static constexpr int CRAYON = 5;

    void SetUp() override
    {
        PenShopFixture::SetUp();
        user->ownCategory(BALLPOINT);
        user->setAvailable(COLORED_PENCIL);
        // Stored so that a test that reloads the user gets this player back.
        user->saveUserData();
    }

    PenSelectPopup* openShop(bool tutorial = false)
    {
        shop = PenSelectPopup::create(nullptr);
        EXPECT_NE(shop, nullptr);
        // The mode is set before the popup opens, so the shop already comes up locked and focused
        // on the tutorial's category.
        shop->setTutorial(tutorial);
        PopupManager::getInstance()->open(shop, scene);
        runFrames(1);
        // Both members are replaced on every call and refer to the shop opened last.
        selector = shop->getSelector();
        return shop;
    }

    // Gives the place in the showcase, which is not the category number. A category that is
    // missing fails the test and yields 0, so the caller goes on with the first one.
    int positionOf(int category) const
    {
        const auto& categories = selector->getCategories();
        for (std::size_t i = 0; i < categories.size(); ++i) {
            if (categories[i].getIndex() == category) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << "category " << category << " is not in the showcase";
        return 0;
    }

    // Drags the carousel to the offset, as a finger's drag reports every change.
    void scrollTo(float offset) { selector->getTableView()->setContentOffset(platform::Vec2(offset, 0.0f)); }
    // Cells are 160 wide and offset 0 centres the first category, so position 3 needs offset -480.
    void focus(int category) { scrollTo(-160.0f * static_cast<float>(positionOf(category))); }

    platform::Node* thumbnail(int cell) const
    {
        // The table gives null for a cell it does not currently hold, and the thumbnail is null
        // then too.
        platform::TableViewCell* live = selector->getTableView()->cellAtIndex(cell);
        return live == nullptr ? nullptr : live->getChildByName("thumbnail");
    }
    platform::Node* frontThumbnail() const { return thumbnail(selector->getFrontCellIndex()); }

    // A button still fading or disabled counts as not shown. The cast is unchecked, so pass
    // nothing but menu items.
    static bool shows(const platform::Node* item)
    {
        return item != nullptr && item->isVisible() && item->getOpacity() == 255 &&
            static_cast<const platform::MenuItem*>(item)->isEnabled();
    }
    bool useShown() const
    {
        return selector->getUseButton()->getOpacity() == 255 && selector->getUseButton()->isEnabled();
    }
    bool coinShown() const { return shows(selector->getCoinButton()); }

    void pressBack() { PopupManager::getInstance()->informAndroidBackKeyEvent(); }

    PenSelectPopup* shop = nullptr;
    PenSelector* selector = nullptr;
};

TEST_F(PenSelectorTest, TheFrontCellsCategoryDecidesTheButtonsAndTheThumbnailsLook)
{
    openShop();
    // The pencil, the player's pen, is the first category: the carousel stays at offset 0.
    EXPECT_EQ(selector->getTableView()->getContentOffset().x, 0.0f);
    // Cells 0 and 1 are the empty ones at the start, which let the first category reach the
    // centre.
    EXPECT_EQ(selector->getFrontCellIndex(), 2);
    EXPECT_FLOAT_EQ(frontThumbnail()->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(thumbnail(3)->getScale(), 0.4f) << "a resting neighbour";

    struct Case {
        int category;
        bool use;
        bool palette;
        bool coin;
        bool hint;
        std::uint8_t opacity;
        bool grey;
        bool lock;
    };
    // One row for each state: owned with several colours, owned with one, for sale, and locked.
    // The palette needs more than one pen to choose from. Categories not owned are grey at opacity
    // 100, and the locked one alone carries the extra child on its thumbnail.
    for (const Case& c : {Case {BALLPOINT, true, true, false, false, 255, false, false},
                          Case {PENCIL, true, false, false, false, 255, false, false},
                          Case {COLORED_PENCIL, false, false, true, false, 100, true, false},
                          Case {CRAYON, false, false, false, true, 100, true, true}}) {
        SCOPED_TRACE(c.category);
        focus(c.category);
        EXPECT_EQ(selector->getFocusedCategory(), c.category);
        EXPECT_EQ(useShown(), c.use);
        EXPECT_EQ(shows(selector->getPaletteButton()), c.palette);
        EXPECT_EQ(coinShown(), c.coin);
        EXPECT_EQ(shows(selector->getHintButton()), c.hint);
        EXPECT_EQ(frontThumbnail()->getOpacity(), c.opacity);
        const platform::GLProgram* program = static_cast<platform::Sprite*>(frontThumbnail())->getGLProgram();
        // The null test keeps a sprite without a program from passing as grey should the shader be
        // missing as well.
        EXPECT_EQ(program != nullptr && program == GrayScaleShader::getShaderProgram(), c.grey);
        EXPECT_EQ(frontThumbnail()->getChildByName("thumbnail_rock") != nullptr, c.lock);
    }
    // The loop ended on the crayon, which has no palette, so a category that shows both buttons is
    // brought back. The palette's right edge has to stand 20 left of the use button's left edge.
    focus(BALLPOINT);
    const RoundButton* use = selector->getUseButton();
    const Button* palette = selector->getPaletteButton();
    EXPECT_FLOAT_EQ(palette->getPositionX(),
                    use->getPositionX() - use->getContentSize().width / 2.0f - palette->getContentSize().width / 2.0f -
                        20.0f);
}

TEST_F(PenSelectorTest, ThumbnailsScaleWithTheirDistanceFromTheCentre)
{
    openShop();
    struct Case {
        float offset;
        int front;
        float frontScale;
        float frontX;
        int neighbour;
        float neighbourScale;
    };
    // From offset -160 the second category is in front; 40 either side it stays on the centre
    // line at full size; at a cell's edge both it and the neighbour coming in are at 0.7.
    for (const Case& c : {Case {-160.0f, 3, 1.0f, 80.0f, 4, 0.4f}, Case {-200.0f, 3, 1.0f, 120.0f, 4, 0.4f},
                          Case {-120.0f, 3, 1.0f, 40.0f, 2, 0.4f}, Case {-240.0f, 3, 0.7f, 80.0f, 4, 0.7f},
                          Case {-220.0f, 3, 0.85f, 80.0f, 4, 0.55f}}) {
        SCOPED_TRACE(c.offset);
        scrollTo(c.offset);
        EXPECT_EQ(selector->getFrontCellIndex(), c.front);
        // At -220 the front cell is 60 past its resting place and 20 short of the edge. Its scale
        // is then halfway between 0.7 and 1, or 0.85, and the neighbour's halfway between 0.4 and
        // 0.7, or 0.55.
        EXPECT_NEAR(thumbnail(c.front)->getScale(), c.frontScale, 1e-4f);
        // Positions are within the cell. At -200 the cell has moved 40 left and the thumbnail 40
        // right, from 80 to 120, so it stays put on screen.
        EXPECT_FLOAT_EQ(thumbnail(c.front)->getPositionX(), c.frontX);
        EXPECT_NEAR(thumbnail(c.neighbour)->getScale(), c.neighbourScale, 1e-4f);
    }
}

TEST_F(PenSelectorTest, ATouchedCellComesToTheCentreAndTheEmptyEndsDoNothing)
{
    openShop();
    runFor(1.0f);
    platform::TableView* table = selector->getTableView();
    const platform::Rect view = table->getViewRect();
    EXPECT_FLOAT_EQ(view.origin.x, 168.0f) << "the carousel stands centred in the shop";
    // At offset 0 this is the middle of cell 3, the second category: 560 from the view's left
    // edge, while the centre is at 400.
    tap(view.origin + platform::Vec2(3.5f * 160.0f, view.size.height / 2.0f));
    // The carousel glides to the touched cell, so the offset is read after it has had time to
    // arrive.
    runFor(0.5f);
    EXPECT_FLOAT_EQ(table->getContentOffset().x, -160.0f);
    EXPECT_EQ(selector->getFocusedCategory(), selector->getCategories()[1].getIndex());

    scrollTo(0.0f);
    // The handler is called directly for both empty cells. Bringing cell 0 to the centre would
    // need an offset of 320, and the carousel has to stay at 0.
    selector->tableCellTouched(table, table->cellAtIndex(0));
    selector->tableCellTouched(table, table->cellAtIndex(1));
    runFor(0.5f);
    EXPECT_FLOAT_EQ(table->getContentOffset().x, 0.0f);
}

TEST_F(PenSelectorTest, AChosenColourShowsOnTheFrontUntilUseAndScrollingClosesTheBoard)
{
    // Puts the player on a trial first, so that the check after the use button has something to
    // see ending.
    UserDefaultUtil::resetCountForPenTrial();
    UserDefaultUtil::incrementPlayCountForPenTrial();
    ASSERT_TRUE(UserDefaultUtil::isOnTrialPen());
    openShop();
    focus(BALLPOINT);
    press(selector->getPaletteButton());
    EXPECT_TRUE(selector->getColorBoard()->getShown());
    EXPECT_EQ(selector->getBoardBackground()->getOpacity(), 204);
    // Ten points leave the ballpoint in front, so it is the scrolling that closes the board and
    // not a change of category.
    scrollTo(-160.0f * static_cast<float>(positionOf(BALLPOINT)) - 10.0f);
    EXPECT_FALSE(selector->getColorBoard()->getShown()) << "scrolling closes the board";
    EXPECT_EQ(selector->getBoardBackground()->getOpacity(), 0);

    focus(BALLPOINT);
    press(selector->getPaletteButton());
    // The third swatch is fully grown after 0.2 s, so it can be pressed by now.
    runFor(0.5f);
    press(selector->getColorBoard()->getSwatches()[2]);
    // The thumbnail's tag holds the number of the colour it shows.
    EXPECT_EQ(frontThumbnail()->getTag(), 2);
    EXPECT_FALSE(selector->getColorBoard()->getShown());
    EXPECT_EQ(user->getPenIndex(), PenFactory::create(PENCIL, 0).getIndex()) << "shown, not chosen";

    // Rebuilt cells show the colour of the player's pen again.
    selector->reloadAndresetView();
    // The player's pen is still the pencil, so the ballpoint falls back to its first colour and
    // the earlier choice of 2 is gone.
    EXPECT_EQ(frontThumbnail()->getTag(), 0);
    press(selector->getPaletteButton());
    runFor(0.5f);
    press(selector->getColorBoard()->getSwatches()[1]);
    press(selector->getUseButton());
    // The colour picked after the reload counts.
    EXPECT_EQ(user->getPenIndex(), PenFactory::create(BALLPOINT, 1).getIndex());
    EXPECT_FALSE(UserDefaultUtil::isOnTrialPen()) << "using a pen ends a trial";
    EXPECT_EQ(openCount(), 0u);
}

TEST_F(PenSelectorTest, TheBackKeyClosesTheShopButNotInTutorialMode)
{
    openShop();
    pressBack();
    EXPECT_EQ(openCount(), 0u);

    giveCoins(100);
    openShop(true);
    EXPECT_EQ(selector->getFocusedCategory(), COLORED_PENCIL) << "the tutorial holds category 4";
    EXPECT_FALSE(selector->getTableView()->isTouchEnabled());
    EXPECT_FALSE(shop->getCloseButton()->isVisible());
    ASSERT_NE(shop->getTutorialMask(), nullptr);
    // As a child of the scene the mask is not removed along with the shop's own nodes; the shop
    // has to take it away when the tutorial ends.
    EXPECT_EQ(shop->getTutorialMask()->getParent(), scene);
    pressBack();
    // Touches the place where the hidden close button stands, which must not react.
    tap(test_support::drawnCentre(shop->getCloseButton()));
    EXPECT_EQ(openCount(), 1u);
}

TEST_F(PenSelectorTest, BuyingSpendsTheCoinsOwnsTheCategoryAndOffersUse)
{
    // More than the price of 100, so the 30 left over prove that the price was taken and not the
    // whole balance.
    giveCoins(130);
    openShop();
    focus(COLORED_PENCIL);
    ASSERT_TRUE(coinShown());
    press(selector->getCoinButton());

    EXPECT_EQ(user->getCoin(), 30);
    EXPECT_TRUE(user->isCategoryOwned(COLORED_PENCIL));
    EXPECT_EQ(frontThumbnail()->getOpacity(), 255) << "the thumbnail loses its grey";
    EXPECT_FLOAT_EQ(frontThumbnail()->getScale(), 1.0f);
    EXPECT_EQ(selector->getFocusedCategory(), COLORED_PENCIL);
    EXPECT_TRUE(useShown());
    EXPECT_FALSE(coinShown());
    // The counter runs to its new value, so its label is read once it has had time to get there.
    runFor(1.0f);
    EXPECT_EQ(shop->getCoinBox()->getCounter()->getLabel()->getString(), "30");

    // The save holds it.
    user->restoreUserData();
    // The user is read back from the save, so a purchase that was never stored would show up here.
    EXPECT_EQ(user->getCoin(), 30);
    EXPECT_TRUE(user->isCategoryOwned(COLORED_PENCIL));
}

TEST_F(PenSelectorTest, ShortOfCoinsTheShopOffersAVideoWhenOneCanBeShown)
{
    struct Case {
        int network;
        bool videoReady;
        bool offer;
    };
    // An offer needs both a network and a video that is ready; the second and third case each take
    // one of them away.
    for (const Case& c : {Case {1, true, true}, Case {0, true, false}, Case {1, false, false}}) {
        // Names the case by two digits, network then video: 11, 1 and 10.
        SCOPED_TRACE(c.network * 10 + c.videoReady);
        // Set before the shortage popup is created, because the popup has its video button or
        // lacks it from the start.
        javaSide.network().setStatus(c.network);
        javaSide.ads().setVideoReady(c.videoReady);
        openShop();
        focus(COLORED_PENCIL);
        press(selector->getCoinButton());
        auto* shortage = topPopup<PenCoinShortagePopup>();
        ASSERT_NE(shortage, nullptr);
        const platform::Node* video = shortage->getMenu()->getChildByTag(PenCoinShortagePopup::VIDEO_BUTTON_TAG);
        EXPECT_EQ(video != nullptr, c.offer);
        const platform::Node* coin = nullptr;
        const platform::Node* message = nullptr;
        // The coin and the message are picked out of the card by type: the sprite that is not the
        // shadow and the label that is not the title.
        for (platform::Node* child : shortage->getCard()->getChildren()) {
            if (dynamic_cast<platform::Sprite*>(child) != nullptr && child != shortage->getFloatingShadow()) {
                coin = child;
            } else if (dynamic_cast<platform::Label*>(child) != nullptr && child != shortage->getTitleLabel()) {
                message = child;
            }
        }
        ASSERT_NE(coin, nullptr);
        const float middle = 250.0f + shortage->getTitleLabel()->getContentSize().height / 4.0f;
        // With a message below it the coin moves up by 25; alone it stays on the middle line.
        EXPECT_FLOAT_EQ(coin->getPositionY(), c.offer ? middle + 25.0f : middle);
        EXPECT_EQ(message != nullptr, c.offer);
        if (message != nullptr) {
            EXPECT_FLOAT_EQ(coin->getPositionY() - coin->getContentSize().height / 2.0f - 20.0f,
                            message->getPositionY() + message->getContentSize().height / 2.0f)
                << "the message's top 20 below the coin";
        }
        const auto* button = static_cast<const platform::Node*>(shortage->getMenu()->getChildren().back());
        // The button's lower edge stands 40 above the menu's origin, whatever its height.
        EXPECT_FLOAT_EQ(button->getPositionY(), button->getContentSize().height / 2.0f + 40.0f);
        // Closing spends nothing and starts no video.
        pressBack();
        // Any answer still waiting arrives before the checks, so a video started by mistake would
        // have its chance to pay.
        deliverAnswers();
        EXPECT_EQ(user->getCoin(), 0);
        EXPECT_EQ(topPopup<PenSelectPopup>(), shop);
        // Closes the shop as well, so the next case opens a new one under its own network and
        // video state.
        PopupManager::getInstance()->closeAll();
        runFrames(1);
    }
}

TEST_F(PenSelectorTest, AWatchedVideoPaysTenCoinsAndAMissedOneShowsTheError)
{
    // The tenth watched video makes the video pens (18) available.
    for (int video = 0; video < 10; ++video) {
        UserDefaultUtil::increment(user_default::CustomEvent::WATCH_VIDEO_COUNT);
    }
    // Five short of the price: the shortage popup opens, and a single reward of ten is enough to
    // lift the balance above 100.
    giveCoins(95);
    openShop();
    focus(COLORED_PENCIL);
    // The missed video comes first because it leaves the balance at 95. After a paid one the same
    // button would buy the category and no shortage popup would open.
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched);
        // An answer of 1 means the video was watched and 0 that it was missed.
        javaSide.ads().setVideoAnswer(platform::ScriptedAnswer<int>::atOnce(watched ? 1 : 0));
        selector->onTouchCoinBuyButton(selector->getCoinButton());
        auto* shortage = topPopup<PenCoinShortagePopup>();
        ASSERT_NE(shortage, nullptr);
        press(shortage->getMenu()->getChildByTag(PenCoinShortagePopup::VIDEO_BUTTON_TAG));
        deliverAnswers();
        EXPECT_EQ(user->getCoin(), watched ? 105 : 95);
        EXPECT_EQ(topPopup<ErrorPopup>() != nullptr, !watched);
        if (!watched) {
            // The popup on top has to go in either branch, so that the shop is in front again for
            // what follows.
            PopupManager::getInstance()->close(topPopup<ErrorPopup>());
        } else {
            ASSERT_NE(topPopup<PenCategoryPopup>(), nullptr) << "the reward's unlock opens above the shop";
            EXPECT_EQ(topPopup<PenCategoryPopup>()->getCategory(), 18);
            PopupManager::getInstance()->close(topPopup<PenCategoryPopup>());
        }
    }
    EXPECT_TRUE(coinShown());
    EXPECT_EQ(selector->getCoinButton()->getPriceLabel()->getColor(), platform::Color3B(255, 255, 255))
        << "now affordable";
    runFor(1.0f);
    EXPECT_EQ(shop->getCoinBox()->getCounter()->getLabel()->getString(), "105");
    int coinLayers = 0;
    for (platform::Node* child : selector->getChildren()) {
        // Counts a child once if it is either kind of coin layer. Two rounds ran but only one
        // paid, so a missed video that also added layers would push the count past 2.
        coinLayers +=
            dynamic_cast<SlideInCoinBoxLayer*>(child) != nullptr || dynamic_cast<CoinDropLayer*>(child) != nullptr;
    }
    EXPECT_EQ(coinLayers, 2);

    // A video that ends after the shop has closed still pays and saves.
    press(selector->getCoinButton());
    // 105 less the price of 100. The remaining 5 leave the crayon out of reach, which brings up
    // the shortage popup again.
    EXPECT_EQ(user->getCoin(), 5);
    focus(CRAYON);
    user->setAvailable(CRAYON);
    // The crayon came into focus while it was still locked, so its buttons have to be worked out
    // again before the coin button can be pressed.
    selector->updateMenu();
    press(selector->getCoinButton());
    auto* shortage = topPopup<PenCoinShortagePopup>();
    ASSERT_NE(shortage, nullptr);
    // Unlike the answers above, this one does not come at once; it is still due when the popups
    // close and arrives after the time is moved on.
    javaSide.ads().setVideoAnswer(platform::ScriptedAnswer<int> {1, 1.0f, 1});
    press(shortage->getMenu()->getChildByTag(PenCoinShortagePopup::VIDEO_BUTTON_TAG));
    PopupManager::getInstance()->closeAll();
    // Lets the closed popups go before the answer arrives, so the payment cannot lean on the shop
    // or its selector.
    runFrames(2);
    javaSide.advanceTime(2.0f);
    deliverAnswers();
    // The 5 left from the purchase and the reward of 10.
    EXPECT_EQ(user->getCoin(), 15);
    user->restoreUserData();
    EXPECT_EQ(user->getCoin(), 15);
}

TEST_F(PenSelectorTest, TheTutorialEndsWhenItsPurchaseFailsAndAfterUse)
{
    giveCoins(100);
    openShop(true);
    press(selector->getCoinButton());
    // The balance was exactly the price, which also leaves the player without coins for the second
    // half of this test.
    EXPECT_EQ(user->getCoin(), 0);
    ASSERT_TRUE(useShown());
    press(selector->getUseButton());
    EXPECT_EQ(shop->getTutorialMask(), nullptr);
    EXPECT_EQ(openCount(), 0u);
    EXPECT_EQ(PenFactory::create(user->getPenIndex()).getCategory(), COLORED_PENCIL);
    // Looks on the scene itself, since the mask is attached there and not to the shop.
    for (platform::Node* child : scene->getChildren()) {
        EXPECT_EQ(dynamic_cast<TutorialMask*>(child), nullptr);
    }

    // Short of coins, the tutorial gives way before the shortage popup opens.
    user->setPenPossession({1 | (1 << 2), 0, 0});
    // The possession set just before holds bits 0 and 2, the pencil and the ballpoints. That takes
    // the coloured pencils bought above away again, so they can be for sale once more.
    user->saveUserData();
    user->setAvailable(COLORED_PENCIL);
    openShop(true);
    ASSERT_TRUE(coinShown());
    press(selector->getCoinButton());
    // While the tutorial runs, the back key, the close button and scrolling are all off. A player
    // who cannot pay would be stuck in the shop, so these come back before the shortage popup
    // shows.
    EXPECT_FALSE(shop->isTutorial());
    EXPECT_EQ(shop->getTutorialMask(), nullptr);
    EXPECT_TRUE(shop->getCloseButton()->isVisible());
    EXPECT_TRUE(selector->getTableView()->isTouchEnabled());
    ASSERT_NE(topPopup<PenCoinShortagePopup>(), nullptr);
    // The first press closes the shortage popup, the second the shop beneath it.
    pressBack();
    pressBack();
    EXPECT_EQ(openCount(), 0u) << "the shop closes by the back key again";
}

} // namespace
