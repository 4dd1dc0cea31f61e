/*
 * Checks the share popup from its layout to the result its caller hears, and the offers that open
 * it. A share goes out when a button is pressed and is counted once the player comes back, which
 * comeBack() plays through as a background and a foreground. Counted shares can unlock a pen
 * category, and a reward share makes the player own one; both then show the category's popup above
 * the share popup. The offers depend on stored times, cleared stages and owned categories, so the
 * tests set these first and then step frames until the popup is open.
 */
#include "app/common/LocalizeManager.h"
#include "app/common/UserDefaultUtil.h"
#include "app/common/WindowUtil.h"
#include "app/popup/CardPopupAction.h"
#include "core/scene/SceneManager.h"
#include "game/area/LevelManager.h"
#include "pen/PenFactory.h"
#include "pen/shop/PenCategoryPopup.h"
#include "platform/text/Label.h"
#include "platform/ui/MenuItem.h"
#include "player/data/UserDataManager.h"
#include "service/share/SharePopup.h"
#include "service/share/ShareUtil.h"
#include "tests/app/PopupSceneFixture.h"
#include "tests/support/SharedHeadlessContext.h"
#include "tests/support/WindowlessView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* SOCIAL = "jp/co/zofarin/libzfcore/social/request/SocialRequest";

class ShareTest : public PopupSceneFixture {
protected:
    void SetUp() override
    {
        PopupSceneFixture::SetUp();
        director->setRenderHost(sharedRenderHost(8, 8));
        // The pen catalogue the start-up reads.
        PenFactory::loadCategoryData();
        PenFactory::loadPenData();
        // Counts how often a share sends the player to another app; the hook takes the place of
        // the background cycle, which comeBack() runs by hand.
        standIns.hooks().backgroundCycle = [this] { ++leftForAnotherApp; };
        UserDataManager::getInstance()->restoreUserData();
    }

    void TearDown() override
    {
        // The render host is shared, so the director lets go of it before the fixture below is
        // torn down.
        director->setRenderHost(nullptr);
        PopupSceneFixture::TearDown();
    }

    // The player comes back from the app the share went to.
    void comeBack()
    {
        // The Java side has to finish with the share before the game returns to the foreground,
        // and the frames after that carry the result to the popup.
        standIns.waitForJavaThread();
        zf::core::SceneManager::getInstance()->onEnterBackground();
        zf::core::SceneManager::getInstance()->onEnterForeground();
        step(10);
    }

    static zf::core::ShareContent content()
    {
        zf::core::ShareContent shared;
        shared.setText("text");
        shared.setUrl("https://plinkora.example");
        shared.setTags({"Plinkora"});
        return shared;
    }

    static platform::Node* preview(float width, float height)
    {
        platform::Node* node = platform::Node::create();
        node->setContentSize(platform::Size(width, height));
        return node;
    }

    // The compact layout is opened without a preview. Null comes back when no popup is open or the
    // last opened one is not a share popup, so callers check it before they press anything.
    SharePopup* openShare(SharePopup::ResultCallback callback, bool compact = false)
    {
        ShareUtil::share(content(), compact ? nullptr : preview(400, 300), std::move(callback), compact);
        const auto& open = manager()->getOpenPopups();
        return open.empty() ? nullptr : dynamic_cast<SharePopup*>(open.back());
    }

    // The tags stand in button order, so comparing the list checks both which networks are offered
    // and where they stand.
    static std::vector<int> tags(const SharePopup* popup)
    {
        std::vector<int> found;
        for (platform::MenuItem* button : popup->getShareButtons()) {
            found.push_back(button->getTag());
        }
        return found;
    }

    static void clearStoryStages(int count)
    {
        // Twelve stages make an area: with a count of 16, i = 15 clears stage 3 of area 1.
        for (int i = 0; i < count; ++i) {
            LevelManager::getInstance()->setPlayable(i / 12);
            LevelManager::getInstance()->setLevelCleared(stage::Information(i / 12, i % 12));
        }
    }

    int leftForAnotherApp = 0;
};

