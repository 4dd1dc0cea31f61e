/*
 * Tests the offer to try a pen: when it may be shown, which categories it presents and what it
 * reports when it closes. The fixture prepares a player one cleared stage short of the rule, so a
 * test clears a third stage to allow the offer. Tests that look at the popup itself go through
 * openOffer, which opens it by the procedure directly and collects the callback's answers in a
 * shared list. Button presses and the back key then drive the popup to its end.
 */
#include "pen/shop/ColorBoard.h"
#include "pen/trial/PenTrialPopup.h"
#include "pen/trial/PenTrialPopupProcedure.h"
#include "pen/trial/PenTrialSelector.h"

#include "app/common/UserDefaultUtil.h"
#include "core/RandEngine.h"
#include "platform/ui/MenuItemSprite.h"
#include "platform/ui/TableView.h"
#include "tests/pen/PenShopFixture.h"
#include "tests/support/GameSheets.h"
#include "ui/menu/Button.h"
#include "ui/menu/RoundButton.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A player with two stages cleared who may try the mechanical pencils (2), online with
// a video ready and 20 plays after the last offer.
class PenTrialTest : public PenShopFixture {
protected:
    void SetUp() override
    {
        // The base set-up must run first, because it creates the user that the next lines change.
        PenShopFixture::SetUp();
        user->setLevelCleared({0, 0});
        user->setLevelCleared({0, 1});
        user->setAvailable(2);
        user->saveUserData();
        // Both offer counters start from zero before the 20 plays are counted, so the interval
        // does not depend on what was stored earlier.
        UserDefaultUtil::resetShowCountForPenTrialButton();
        UserDefaultUtil::resetShowIntervalCountForPenTrialButton();
        for (int play = 0; play < 20; ++play) {
            UserDefaultUtil::incrementShowIntervalCountForPenTrialButton();
        }
    }

    static std::vector<int> indexes(const std::vector<Category>& categories)
    {
        std::vector<int> list;
        for (const Category& category : categories) {
            list.push_back(category.getIndex());
        }
        return list;
    }
    // The categories to offer, their thumbnails held as the play scene the offer opens over
    // holds them.
    std::vector<Category> offered(const std::vector<int>& list)
    {
        std::vector<Category> found;
        for (int index : list) {
            found.push_back(PenFactory::getCategoryData(index));
            // The thumbnails must be held before the popup is built from these categories, as
            // openOffer and the direct calls do by passing the result straight on.
            playSheets.holdThumbnails(index);
        }
        return found;
    }

    // Opens the offer, runs one frame and returns it, or null if the top popup is of another type
    // or none is open. The answer arrives later, through the callback, as a pair of pen index and
    // choice.
    PenTrialPopup* openOffer(const std::vector<int>& list)
    {
        PenTrialPopupProcedure::process(offered(list), user->getPenIndex(),
                                        [this](PenTrialPopup*, const Pen& pen, PenTrialPopup::Choice choice) {
                                            reported.push_back({pen.getIndex(), choice});
                                        });
        runFrames(1);
        return topPopup<PenTrialPopup>();
    }

    std::vector<std::pair<int, PenTrialPopup::Choice>> reported;
    GameSheets playSheets;
};

TEST_F(PenTrialTest, TheOfferNeedsProgressACategoryToTryANetworkAndAVideo)
{
    EXPECT_FALSE(PenTrialPopupProcedure::canShow()) << "two stages cleared";
    // The third cleared stage turns the answer to yes. This baseline matters: without it the
    // refusals below could come from the missing progress.
    user->setLevelCleared({0, 2});
    ASSERT_TRUE(PenTrialPopupProcedure::canShow());
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"every standard category owned",
         [this] {
             for (const Category& category : PenFactory::getAllCategories()) {
                 // Special categories are skipped, so owning the standard ones is already enough
                 // to withhold the offer.
                 if (!category.isSpecial()) {
                     user->ownCategory(category.getIndex());
                 }
             }
         }},
        {"nothing to try",
         [this] {
             // Back to a new player's availability, which takes away category 2 that the set-up
             // had opened.
             user->setPenAvailable({1, 0, 0});
         }},
        {"offline", [this] { javaSide.network().setStatus(0); }},
        {"no video", [this] { javaSide.ads().setVideoReady(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These are copies taken before the case spoils anything. All four conditions are put back
        // after each case, whichever one it touched, so the next case again fails for a single
        // reason.
        const auto possession = user->getPenPossession();
        const auto available = user->getPenAvailable();
        c.spoil();
        EXPECT_FALSE(PenTrialPopupProcedure::canShow());
        user->setPenPossession(possession);
        user->setPenAvailable(available);
        javaSide.network().setStatus(1);
        javaSide.ads().setVideoReady(true);
    }
}

TEST_F(PenTrialTest, TheOfferIfNeededOpensOnlyWhenTheRuleAllowsIt)
{
    // The refused case has to come first, since the cleared stage and the opened popup both stay
    // for the rest of the test.
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        if (allowed) {
            user->setLevelCleared({0, 2});
        }
        EXPECT_EQ(PenTrialPopupUtil::showPenTrialPopupIfNeeded(offered({5}), user->getPenIndex(), nullptr), allowed);
        runFrames(1);
        EXPECT_EQ(topPopup<PenTrialPopup>() != nullptr, allowed);
    }
}

