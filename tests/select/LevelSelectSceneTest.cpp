/*
 * Runs the hub scene against a test stage service and checks what entry, touches and the back key
 * lead to. A typical case sets the story progress, fills a folder's cached list, puts the scene on
 * with openHub() and then drives cards, buttons or popups. Progress comes before the hub is
 * opened, because entry itself may unlock an area or open a notice. Service answers and animations
 * take time, so settle() and runFor() stand between an action and the checks on popups, the
 * running scene and the cached lists.
 */
#include "select/LevelSelectScene.h"
#include "ui/menu/RoundButton.h"

#include "app/common/UserDefaultUtil.h"
#include "app/popup/CardPopupAction.h"
#include "app/popup/ErrorPopup.h"
#include "core/scene/SceneManager.h"
#include "craft/editor/CraftTemplateSelectScene.h"
#include "craft/editor/EditorScene.h"
#include "craft/editor/StartCraftTutorialPopup.h"
#include "craft/play/CancelFavoriteConfirmPopup.h"
#include "craft/play/CraftGameScene.h"
#include "craft/play/CraftGameSceneData.h"
#include "craft/play/CraftStageDetailPopup.h"
#include "craft/play/DeleteStageConfirmPopup.h"
#include "craft/play/LimitCreateStagePopup.h"
#include "craft/service/StageCraftManager.h"
#include "festival/FestivalManager.h"
#include "festival/data/FestivalCondition.h"
#include "festival/data/FestivalDisplayData.h"
#include "festival/data/FestivalPackData.h"
#include "festival/data/FestivalRemainData.h"
#include "festival/data/FestivalStageData.h"
#include "festival/data/FestivalUnlockedStagesData.h"
#include "festival/hub/FestivalLevelCard.h"
#include "festival/scene/FestivalGameScene.h"
#include "game/scene/GameScene.h"
#include "game/scene/StageData.h"
#include "menu/UnlockAreaPopup.h"
#include "menu/notice/HouseAdPopup.h"
#include "menu/notice/InformationPopup.h"
#include "menu/notice/ReviewPopup.h"
#include "menu/notice/VersionUpPopup.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/storage/Clock.h"
#include "platform/storage/UserDefault.h"
#include "select/CraftSelectMenuLayer.h"
#include "select/LevelSelectSceneData.h"
#include "select/StageSelectLayer.h"
#include "select/table/FolderTable.h"
#include "select/table/FolderTableCell.h"
#include "select/table/StageTable.h"
#include "select/table/StageTableCell.h"
#include "service/share/SharePopup.h"
#include "service/share/ShareUtil.h"
#include "service/status/StatusManager.h"
#include "tests/select/CatalogueFixture.h"
#include "tests/select/HubFixture.h"
#include "tests/support/DrawnBox.h"
#include "tests/support/ServedStatusFile.h"
#include "tests/support/StageServiceFixture.h"
#include "ui/LevelCard.h"
#include "ui/menu/Button.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The Java class under which callsTo() looks up logged calls such as openUrl and exitApplication.
constexpr const char* DEVICE = "jp/co/zofarin/libzfcore/util/DeviceUtils";

class LevelSelectSceneTest : public test_support::WithStageService<select_test::HubFixture> {
protected:
    void SetUp() override
    {
        WithStageService::SetUp();
        catalogue = StageCraftManager::getInstance();
        // With the craft tutorial marked as finished, the add button goes on to the stage limit or
        // the template picker. The test of that button clears the flag to reach the tutorial
        // popup.
        UserDefaultUtil::setBoolForKey(user_default::Key::CRAFT_TUTORIAL_FINISHED, true);
    }

    void TearDown() override
    {
        // Drops the festival pack that browseFestivalPack() put into the manager, so the next test
        // doesn't start with it.
        FestivalManager::destroyInstance();
        WithStageService::TearDown();
    }

    // The first count story stages cleared, with every area they complete followed by a
    // playable one, so no area unlock greets the hub.
    void clearStoryStages(int count)
    {
        // Stage i is place i % 12 of area i / 12, so i = 15 is stage 3 of area 1.
        for (int i = 0; i < count; ++i) {
            manager->setLevelCleared(stage::Information(i / 12, i % 12));
        }
        // The division rounds down, so a partly cleared area opens nothing: 16 stages make only
        // area 1 playable, and 9 stages make none.
        for (int area = 1; area <= count / 12; ++area) {
            manager->setPlayable(area);
        }
    }

    // The catalogue's cached list of the folder: count records, the first `published` of them published.
    void cacheStages(Folder::Type folder, int count, int published = 0)
    {
        StageCraftManager::StageList list(static_cast<std::size_t>(count));
        // The ids run s0, s1 and so on, and later checks name them. Published records come first:
        // with 24 records and none published, all of them are private.
        for (int i = 0; i < count; ++i) {
            list[static_cast<std::size_t>(i)].stageId = "s" + std::to_string(i);
            list[static_cast<std::size_t>(i)].structure = "{}";
            list[static_cast<std::size_t>(i)].status =
                i < published ? stage::remote::PUBLISHED : stage::remote::PRIVATE;
        }
        // The list reaches the catalogue the way a real one does, through a request. The store is
        // therefore emptied and filled first, the folder's offset is reset before the fetch, and
        // settle() lets the answer arrive before the count is read.
        store.clear();
        select_test::serveStages(store, PLAYER_ID, folder, list);
        catalogue->resetRemoteSerarchOffset(folder);
        catalogue->getRemoteStages(folder, nullptr);
        settle();
        // A failure here leaves only this helper; the calling test runs on with whatever the
        // catalogue holds.
        ASSERT_EQ(catalogue->getStageNum(folder), count);
    }