TEST_F(ShareTest, AShareThatCameBackIsCountedAndUnlocksBeforeTheCallerHearsItAndClosingCountsNothing)
{
    // Nine shares are counted beforehand so that the first one below is the tenth, the count at
    // which a category unlocks.
    for (int i = 0; i < 9; ++i) {
        UserDefaultUtil::increment(user_default::CustomEvent::SHARE_COUNT);
    }
    // 3 and 2 are the tags of the first two buttons, the two pressed below.
    standIns.social().setInstalledTargets({3, 2});
    std::vector<SharePopup::ShareResult> results;
    bool unlockedFirst = false;
    SharePopup* popup = openShare([&](SharePopup::ShareResult result) {
        results.push_back(result);
        // Looks at the state from inside the first callback: the count must already be 10 and the
        // category's popup already on top. Checked after comeBack() this would prove nothing about
        // the order, as the second share has raised the count to 11 by then.
        if (results.size() == 1) {
            unlockedFirst = UserDefaultUtil::getCount(user_default::CustomEvent::SHARE_COUNT) == 10 &&
                dynamic_cast<PenCategoryPopup*>(manager()->getOpenPopups().back()) != nullptr;
        }
    });
    ASSERT_NE(popup, nullptr);
    press(popup->getShareButtons().at(0));
    press(popup->getShareButtons().at(1));
    comeBack();
    EXPECT_EQ(leftForAnotherApp, 2);
    EXPECT_TRUE(unlockedFirst);
    EXPECT_EQ(UserDefaultUtil::getCount(user_default::CustomEvent::SHARE_COUNT), 11);
    // The unlocked category's popup covers the share popup until it has flown out.
    auto* unlocked = dynamic_cast<PenCategoryPopup*>(manager()->getOpenPopups().back());
    ASSERT_NE(unlocked, nullptr);
    press(unlocked->getCloseButton());
    stepSeconds(CardPopupAction::CLOSE_SECONDS);
    press(popup->getCloseButton());
    EXPECT_EQ(
        results,
        (std::vector<SharePopup::ShareResult> {SharePopup::HANDED_OVER, SharePopup::HANDED_OVER, SharePopup::CLOSED}));
    EXPECT_EQ(UserDefaultUtil::getCount(user_default::CustomEvent::SHARE_COUNT), 11) << "closing counts nothing";
}

TEST_F(ShareTest, AResultAfterThePopupClosedReachesNoOne)
{
    std::vector<SharePopup::ShareResult> results;
    SharePopup* popup = openShare([&](SharePopup::ShareResult result) { results.push_back(result); });
    ASSERT_NE(popup, nullptr);
    press(popup->getShareButtons().at(0));
    // The popup goes away between the press and the return. closeAll() does not report CLOSED
    // either, unlike the close button and the back key, so the result list stays empty and the
    // share is not counted.
    manager()->closeAll();
    step(2);
    comeBack();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(UserDefaultUtil::getCount(user_default::CustomEvent::SHARE_COUNT), 0);
}

TEST_F(ShareTest, TheBackKeyClosesThePopupAndReportsClosed)
{
    std::vector<SharePopup::ShareResult> results;
    ASSERT_NE(openShare([&](SharePopup::ShareResult result) { results.push_back(result); }), nullptr);
    // True means that the popup took the key, so it goes no further.
    EXPECT_TRUE(manager()->informAndroidBackKeyEvent());
    EXPECT_EQ(results, std::vector<SharePopup::ShareResult> {SharePopup::CLOSED});
    EXPECT_EQ(manager()->getOpenedPopupCount(), 0u);
}