TEST_F(PenTrialTest, UpToThreeCategoriesShowInOrderAndMoreAreDrawnAtRandom)
{
    struct Case {
        std::vector<int> given;
        int focused;
    };
    // With one or two categories the first has the focus, with three the middle one: 5, 5 and 6.
    for (const Case& c : {Case {{5}, 5}, Case {{5, 6}, 5}, Case {{5, 6, 7}, 6}}) {
        SCOPED_TRACE(c.given.size());
        PenTrialPopup* offer = openOffer(c.given);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(indexes(offer->getSelector()->getShowCategories()), c.given);
        EXPECT_EQ(offer->getSelector()->getFocusedCategory(), c.focused);
        // Closing and running a frame clears the popup away before the next case opens its own.
        PopupManager::getInstance()->closeAll();
        runFrames(1);
    }

    const std::vector<int> many = {5, 6, 7, 8, 9};
    // The expected draw repeats the popup's: the same seed, a shuffle of the whole list, then the
    // first three. The engine is shared, so another random draw between the second seeding and the
    // popup's shuffle would break the match.
    zf::core::RandEngine::SharedEngine.seed(11);
    std::vector<int> drawn = many;
    zf::core::RandEngine::SharedEngine.shuffle(drawn.begin(), drawn.end());
    drawn.resize(3);
    zf::core::RandEngine::SharedEngine.seed(11);
    PenTrialPopup* offer = openOffer(many);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(indexes(offer->getSelector()->getShowCategories()), drawn);
    // Focus goes to the middle of the three drawn, not to the middle of the list that was given.
    EXPECT_EQ(offer->getSelector()->getFocusedCategory(), drawn[1]);
    EXPECT_EQ(PenTrialPopup::create({}, user->getPenIndex(), nullptr), nullptr) << "nothing to offer, no popup";
}

TEST_F(PenTrialTest, TryLendsTheFrontColourAndClosingReportsThePlayersPen)
{
    // The ballpoints have three pens: a palette, and the colour chosen on the board.
    PenTrialPopup* offer = openOffer({3});
    ASSERT_NE(offer, nullptr);
    PenTrialSelector* selector = offer->getSelector();
    EXPECT_EQ(selector->getPaletteButton()->getOpacity(), 255);
    press(selector->getPaletteButton());
    // Gives the colour board half a second after the palette press before a swatch is pressed.
    runFor(0.5f);
    // Swatch 2 is the third colour and matches pen position 2, so the report below expects
    // create(3, 2).
    press(selector->getColorBoard()->getSwatches()[2]);
    press(selector->getTryButton());
    EXPECT_EQ(openCount(), 0u);

    // The pencil has one pen: no palette, its first pen.
    offer = openOffer({1});
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getSelector()->getPaletteButton()->getOpacity(), 0);
    EXPECT_FALSE(offer->getSelector()->getPaletteButton()->isEnabled());
    // The back key closes the offer without trying anything, which is reported as KEEP.
    PopupManager::getInstance()->informAndroidBackKeyEvent();

    const int own = user->getPenIndex();
    ASSERT_EQ(reported.size(), 2u);
    // The reports stand in closing order: TRY carries the pen picked on the board, KEEP the pen
    // the player already has.
    EXPECT_EQ(reported[0], std::make_pair(PenFactory::create(3, 2).getIndex(), PenTrialPopup::TRY));
    EXPECT_EQ(reported[1], std::make_pair(own, PenTrialPopup::KEEP));
    EXPECT_EQ(openCount(), 0u);
}

} // namespace