    LevelSelectScene* openHub(Folder::Type folder, LevelSelect::Mode mode, stage::Index index = stage::Index())
    {
        LevelSelectScene* hub = LevelSelectScene::create(LevelSelectSceneData::create(folder, mode, index));
        // An EXPECT, because the ASSERT macros can't be used in a function that returns a value.
        EXPECT_NE(hub, nullptr);
        director->replaceScene(hub);
        // The frames let the new scene enter, and settle() then deals with what its entry has
        // asked for. A test that replaces the returned hub and goes on using it has to retain it
        // first.
        runFrames(2);
        settle();
        return hub;
    }

    // The user-made stage's card as the stage table would hand it over.
    static LevelCard* userCard(const std::string& id, stage::remote::Status status = stage::remote::PUBLISHED)
    {
        stage::remote::Information record;
        record.stageId = id;
        record.status = status;
        // An empty id also gets an empty structure. Together they make the card without a stage,
        // whose touch must start nothing.
        record.structure = id.empty() ? "" : "{}";
        return LevelCard::create(StageData::create(record, 0), LevelCard::Type(0));
    }

    // Touches a button of the bar across the top of the hub.
    void pressBarButton(LevelSelectScene* hub, HomeMenuLayer::ButtonType button)
    {
        // The bar's buttons carry their button type as the child tag.
        press(hub->getHomeMenu()->getChildByTag(button));
    }

    void pressBackKey()
    {
        // Sends the press and the release but runs no frame. The caller decides how much time
        // passes before it checks the outcome.
        view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), true);
        view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), false);
    }

    std::vector<std::string> callsTo(const std::string& method) const
    {
        std::vector<std::string> arguments;
        for (const auto& entry : javaSide->registry().getCalls(DEVICE)) {
            if (entry.method == method) {
                // Only the first argument is kept. A call without arguments still adds an empty
                // string, so the size of the result is the number of calls.
                arguments.push_back(entry.arguments.empty() ? "" : entry.stringAt(0));
            }
        }
        return arguments;
    }

    // A button that is visible but disabled doesn't count as shown.
    static bool shown(Button* button) { return button->isVisible() && button->isEnabled(); }

    StageCraftManager* catalogue = nullptr;
    test_support::ServedStatusFile statusFile;
};

TEST_F(LevelSelectSceneTest, TheCraftMenuOpensForOwnStagesAndFavouritesAndKeepsDeleteOnlyOverStages)
{
    clearStoryStages(12);
    struct Case {
        Folder::Type folder;
        int cached;
        bool addShown;
        bool deleteBeforeEntry;
        bool deleteAfterEntry;
    };
    for (const Case& c : {
             // On creation the delete button shows for own stages and favourites whatever their
             // lists hold; entry then hides it when the list is empty. The add button belongs to
             // own stages alone, and the story folder has neither.
             Case {Folder::BASIC, 0, false, false, false},
             Case {Folder::MYSTAGE, 0, true, true, false},
             Case {Folder::MYSTAGE, 3, true, true, true},
             Case {Folder::FAVORITE, 0, false, true, false},
             Case {Folder::FAVORITE, 3, false, true, true},
         }) {
        SCOPED_TRACE(::testing::Message() << "folder " << c.folder << ", " << c.cached << " cached");
        if (c.cached > 0) {
            cacheStages(c.folder, c.cached);
        }
        // The hub is created here rather than by openHub(), because the buttons have to be read
        // once between creation and entry.
        LevelSelectScene* hub =
            LevelSelectScene::create(LevelSelectSceneData::create(c.folder, LevelSelect::STAGE_SELECT, stage::Index()));
        ASSERT_NE(hub, nullptr);
        CraftSelectMenuLayer* craft = hub->getCraftMenu();
        EXPECT_EQ(craft->isVisible(), c.addShown || c.deleteBeforeEntry);
        EXPECT_EQ(shown(craft->getAddButton()), c.addShown);
        EXPECT_EQ(shown(craft->getDeleteButton()), c.deleteBeforeEntry);
        director->replaceScene(hub);
        runFrames(2);
        EXPECT_EQ(shown(craft->getDeleteButton()), c.deleteAfterEntry);
        EXPECT_EQ(hub->getStageSelectLayer()->getMode(), LevelSelect::STAGE_SELECT);
    }
}

TEST_F(LevelSelectSceneTest, TheSceneStacksItsLayersUnderTheHomeMenu)
{
    clearStoryStages(12);
    LevelSelectScene* hub = openHub(Folder::BASIC, LevelSelect::AREA_SELECT, stage::Index(0, 0));
    EXPECT_FLOAT_EQ(hub->getHomeMenu()->getBoundingBox().getMaxY(), hub->getContentSize().height);
    // The browser takes the height that the bar at the top leaves over.
    EXPECT_FLOAT_EQ(hub->getStageSelectLayer()->getContentSize().height,
                    hub->getContentSize().height - HomeMenuLayer::HEIGHT);
    EXPECT_FLOAT_EQ(hub->getCraftMenu()->getPositionY(), LevelSelectScene::CRAFT_MENU_BOTTOM_MARGIN);
    const auto& children = hub->getChildren();
    // Gives a node's place in the scene's child list. The checks below fix the order there: the
    // bar first, then the browser, then the craft menu.
    const auto at = [&](platform::Node* node) {
        return std::find(children.begin(), children.end(), node) - children.begin();
    };
    EXPECT_LT(at(hub->getHomeMenu()), at(hub->getStageSelectLayer()));
    EXPECT_LT(at(hub->getStageSelectLayer()), at(hub->getCraftMenu()));
    EXPECT_EQ(static_cast<int>(hub->getScreenType()), LevelSelectScene::SCREEN_TYPE);
}