TEST_F(ShareTest, TheCompactLayoutOffersThreeNetworksAndTheSideLayoutAllSixInTwoColumns)
{
    SharePopup* compact = openShare(nullptr, true);
    ASSERT_NE(compact, nullptr);
    EXPECT_EQ(tags(compact), (std::vector<int> {3, 2, 5}));
    const auto& row = compact->getShareButtons();
    EXPECT_FLOAT_EQ(row[0]->getPositionY(), 60.0f);
    // Of three buttons the middle one stands at half the card's width when the row is centred.
    EXPECT_NEAR(row[1]->getPositionX(), SharePopup::CARD_WIDTH / 2, 0.01f) << "the row is centred";
    manager()->closeAll();

    SharePopup* side = openShare(nullptr);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(tags(side), (std::vector<int> {3, 2, 4, 5, 6, 1}));
    const auto& grid = side->getShareButtons();
    // The grid fills row by row: buttons 0 and 2 share a column, button 1 stands to the right of
    // 0, and the rows are 100 apart.
    EXPECT_FLOAT_EQ(grid[0]->getPositionX(), grid[2]->getPositionX());
    EXPECT_GT(grid[1]->getPositionX(), grid[0]->getPositionX());
    EXPECT_FLOAT_EQ(grid[0]->getPositionY() - grid[2]->getPositionY(), 100.0f);
    EXPECT_FALSE(side->isLargeLayout());
}

TEST_F(ShareTest, APreviewTallerThanTheSpaceShrinksToItAndASmallerOneKeepsItsSize)
{
    for (const float height : {300.0f, 900.0f}) {
        SCOPED_TRACE(height);
        platform::Node* shown = preview(400, height);
        SharePopup* popup = SharePopup::create(content(), shown, nullptr, false);
        ASSERT_NE(popup, nullptr);
        // The room for the preview is the card's height less the title and 85.5 for the rest. If
        // that came to 450, a preview 900 high would be scaled to 0.5, and one 300 high would stay
        // at 1 because previews are not enlarged.
        const float space = SharePopup::CARD_HEIGHT - popup->getTitleLabel()->getContentSize().height - 85.5f;
        EXPECT_FLOAT_EQ(shown->getScale(), height > space ? space / height : 1.0f);
    }
}

TEST_F(ShareTest, TheNearFourThreeScreenGrowsTheLayoutForAPreviewWiderThan600)
{
    // 1024 / 768 is 4:3. The ratio is asserted first, as the width of the preview makes a
    // difference on such a screen; 600 is the last width that keeps the normal layout.
    view->setFrameSize(1024, 768);
    ASSERT_EQ(WindowUtil::getDAR(), 3);
    EXPECT_TRUE(SharePopup::create(content(), preview(601, 300), nullptr, false)->isLargeLayout());
    EXPECT_FALSE(SharePopup::create(content(), preview(600, 300), nullptr, false)->isLargeLayout());
}

TEST_F(ShareTest, TheRewardOfferNeedsADaySixteenClearsAndACategoryNotOwned)
{
    // The key stores an int; 1700000000 still fits below 2147483647.
    const auto now = static_cast<int>(START_TIME);
    struct Case {
        const char* name;
        int lastOffer;
        int cleared;
        bool offered;
    };
    // Cleared stages only grow down the table.
    for (const Case& c : {Case {"fifteen cleared", now - 86400, 15, false}, Case {"too soon", now - 86399, 16, false},
                          Case {"due", now - 86400, 16, true}}) {
        SCOPED_TRACE(c.name);
        clearStoryStages(c.cleared);
        UserDefaultUtil::setIntegerForKey(user_default::Key::PEN_GET_SHARE_POPUP_SHOW_TIME, c.lastOffer);
        EXPECT_EQ(ShareUtil::showRewardSharePopupIfNeeded(), c.offered);
        // An offer made writes the current time and starts the next day's wait; a refused one
        // leaves the old time, so it does not put off the next try.
        EXPECT_EQ(UserDefaultUtil::getIntegerForKey(user_default::Key::PEN_GET_SHARE_POPUP_SHOW_TIME),
                  c.offered ? now : c.lastOffer);
    }
    // The offer has already answered true; these frames give its popup time to open.
    stepSeconds(0.3f);
    ASSERT_FALSE(manager()->getOpenPopups().empty());
    SharePopup* popup = dynamic_cast<SharePopup*>(manager()->getOpenPopups().back());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(tags(popup), (std::vector<int> {3, 2, 5}));
    EXPECT_EQ(popup->getContent().getTags(), std::vector<std::string> {"Plinkora"});
    EXPECT_EQ(popup->getContent().getUrl(), ShareUtil::SHARE_SITE_URL);
}