TEST_F(LevelSelectSceneTest, EntryUnlocksTheEarnedAreaThenTheNoticeFollowsAndNoPenTriggerFires)
{
    // Nine stages are less than a full area, so clearStoryStages() makes no area playable here (9
    // / 12 = 0). Area 1 being playable afterwards is the work of the hub's entry.
    clearStoryStages(9);
    ASSERT_TRUE(statusFile.use(R"({"version":{"android":"9.9.9"}})"));
    openHub(Folder::BASIC, LevelSelect::AREA_SELECT);
    EXPECT_TRUE(manager->isPlayable(1));
    ASSERT_NE(topPopup<UnlockAreaPopup>(), nullptr);
    EXPECT_EQ(topPopup<UnlockAreaPopup>()->getArea(), 1);
    // The area popup is already open after entry, while the notice needs a little longer. Both
    // stay open, and the count of 2 rules out a third popup.
    runFor(0.15f);
    ASSERT_NE(topPopup<VersionUpPopup>(), nullptr) << "the notice opens on top of the area popup";
    EXPECT_EQ(popups()->getOpenedPopupCount(), 2u);
}

TEST_F(LevelSelectSceneTest, DuringTheTutorialOnlyTheVersionPromptMayShow)
{
    // No stage is cleared yet, so the information notice is held back although the status offers
    // it.
    ASSERT_TRUE(statusFile.use(R"({"information":{"android":{"id":7,"image_url":"https://news.example/7.png"}}})"));
    openHub(Folder::BASIC, LevelSelect::AREA_SELECT);
    runFor(0.2f);
    EXPECT_FALSE(isOpen<InformationPopup>());

    // One cleared stage is enough to let the same status open its notice. The third entry then
    // finds id 7 already shown.
    clearStoryStages(1);
    openHub(Folder::BASIC, LevelSelect::AREA_SELECT);
    runFor(0.2f);
    ASSERT_TRUE(isOpen<InformationPopup>());
    popups()->closeAll();
    openHub(Folder::BASIC, LevelSelect::AREA_SELECT);
    runFor(0.2f);
    EXPECT_FALSE(isOpen<InformationPopup>()) << "once per id";
}

TEST_F(LevelSelectSceneTest, TheRewardShareWaitsForAnEntryWithoutTheInformationNotice)
{
    // Sixteen stages are one full area and four more. Area 1 is made playable beforehand, so no
    // area popup gets in the way.
    clearStoryStages(16);
    ASSERT_TRUE(statusFile.use(R"({"information":{"android":{"id":8,"image_url":"https://news.example/8.png"}}})"));
    // The first entry shows the information notice and the share popup has to wait. On the second
    // entry id 8 has been shown, which leaves room for the share.
    openHub(Folder::BASIC, LevelSelect::AREA_SELECT);
    runFor(0.4f);
    ASSERT_TRUE(isOpen<InformationPopup>());
    EXPECT_FALSE(isOpen<SharePopup>());
    popups()->closeAll();
    openHub(Folder::BASIC, LevelSelect::AREA_SELECT);
    runFor(0.4f);
    EXPECT_FALSE(isOpen<InformationPopup>());
    EXPECT_TRUE(isOpen<SharePopup>());
}

TEST_F(LevelSelectSceneTest, EachEntryOpensOnlyTheFirstNoticeThatIsDue)
{
    // Clock is set through static calls, so the time chosen here isn't bound to this test;
    // useSystemClock() hands it back at the end.
    platform::Clock::setTime(1'800'000'000);
    clearStoryStages(1);
    // All four notices are offered from the start, so the popup that opens shows their order of
    // precedence. That order is the one of the array below.
    ASSERT_TRUE(statusFile.use(R"({"version":{"android":"9.9.9"},)"
                               R"("information":{"android":{"id":7,"image_url":"https://news.example/7.png"}},)"
                               R"("review":{"android":{"display_enable":true,"clear_stage_threshold":1}},)"
                               R"("house_ad":{"flexible_image_url":"https://shop.example/ad.png"}})"));
    const std::function<bool()> notices[] = {
        [] { return isOpen<VersionUpPopup>(); },
        [] { return isOpen<InformationPopup>(); },
        [] { return isOpen<ReviewPopup>(); },
        [] { return isOpen<HouseAdPopup>(); },
    };
    // Each notice, once shown, waits a day or for good, so the next entry reaches the next one.
    for (std::size_t entry = 0; entry <= std::size(notices); ++entry) {
        SCOPED_TRACE(entry);
        openHub(Folder::BASIC, LevelSelect::AREA_SELECT);
        runFor(0.2f);
        EXPECT_EQ(popups()->getOpenedPopupCount(), entry < std::size(notices) ? 1u : 0u);
        if (entry < std::size(notices)) {
            EXPECT_TRUE(notices[entry]());
        }
        popups()->closeAll();
    }
    platform::Clock::useSystemClock();
}

TEST_F(LevelSelectSceneTest, TheHouseAdOpensOnlyASecureLink)
{
    clearStoryStages(1);
    for (const std::string link : {"https://shop.example/app", "http://shop.example/app", "intent://x", ""}) {
        SCOPED_TRACE(link);
        // Clearing the stored time and count makes the ad due again. Without this, the ad shown
        // for one link could keep the next round from getting a popup.
        platform::UserDefault::getInstance()->setIntegerForKey("house_ad_shown_time", 0);
        platform::UserDefault::getInstance()->setIntegerForKey("house_ad_shown_count", 0);
        ASSERT_TRUE(statusFile.use(
            R"({"house_ad":{"flexible_image_url":"https://shop.example/ad.png","link_url":{"android":")" + link +
            "\"}}}"));
        // The log is emptied so that an openUrl call from the link before isn't counted in this
        // round.
        javaSide->registry().clearLog();
        openHub(Folder::BASIC, LevelSelect::AREA_SELECT);
        runFor(0.2f);
        HouseAdPopup* ad = topPopup<HouseAdPopup>();
        ASSERT_NE(ad, nullptr);
        ad->onPictureTouched();
        EXPECT_EQ(popups()->getOpenedPopupCount(), 0u);
        // rfind() with position 0 tests only the start of the text. The plain http link fails
        // because its fifth character is a colon, not an s; the empty link fails too. The popup
        // closes in each case, but only a link that passes is opened.
        const bool secure = link.rfind("https://", 0) == 0;
        EXPECT_EQ(callsTo("openUrl"), secure ? std::vector<std::string> {link} : std::vector<std::string> {});
    }
}

TEST_F(LevelSelectSceneTest, TheBackKeyGoesToAPopupFirstThenBackOneViewAndQuitsOnlyFromTheFolders)
{
    clearStoryStages(12);
    LevelSelectScene* hub = openHub(Folder::BASIC, LevelSelect::AREA_SELECT);
    // Opened by hand, apart from the player's progress, so that the first key press has a popup to
    // close.
    PopupManager::getInstance()->open(UnlockAreaPopup::create(3, nullptr), nullptr);
    pressBackKey();
    runFor(0.5f);
    EXPECT_EQ(hub->getStageSelectLayer()->getMode(), LevelSelect::AREA_SELECT) << "the popup took the key";
    EXPECT_EQ(popups()->getOpenedPopupCount(), 0u);

    pressBackKey();
    runFor(0.8f);
    EXPECT_EQ(hub->getStageSelectLayer()->getMode(), LevelSelect::FOLDER_SELECT);
    EXPECT_TRUE(callsTo("exitApplication").empty());
    // The quit is logged while the key is being handled, so no frame has to run before the check.
    pressBackKey();
    EXPECT_EQ(callsTo("exitApplication").size(), 1u);
}

TEST_F(LevelSelectSceneTest, ATouchedCardStartsWhatItsFolderAndDeleteModeCallFor)
{
    clearStoryStages(12);
    enum Outcome { NOTHING, STORY_PLAY, EDITOR, DETAIL, DELETE_CONFIRM, FAVORITE_CONFIRM };
    struct Case {
        const char* name;
        Folder::Type folder;
        bool deleteMode;
        bool story;
        std::string id;
        stage::remote::Status status;
        Outcome outcome;
    };
    // In the story folder only a story card starts a play. Elsewhere a private own stage goes to
    // the editor and a published one to its detail popup. Delete mode asks its question only for
    // own stages and favourites; in another folder the touch does nothing.
    const Case cases[] = {
        {"story card", Folder::BASIC, false, true, "", stage::remote::PRIVATE, STORY_PLAY},
        {"user card in the story folder", Folder::BASIC, false, false, "a", stage::remote::PUBLISHED, NOTHING},
        {"private own stage", Folder::MYSTAGE, false, false, "a", stage::remote::PRIVATE, EDITOR},
        {"published own stage", Folder::MYSTAGE, false, false, "a", stage::remote::PUBLISHED, DETAIL},
        {"hot stage", Folder::HOT, false, false, "a", stage::remote::PUBLISHED, DETAIL},
        {"one builder's stage", Folder::ONE_BUILDER, false, false, "a", stage::remote::PUBLISHED, DETAIL},
        {"card without a stage", Folder::NEW, false, false, "", stage::remote::PUBLISHED, NOTHING},
        {"delete mode, hot", Folder::HOT, true, false, "a", stage::remote::PUBLISHED, NOTHING},
        {"delete mode, own", Folder::MYSTAGE, true, false, "a", stage::remote::PRIVATE, DELETE_CONFIRM},
        {"delete mode, favourites", Folder::FAVORITE, true, false, "a", stage::remote::PUBLISHED, FAVORITE_CONFIRM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelSelectScene* hub = openHub(Folder::BASIC, LevelSelect::STAGE_SELECT);
        // The hub opens on the story stages and only its folder type is switched. That is enough
        // for the choice made on a touch, and no list has to be cached for each folder.
        hub->getStageSelectLayer()->setFolderType(c.folder);
        LevelCard* card = c.story ? LevelCard::create(StageData::create(stage::Information(0, 3)), LevelCard::Type(0))
                                  : userCard(c.id, c.status);
        ASSERT_NE(card, nullptr);
        StageTableCell* cell = hub->getStageSelectLayer()->getStageTable()->getFocusedCell();
        // The handler is called directly, so the card needn't be one the table shows. The cell is
        // passed only in delete mode.
        hub->onStageSelected(c.deleteMode ? cell : nullptr, card, c.deleteMode);
        // A play or the editor is there once the card's expansion has run.
        runFor(c.outcome == STORY_PLAY || c.outcome == EDITOR ? 0.5f : FRAME_DT);
        platform::Scene* running = director->getRunningScene();
        // Each outcome is compared both ways, so a case also fails when something other than the
        // expected scene or popup appears.
        EXPECT_EQ(dynamic_cast<GameScene*>(running) != nullptr, c.outcome == STORY_PLAY);
        EXPECT_EQ(dynamic_cast<EditorScene*>(running) != nullptr, c.outcome == EDITOR);
        EXPECT_EQ(topPopup<CraftStageDetailPopup>() != nullptr, c.outcome == DETAIL);
        EXPECT_EQ(topPopup<DeleteStageConfirmPopup>() != nullptr, c.outcome == DELETE_CONFIRM);
        EXPECT_EQ(topPopup<CancelFavoriteConfirmPopup>() != nullptr, c.outcome == FAVORITE_CONFIRM);
        if (c.outcome == NOTHING) {
            EXPECT_EQ(running, hub);
            EXPECT_EQ(popups()->getOpenedPopupCount(), 0u);
        }
        popups()->closeAll();
    }
}

TEST_F(LevelSelectSceneTest, TheDetailPopupWritesOnlyTogglesTheServiceTookWhenItCloses)
{
    clearStoryStages(12);
    cacheStages(Folder::NEW, 2, 2);
    struct Case {
        const char* name;
        bool serviceUp;
        std::vector<std::pair<CraftStageDetailPopup::Choice, toggle::state>> toggles;
        bool like;
        bool favorite;
    };
    using P = CraftStageDetailPopup;
    for (const Case& c : {
             Case {"like", true, {{P::LIKE, toggle::FIRST}}, true, false},
             // A like cannot be taken back: the second touch sends and changes nothing.
             Case {"like and unlike", true, {{P::LIKE, toggle::FIRST}, {P::LIKE, toggle::SECOND}}, true, false},
             Case {"a like the service refused", false, {{P::LIKE, toggle::FIRST}}, false, false},
             Case {"favourite", true, {{P::FAVORITE, toggle::FIRST}}, false, true},
             Case {"a favourite the service refused", false, {{P::FAVORITE, toggle::FIRST}}, false, false},
         }) {
        SCOPED_TRACE(c.name);
        // The list is served and fetched anew for each case, so a like or favourite written by the
        // case before can't pass for this one's result.
        cacheStages(Folder::NEW, 2, 2);
        LevelSelectScene* hub = openHub(Folder::NEW, LevelSelect::STAGE_SELECT);
        LevelCard* card = hub->getStageSelectLayer()->getStageTable()->getStageCard(stage::Index(0, 0));
        ASSERT_NE(card, nullptr);
        press(card);
        auto* detail = topPopup<CraftStageDetailPopup>();
        ASSERT_NE(detail, nullptr);
        // The service goes down only once the list is loaded and the popup is open, so what it
        // refuses is the toggle and not the stages.
        setServiceUp(c.serviceUp);
        for (const auto& toggle : c.toggles) {
            // The toggle is handed to the popup's handler, and settle() after each one lets the
            // answer come in before the next toggle or the closing touch.
            detail->onReviewStateChanged(toggle.first == P::LIKE ? craft::review::LIKE : craft::review::FAVORITE,
                                         toggle.second);
            settle();
        }
        setServiceUp(true);
        press(detail->getCloseButton());
        EXPECT_EQ(popups()->getOpenedPopupCount(), 0u);
        // Read only after the popup has closed, since that is when an accepted toggle is written
        // to the cached list.
        const stage::remote::Information cached = catalogue->getStages(Folder::NEW).front();
        EXPECT_EQ(cached.like, c.like);
        EXPECT_EQ(cached.favorite, c.favorite);
        // The hub's own toggle marks must be down again after closing, whether the service took
        // the toggle or refused it.
        EXPECT_FALSE(hub->isLikeToggled());
        EXPECT_FALSE(hub->isFavoriteToggled());
        popups()->closeAll();
    }
}

TEST_F(LevelSelectSceneTest, PlayingAfterALikeStartsWithTheLikedStage)
{
    clearStoryStages(12);
    cacheStages(Folder::NEW, 1, 1);
    LevelSelectScene* hub = openHub(Folder::NEW, LevelSelect::STAGE_SELECT);
    LevelCard* card = hub->getStageSelectLayer()->getStageTable()->getStageCard(stage::Index(0, 0));
    ASSERT_NE(card, nullptr);
    press(card);
    auto* detail = topPopup<CraftStageDetailPopup>();
    ASSERT_NE(detail, nullptr);
    detail->onReviewStateChanged(craft::review::LIKE, toggle::FIRST);
    // The service has to accept the like before the play button is touched, or the play would
    // start from a stage that isn't liked yet.
    settle();
    press(detail->getPlayButton());
    runFor(0.6f);
    auto* play = dynamic_cast<CraftGameScene*>(director->getRunningScene());
    ASSERT_NE(play, nullptr);
    // The popup is never closed by hand here, so the like has to reach the play through the play
    // button.
    EXPECT_TRUE(play->getData()->getStageData()->getRemoteInformation().like);
    EXPECT_EQ(play->getData()->getFolderType(), Folder::NEW);
}

TEST_F(LevelSelectSceneTest, TheAddButtonOpensTheTutorialTheLimitOrTheTemplatePicker)
{
    clearStoryStages(12);
    // With 24 own stages the list is full, and the add button answers with the limit popup instead
    // of the picker.
    cacheStages(Folder::MYSTAGE, 24);
    LevelSelectScene* hub = openHub(Folder::MYSTAGE, LevelSelect::STAGE_SELECT);
    Button* add = hub->getCraftMenu()->getAddButton();
    press(add);
    auto* limit = topPopup<LimitCreateStagePopup>();
    ASSERT_NE(limit, nullptr);
    EXPECT_NE(limit->getDeleteButton(), nullptr) << "the stage select offers DELETE";
    touchOnCard(limit, limit->getDeleteButton());
    EXPECT_EQ(popups()->getOpenedPopupCount(), 0u);
    EXPECT_TRUE(hub->getStageSelectLayer()->isRemovable());
    // Waits out the card's closing time before the add button is touched again.
    runFor(CardPopupAction::CLOSE_SECONDS);
    press(add);
    limit = topPopup<LimitCreateStagePopup>();
    ASSERT_NE(limit, nullptr);
    // Delete mode is already on from the first round, so this touch would reveal a button that
    // toggles the mode instead of setting it.
    touchOnCard(limit, limit->getDeleteButton());
    EXPECT_TRUE(hub->getStageSelectLayer()->isRemovable()) << "DELETE never switches delete mode off";

    UserDefaultUtil::setBoolForKey(user_default::Key::CRAFT_TUTORIAL_FINISHED, false);
    // The list is emptied as well, so the limit can't come up in place of the tutorial.
    cacheStages(Folder::MYSTAGE, 0);
    runFor(CardPopupAction::CLOSE_SECONDS);
    press(add);
    EXPECT_NE(topPopup<StartCraftTutorialPopup>(), nullptr);
    popups()->closeAll();
    runFor(CardPopupAction::CLOSE_SECONDS);

    // With the tutorial finished and no stages cached, neither popup stands between the add button
    // and the picker.
    UserDefaultUtil::setBoolForKey(user_default::Key::CRAFT_TUTORIAL_FINISHED, true);
    press(add);
    runFor(0.7f);
    EXPECT_NE(dynamic_cast<CraftTemplateSelectScene*>(director->getRunningScene()), nullptr);
}

TEST_F(LevelSelectSceneTest, DeletingAnOwnStageTakesEffectOnlyWhenTheServiceDidIt)
{
    clearStoryStages(12);
    struct Case {
        const char* name;
        bool serviceUp;
        int publishing;
        int publishingAfter;
        int cachedAfter;
        bool errorShown;
        // What the delete answers instead of the store's answer.
        const char* answer;
    };
    // A success takes the publishing count from 3 to 2 and leaves one of the two cached stages; a
    // count of 0 stays 0. An answer whose result is false or absent is treated like a failed
    // request: both numbers stay and the error popup opens.
    for (const Case& c : {
             Case {"deleted", true, 3, 2, 1, false, nullptr},
             Case {"the count never goes below 0", true, 0, 0, 1, false, nullptr},
             Case {"the service failed", false, 3, 3, 2, true, nullptr},
             Case {"the service kept it", true, 3, 3, 2, true, R"({"result":false})"},
             Case {"an answer without a result", true, 3, 3, 2, true, "{}"},
         }) {
        SCOPED_TRACE(c.name);
        // Puts the store's own routes back first, because a fixed answer set for one case would
        // otherwise still serve the next.
        store.install(service);
        if (c.answer != nullptr) {
            const std::string json = c.answer;
            // The lambda keeps its own copy of the text, since the local string is gone by the
            // time the request is made.
            service.route("v1/craft/stage/delete",
                          [json](const test_support::TestWebService::Parameters&) { return json; });
        }
        cacheStages(Folder::MYSTAGE, 2);
        manager->setPublishingStageCount(c.publishing);
        LevelSelectScene* hub = openHub(Folder::MYSTAGE, LevelSelect::STAGE_SELECT);
        StageTable* table = hub->getStageSelectLayer()->getStageTable();
        StageTableCell* cell = table->getFocusedCell();
        ASSERT_NE(cell, nullptr);
        LevelCard* card = cell->getStageCard(stage::Index(0, 1));
        ASSERT_NE(card, nullptr);
        hub->onStageSelected(cell, card, true);
        auto* confirm = topPopup<DeleteStageConfirmPopup>();
        ASSERT_NE(confirm, nullptr);
        EXPECT_NE(confirm->getStageImage(), nullptr) << "the question shows the stage";
        // Switched only after the list is loaded and the question is open, so a failure concerns
        // the delete request alone.
        setServiceUp(c.serviceUp);
        press(confirm->getAllowButton());
        EXPECT_EQ(topPopup<DeleteStageConfirmPopup>(), nullptr);
        // The card leaves only after the answer and some animation time, so settle() runs on both
        // sides of the wait before the results are read.
        settle();
        settle();
        runFor(1.5f);
        settle();
        settle();
        EXPECT_EQ(manager->getPublishingStageCount(), c.publishingAfter);
        EXPECT_EQ(catalogue->getStageNum(Folder::MYSTAGE), c.cachedAfter);
        EXPECT_EQ(topPopup<ErrorPopup>() != nullptr, c.errorShown);
        // The error flag also stands for the card being kept: the cell still has it exactly when
        // the delete didn't succeed.
        EXPECT_EQ(cell->getStageCard(stage::Index(0, 1)) != nullptr, c.errorShown) << "the card stays on failure";
        setServiceUp(true);
        popups()->closeAll();
    }
}

TEST_F(LevelSelectSceneTest, RemovingTheOnlyFavouriteHidesTheDeleteButtonAndKeepsTheOffset)
{
    clearStoryStages(12);
    // With a single favourite, one removal empties the list and the cell together, and that must
    // take the delete button away too.
    cacheStages(Folder::FAVORITE, 1, 1);
    LevelSelectScene* hub = openHub(Folder::FAVORITE, LevelSelect::STAGE_SELECT);
    StageTableCell* cell = hub->getStageSelectLayer()->getStageTable()->getFocusedCell();
    ASSERT_NE(cell, nullptr);
    LevelCard* card = cell->getStageCard(stage::Index(0, 0));
    ASSERT_NE(card, nullptr);
    hub->onStageSelected(cell, card, true);
    press(topPopup<CancelFavoriteConfirmPopup>()->getAllowButton());
    settle();
    runFor(1.5f);
    settle();
    EXPECT_EQ(catalogue->getStageNum(Folder::FAVORITE), 0);
    EXPECT_TRUE(cell->isEmpty());
    EXPECT_EQ(catalogue->getRemoteSearchOffset(Folder::FAVORITE), 0) << "the offset never goes below 0";
    EXPECT_FALSE(hub->getCraftMenu()->getDeleteButton()->isVisible());
}

TEST_F(LevelSelectSceneTest, RemovingAFavouriteTakesEffectOnlyOnStatusZero)
{
    clearStoryStages(12);
    // Only a status of 0 removes the stage. Another number, or an answer without a status, keeps
    // both favourites and opens the error popup.
    for (const auto& [json, removed] : std::vector<std::pair<std::string, bool>> {
             {R"({"status":0})", true}, {R"({"status":1})", false}, {R"({"status":2})", false}, {"{}", false}}) {
        SCOPED_TRACE(json);
        // A plain copy, because a lambda can't capture a structured binding before C++20.
        const std::string answer = json;
        service.route("v1/craft/stage/favorite/delete",
                      [answer](const test_support::TestWebService::Parameters&) { return answer; });
        cacheStages(Folder::FAVORITE, 2, 2);
        LevelSelectScene* hub = openHub(Folder::FAVORITE, LevelSelect::STAGE_SELECT);
        StageTableCell* cell = hub->getStageSelectLayer()->getStageTable()->getFocusedCell();
        ASSERT_NE(cell, nullptr);
        hub->onStageSelected(cell, cell->getStageCard(stage::Index(0, 0)), true);
        press(topPopup<CancelFavoriteConfirmPopup>()->getAllowButton());
        settle();
        runFor(1.5f);
        // The last request is read, as those of earlier rounds may still be in the log. The id s0
        // is the one cacheStages() gives to the first record.
        EXPECT_EQ(service.received("v1/craft/stage/favorite/delete").back().parameters.at("stage_id"), "s0");
        EXPECT_EQ(catalogue->getStageNum(Folder::FAVORITE), removed ? 1 : 2);
        EXPECT_EQ(topPopup<ErrorPopup>() != nullptr, !removed);
        popups()->closeAll();
    }
}

TEST_F(LevelSelectSceneTest, AnAnswerForAHubThatIsNoLongerShownChangesNothing)
{
    clearStoryStages(12);
    cacheStages(Folder::MYSTAGE, 2);
    manager->setPublishingStageCount(2);
    LevelSelectScene* left = openHub(Folder::MYSTAGE, LevelSelect::STAGE_SELECT);
    // Opening the next hub takes this one off the director. The extra reference keeps it and its
    // cell usable until the release() at the end.
    left->retain();
    StageTableCell* cell = left->getStageSelectLayer()->getStageTable()->getFocusedCell();
    ASSERT_NE(cell, nullptr);
    openHub(Folder::BASIC, LevelSelect::AREA_SELECT);
    ASSERT_FALSE(left->isRunning());

    // The hub that was left is driven by hand. Its request is answered while another hub is
    // running, and the count, the cached list and the cell's two cards must all stay as they were.
    left->onStageSelected(cell, cell->getStageCard(stage::Index(0, 0)), true);
    press(topPopup<DeleteStageConfirmPopup>()->getAllowButton());
    settle();
    runFor(1.5f);
    settle();
    EXPECT_EQ(manager->getPublishingStageCount(), 2);
    EXPECT_EQ(catalogue->getStageNum(Folder::MYSTAGE), 2);
    EXPECT_EQ(cell->getStageCards().size(), 2u);
    left->release();
}

TEST_F(LevelSelectSceneTest, TheShareButtonSharesTheAreaOnlyFromTheStoryStages)
{
    clearStoryStages(12);
    struct Case {
        Folder::Type folder;
        LevelSelect::Mode mode;
        const char* text;
    };
    // The area text needs both the story folder and the stage view. The area strip, or another
    // folder in the stage view, gives the general game text.
    for (const Case& c : {
             Case {Folder::BASIC, LevelSelect::AREA_SELECT, "SHARE_IMAGE_PLAY_GAME"},
             Case {Folder::BASIC, LevelSelect::STAGE_SELECT, "SHARE_IMAGE_AREA"},
             Case {Folder::NEW, LevelSelect::STAGE_SELECT, "SHARE_IMAGE_PLAY_GAME"},
         }) {
        SCOPED_TRACE(c.text);
        LevelSelectScene* hub = openHub(c.folder, c.mode);
        pressBarButton(hub, HomeMenuLayer::SHARE);
        // The popup is looked for only after a few frames, not straight after the touch.
        runFrames(3);
        SharePopup* share = topPopup<SharePopup>();
        ASSERT_NE(share, nullptr);
        EXPECT_EQ(share->getContent().getText(), LocalizeManager::getInstance()->localize(c.text));
        EXPECT_EQ(share->getContent().getTags(), std::vector<std::string> {"Plinkora"});
        EXPECT_EQ(share->getContent().getUrl(), ShareUtil::SHARE_SITE_URL);
        EXPECT_NE(share->getContent().getLocalImage().find("shareImage.png"), std::string::npos);
        EXPECT_NE(share->getPreview(), nullptr);
        popups()->closeAll();
    }
}

TEST_F(LevelSelectSceneTest, OnlyACompletedShareCountsAndTheAreaPreviewShrinksForTwelveCards)
{
    clearStoryStages(12);
    LevelSelectScene* hub = openHub(Folder::BASIC, LevelSelect::STAGE_SELECT);
    pressBarButton(hub, HomeMenuLayer::SHARE);
    runFrames(3);
    SharePopup* share = topPopup<SharePopup>();
    ASSERT_NE(share, nullptr);
    const std::size_t cards = hub->getStageSelectLayer()->getStageIndexes().size();
    const float previewScale = share->getPreview()->getScale();
    // This is an upper bound, not an exact scale: more than six cards must shrink to 0.6 or less,
    // and fewer may stay at full size.
    EXPECT_LE(previewScale, cards > 6 ? 0.6f : 1.0f) << "the popup only ever scales a preview down";

    touchOnCard(share, share->getShareButtons().at(0));
    EXPECT_EQ(UserDefaultUtil::getCount(user_default::CustomEvent::SHARE_COUNT), 0) << "not before the player is back";
    // Coming back to the foreground is what completes the share. The touch on the share button
    // alone leaves the count at 0.
    zf::core::SceneManager::getInstance()->onEnterForeground();
    runFrames(10);
    EXPECT_EQ(UserDefaultUtil::getCount(user_default::CustomEvent::SHARE_COUNT), 1);
    std::vector<std::string> recorded;
    for (const auto& call : javaSide->registry().getCalls("jp/co/zofarin/libzfcore/aws/AWSAnalyticsManager")) {
        // Other calls to the class are passed over. The whole list is compared afterwards, so an
        // event recorded twice would fail the test.
        if (call.method == "recordEvent") {
            recorded.push_back(call.stringAt(0) + "|" + call.stringAt(1));
        }
    }
    EXPECT_EQ(recorded, std::vector<std::string> {"Share Image|Plinkora,"}) << "share 0 reaches the cloud analytics";
    // Closing the popup after a completed share must not count it a second time.
    press(share->getCloseButton());
    EXPECT_EQ(UserDefaultUtil::getCount(user_default::CustomEvent::SHARE_COUNT), 1);
    EXPECT_EQ(popups()->getOpenedPopupCount(), 0u);
}

TEST_F(LevelSelectSceneTest, TheAreaPreviewIsDrawnOverItsOwnFrameOnTheCard)
{
    clearStoryStages(12);
    LevelSelectScene* hub = openHub(Folder::BASIC, LevelSelect::STAGE_SELECT);
    pressBarButton(hub, HomeMenuLayer::SHARE);
    runFrames(3);
    SharePopup* share = topPopup<SharePopup>();
    ASSERT_NE(share, nullptr);
    // The boxes are taken as drawn on the screen, so the card's opening time has to pass before
    // they are measured.
    runFor(CardPopupAction::OPEN_SECONDS);
    platform::Node* preview = share->getPreview();
    auto* picture = childOf<platform::RenderTexture>(preview);
    ASSERT_NE(picture, nullptr);
    const platform::Rect frame = test_support::drawnBox(preview);
    const platform::Rect drawn = test_support::drawnBox(picture);
    // All four edges are compared, so a picture that is shifted or of the wrong size fails by more
    // than half a point on at least one side.
    EXPECT_NEAR(drawn.getMinX(), frame.getMinX(), 0.5f);
    EXPECT_NEAR(drawn.getMinY(), frame.getMinY(), 0.5f);
    EXPECT_NEAR(drawn.getMaxX(), frame.getMaxX(), 0.5f);
    EXPECT_NEAR(drawn.getMaxY(), frame.getMaxY(), 0.5f);
    EXPECT_TRUE(test_support::liesInside(drawn, test_support::drawnBox(share->getCard())));
}

// The browsed festival pack: `count` stages with the ids f0, f1, ...
FestivalPackData* browseFestivalPack(int count)
{
    std::string stages;
    for (int position = 0; position < count; ++position) {
        // The comma goes before each entry but the first, which keeps the array valid for one
        // stage and for a count of 0.
        stages += std::string(position > 0 ? "," : "") + "{\"stage_id\":\"f" + std::to_string(position) +
            "\",\"structure\":\"{}\"}";
    }
    rapidjson::Document json;
    json.Parse(("{\"festival_id\":4,\"stages\":[" + stages + "]}").c_str());
    FestivalPackData* pack = FestivalPackData::create(json);
    FestivalManager::getInstance()->setCurrentPackData(pack);
    return pack;
}

TEST_F(LevelSelectSceneTest, TheFestivalViewFocusesThePackStageOfTheIndexWhenThePackHasIt)
{
    clearStoryStages(12);
    // An index stands for place area * 12 + stage in the pack. With 15 stages, (1, 2) is 14, the
    // last one, and (1, 3) is 15, one past the end, so nothing is focused.
    browseFestivalPack(15);
    struct Case {
        stage::Index index;
        const char* focus;
    };
    for (const Case& c :
         {Case {stage::Index(1, 2), "f14"}, Case {stage::Index(1, 3), ""}, Case {stage::Index(0, 0), "f0"}}) {
        SCOPED_TRACE(c.focus);
        // The focus is settled on creation, so this hub is never made the running scene.
        LevelSelectScene* hub =
            LevelSelectScene::create(LevelSelectSceneData::create(Folder::BASIC, LevelSelect::FESTIVAL_TABLE, c.index));
        ASSERT_NE(hub, nullptr);
        FestivalStageData* focus = hub->getStageSelectLayer()->getFestivalFocusStageData();
        EXPECT_EQ(focus != nullptr ? focus->getRemoteInformation().stageId : "", c.focus);
        // The grid paper keeps its drawing until the file it saves is written.
        runFrames(2);
    }
}

TEST_F(LevelSelectSceneTest, ALockedFestivalCardStartsNothing)
{
    clearStoryStages(12);
    FestivalPackData* pack = browseFestivalPack(2);
    LevelSelectScene* hub = openHub(Folder::BASIC, LevelSelect::AREA_SELECT);
    hub->onFestivalStageSelected(
        nullptr, FestivalLevelCard::create(pack->getStages().at(0), LevelCard::Type(0), festival::stage::LOCKED));
    // The same wait is long enough for the unlocked card below to reach its play, so a locked card
    // that did start one would be noticed here.
    runFor(0.5f);
    EXPECT_EQ(director->getRunningScene(), hub);
    hub->onFestivalStageSelected(
        nullptr, FestivalLevelCard::create(pack->getStages().at(1), LevelCard::Type(0), festival::stage::UNLOCKED));
    runFor(0.5f);
    EXPECT_NE(dynamic_cast<FestivalGameScene*>(director->getRunningScene()), nullptr);
}

TEST_F(LevelSelectSceneTest, OpeningOwnStagesOrFavouritesBringsTheCraftMenuItsListCallsFor)
{
    clearStoryStages(12);
    // Own stages and favourites open only for a player signed in to the game platform.
    javaSide->gameServices().setConnected(true);
    struct Case {
        Folder::Type folder;
        int cached;
        bool add;
        bool remove;
    };
    // This is the way in from the folder view, where the menu has to change with the folder
    // touched. Delete needs a filled list, add shows for own stages even when the list is empty,
    // and the third folder has neither.
    for (const Case& c : {Case {Folder::MYSTAGE, 0, true, false}, Case {Folder::MYSTAGE, 2, true, true},
                          Case {Folder::FAVORITE, 0, false, false}, Case {Folder::FAVORITE, 2, false, true},
                          Case {Folder::NEW, 2, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "folder " << c.folder << ", " << c.cached << " cached");
        cacheStages(c.folder, c.cached);
        LevelSelectScene* hub = openHub(Folder::BASIC, LevelSelect::FOLDER_SELECT);
        StageSelectLayer* layer = hub->getStageSelectLayer();
        // The folder's page is focused first, so the focused cell is the one that holds the folder
        // to touch.
        layer->getFolderTable()->focus(c.folder);
        FolderTableCell* page = layer->getFolderTable()->getFocusedCell();
        ASSERT_NE(page, nullptr);
        press(page->getFolder(c.folder));
        runFor(1.35f);
        CraftSelectMenuLayer* craft = hub->getCraftMenu();
        EXPECT_EQ(shown(craft->getAddButton()), c.add);
        EXPECT_EQ(shown(craft->getDeleteButton()), c.remove);
        press(layer->getFolderButton());
        // Checked without running a frame, so the menu has to be hidden by the touch itself and
        // not at the end of an animation.
        EXPECT_FALSE(craft->isVisible() && (c.folder == Folder::MYSTAGE || c.folder == Folder::FAVORITE))
            << "leaving the folder hides the menu";
    }
}

} // namespace