TEST_F(ShareTest, ARewardShareThatCameBackOwnsAndSavesTheCategory)
{
    UserDataManager* player = UserDataManager::getInstance();
    player->ownCategory(15);
    clearStoryStages(16);
    // The list holds both reward categories although 15 is already owned, and asking again changes
    // neither its content nor its order. Ownership is weighed when the offer is made.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(ShareUtil::rewardShareCategories(), (std::vector<int> {15, 39}));
    }
    ASSERT_TRUE(ShareUtil::showRewardSharePopupIfNeeded());
    stepSeconds(0.3f);
    ASSERT_FALSE(manager()->getOpenPopups().empty());
    SharePopup* popup = dynamic_cast<SharePopup*>(manager()->getOpenPopups().back());
    ASSERT_NE(popup, nullptr);
    // Still not owned with the popup open: the category is given for a share that came back, not
    // for the offer.
    EXPECT_FALSE(player->isCategoryOwned(39));
    press(popup->getShareButtons().at(0));
    comeBack();
    EXPECT_TRUE(player->isCategoryOwned(39)) << "the only category not owned";
    auto* acquired = dynamic_cast<PenCategoryPopup*>(manager()->getOpenPopups().back());
    EXPECT_NE(acquired, nullptr);

    // With the time at 0 and 16 stages cleared the offer would be due, so the refusal comes from
    // both categories being owned. The time stays 0 because nothing was offered.
    UserDefaultUtil::setIntegerForKey(user_default::Key::PEN_GET_SHARE_POPUP_SHOW_TIME, 0);
    EXPECT_FALSE(ShareUtil::showRewardSharePopupIfNeeded()) << "every reward owned";
    EXPECT_EQ(UserDefaultUtil::getIntegerForKey(user_default::Key::PEN_GET_SHARE_POPUP_SHOW_TIME), 0);
    EXPECT_FALSE(ShareUtil::showFestivalSharePopupIfNeeded(7));
    EXPECT_FALSE(ShareUtil::showFestivalSharePopupIfNeeded(0));
    // The festival popup does not depend on the rewards, as both are owned here; its argument
    // decides.
    EXPECT_TRUE(ShareUtil::showFestivalSharePopupIfNeeded(2));
}

TEST_F(ShareTest, AUserStageShareLinksTheStageAndNamesItsBuilder)
{
    UserDataManager::getInstance()->setId("12");
    // Shared from the user stage's play, whose scene holds the stage objects' sheet.
    sheets.hold(sprite::OBJECTS);
    struct Case {
        const char* builder;
        const char* text;
    };
    // The player's id is 12, so builder 12 gets the text for a stage of one's own and builder 13
    // the text for someone else's.
    for (const Case& c : {Case {"12", "SHARE_IMAGE_MADE_STAGE"}, Case {"13", "SHARE_IMAGE_CRAFT_STAGE"}}) {
        SCOPED_TRACE(c.builder);
        // Without this the popup of the first pass would still be open and could be taken for the
        // one of the second.
        manager()->closeAll();
        ShareUtil::showCraftStageSharePopup(c.builder, "345", "[]");
        stepSeconds(0.3f);
        ASSERT_FALSE(manager()->getOpenPopups().empty());
        auto* popup = dynamic_cast<SharePopup*>(manager()->getOpenPopups().back());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getContent().getUrl(), ShareUtil::SHARE_SITE_URL + "/stage/#/?id=345");
        EXPECT_EQ(popup->getContent().getTags(), (std::vector<std::string> {"Plinkora", "Plinkora_Builder"}));
        EXPECT_EQ(popup->getContent().getText(), LocalizeManager::getInstance()->localize(c.text));
        EXPECT_EQ(popup->getShareButtons().size(), 6u);
    }
    manager()->closeAll();
    // The id goes into the link as it is, so one that is not a plain number opens no popup instead
    // of giving "?id=../345".
    ShareUtil::showCraftStageSharePopup("12", "../345", "[]");
    stepSeconds(0.3f);
    EXPECT_EQ(manager()->getOpenedPopupCount(), 0u) << "no link for an id that is not one";
}

} // namespace
