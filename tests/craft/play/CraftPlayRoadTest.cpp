// User-stage plays from start to result through the engine's frames: the logs they
// publish, the clear image, the result scene's cards, its likes and favourites, and
// where leaving goes.
#include "app/common/UserDefaultUtil.h"
#include "app/popup/ErrorPopup.h"
#include "app/popup/PopupManager.h"
#include "core/bridge/Social.h"
#include "core/scene/SceneManager.h"
#include "craft/editor/EditorScene.h"
#include "craft/editor/EditorSceneData.h"
#include "craft/play/CraftGameResultScene.h"
#include "craft/play/CraftGameResultSceneData.h"
#include "craft/play/CraftGameScene.h"
#include "craft/play/CraftGameSceneData.h"
#include "craft/play/CraftPlayMenuLayer.h"
#include "craft/play/CraftPublishConfirmPopup.h"
#include "craft/play/CraftPublishRetryPopup.h"
#include "craft/play/CraftSaveConfirmPopup.h"
#include "craft/play/CraftStageDetailPopup.h"
#include "craft/play/LimitCreateStagePopup.h"
#include "game/scene/StageData.h"
#include "game/scene/result/ResultCard.h"
#include "game/scene/result/ResultMenuLayer.h"
#include "game/system/Level.h"
#include "menu/profile/GameCenterLoginPopup.h"
#include "pen/PenFactory.h"
#include "platform/base/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/storage/Clock.h"
#include "platform/storage/FileUtils.h"
#include "player/data/UserDataManager.h"
#include "select/LevelSelectScene.h"
#include "service/cloud/AWSCache.h"
#include "service/cloud/AWSUtil.h"
#include "service/share/SharePopup.h"
#include "service/share/ShareUtil.h"
#include "tests/support/DrawnBox.h"
#include "tests/support/PlayFixture.h"
#include "tests/support/StageServiceFixture.h"
#include "ui/loading/LoadingManager.h"
#include "ui/menu/HorizontalMenu.h"
#include "ui/menu/RoundButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Every stage made by record() carries this structure, so the tests' stages differ in id, status
// and likes but not in content.
const char* const STAGE_JSON = R"([{"type":0,"position":[568,100],"size":[1000,20],"rotation":0},)"
                               R"({"type":12,"position":[520,300]},{"type":13,"position":[520,130]}])";

// The play fixture with the file access the stage service's fixture reaches through.
class PlayWithFiles : public PlayFixture {
protected:
    static platform::FileUtils* files() { return platform::FileUtils::getInstance(); }
};

class CraftPlayRoadTest : public test_support::WithStageService<PlayWithFiles> {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the store and the window helpers used below come
        // from it.
        WithStageService::SetUp();
        // The play logs' day caches of earlier tests stay out.
        AWSCache::purgeSharedCaches();
        openWindow(640.0f);
        platform::Clock::setTime(1800000000);
        // The stage served and the stage played are built from the same record. The played copy
        // takes the id the store returned in place of the record's own, so requests about it find
        // the stored stage.
        stored = record();
        stored.stageId = store.addStage({record(), 0});
    }

    void TearDown() override
    {
        // The scenes are let go first, while the popups' manager and the services of the base
        // fixture still exist. The clock goes back to system time so the fixed date does not reach
        // later tests.
        kept.clear();
        PopupManager::destroyInstance();
        platform::Clock::useSystemClock();
        WithStageService::TearDown();
    }

    // A cleared test play of the player's own stage, waiting for the publish answer.
    CraftPublishConfirmPopup* clearTestPlay()
    {
        UserDefaultUtil::setBoolForKey(user_default::Key::CRAFT_TUTORIAL_FINISHED, true);
        UserDataManager::getInstance()->setId("me");
        stage::remote::Information own = record();
        // An empty id and PRIVATE stand for a stage the service has not stored yet, so publishing
        // it has to create a new one.
        own.stageId = "";
        own.status = stage::remote::PRIVATE;
        CraftGameScene* play = openPlay(craft::source::TEST_PLAY, Folder::MYSTAGE, own);
        play->getLevel()->getEventListener()->onLevelFinished(true);
        // The question comes some time after the clear, hence the fixed run of frames. If it is
        // missing, the failure is recorded and null is returned.
        runFrames(180);
        auto* popup = topPopup<CraftPublishConfirmPopup>();
        EXPECT_NE(popup, nullptr);
        return popup;
    }

    // Sends both key-down and key-up, then two frames in which a popup or a scene change can
    // begin.
    void pressBack()
    {
        view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), true);
        view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), false);
        runFrames(2);
    }

    // Taps ALLOW when the save question is open.
    void allowIfAsked()
    {
        // Does nothing when another popup, or none, is on top. A test can therefore call it
        // without knowing whether the question came back.
        if (auto* confirm = topPopup<CraftSaveConfirmPopup>()) {
            tapOn(confirm->getAllowButton());
        }
    }

    // An edited test play of a stage never stored, left with back and ALLOW.
    CraftGameScene* saveEditedTestPlay()
    {
        UserDefaultUtil::setBoolForKey(user_default::Key::CRAFT_TUTORIAL_FINISHED, true);
        stage::remote::Information own = record();
        own.stageId = "";
        own.status = stage::remote::PRIVATE;
        CraftGameScene* play = openPlay(craft::source::TEST_PLAY, Folder::MYSTAGE, own);
        // The edited mark is what makes back ask about saving; without it the EXPECT below would
        // find no question.
        play->getData()->setEdited(true);
        pressBack();
        EXPECT_NE(topPopup<CraftSaveConfirmPopup>(), nullptr);
        allowIfAsked();
        return play;
    }

    // The last open popup is the top one. The result is null when nothing is open and also when
    // the top popup is of another type, even if a T lies beneath it.
    template <typename T>
    static T* topPopup()
    {
        const auto& open = PopupManager::getInstance()->getOpenPopups();
        return open.empty() ? nullptr : dynamic_cast<T*>(open.back());
    }

    // A published stage with 7 likes, so a single accepted like later reads 8. Tests change the
    // returned copy to get other kinds of stage.
    static stage::remote::Information record(bool liked = false)
    {
        stage::remote::Information stage;
        stage.stageId = "s42";
        stage.status = stage::remote::PUBLISHED;
        stage.likeCount = 7;
        stage.like = liked;
        stage.structure = STAGE_JSON;
        stage.user.userId = "builder";
        stage.user.name = "Bo";
        return stage;
    }

    // Plays the stage that SetUp put in the store. Use the overload below for a stage the store
    // does not know.
    CraftGameScene* openPlay(craft::source::Type source, Folder::Type folder = Folder::NEW)
    {
        return openPlay(source, folder, stored);
    }

    CraftGameScene* openPlay(craft::source::Type source, Folder::Type folder, const stage::remote::Information& stage)
    {
        CraftGameScene* scene = CraftGameScene::create(
            CraftGameSceneData::create(StageData::create(stage, stage::Index(0, 1)), folder, source, false));
        EXPECT_NE(scene, nullptr);
        // kept holds the scene until TearDown, so a test's pointer to it stays usable after the
        // director has moved on to the result, the hub or a second play.
        kept.pushBack(scene);
        director->runWithScene(scene);
        runFrames(2);
        return scene;
    }

    // The stage's own report of a clear or a loss, then frames until the result runs.
    CraftGameResultScene* finishUntilResult(CraftGameScene* scene, bool cleared)
    {
        scene->getLevel()->getEventListener()->onLevelFinished(cleared);
        // Checks after each frame and returns on the first one where the result itself is the
        // running scene. While a transition runs, the cast gives null and the loop goes on; after
        // 400 frames it records a failure and returns null.
        for (int frame = 0; frame < 400; ++frame) {
            runFrames(1);
            if (auto* result = dynamic_cast<CraftGameResultScene*>(director->getRunningScene())) {
                return result;
            }
        }
        ADD_FAILURE() << "no result scene";
        return nullptr;
    }

    // Returns the message bodies in the order they were published. The list grows over the whole
    // test, so a later play is judged by how much longer it gets.
    std::vector<std::string> publishedLogs() const
    {
        std::vector<std::string> logs;
        for (const auto& message : javaSide->pushTopics().getPublishedMessages()) {
            logs.push_back(message.message);
        }
        return logs;
    }

    // Shares through the installed target from the open share popup and comes back to the game.
    void shareFromTopPopup()
    {
        // The target has to count as installed before its button is tapped.
        javaSide->social().setInstalledTargets({zf::core::Social::TWITTER});
        auto* popup = topPopup<SharePopup>();
        ASSERT_NE(popup, nullptr);
        runFrames(30);
        const auto& buttons = popup->getShareButtons();
        // The button is found by its tag, not its place in the row. The ASSERT on end() must stay
        // ahead of the dereference below.
        const auto twitter = std::find_if(buttons.begin(), buttons.end(), [](platform::MenuItem* button) {
            return button->getTag() == zf::core::Social::TWITTER;
        });
        ASSERT_NE(twitter, buttons.end());
        tapOn(*twitter);
        javaSide->waitForJavaThread();
        // Going to the background and back plays the visit to the other app. The wait before it
        // lets the tap's call reach the Java side first, and the wait after it lets the share's
        // event be recorded before a test reads the log.
        zf::core::SceneManager::getInstance()->onEnterBackground();
        zf::core::SceneManager::getInstance()->onEnterForeground();
        runFrames(10);
        javaSide->waitForJavaThread();
    }

    // The actions of the image-share events recorded so far.
    std::vector<std::string> imageShareEvents() const
    {
        std::vector<std::string> actions;
        for (const auto& call : javaSide->registry().getCalls("jp/co/zofarin/libzfcore/aws/AWSAnalyticsManager")) {
            // The first argument is the event's name and the second its action; calls for other
            // events are skipped.
            if (call.method == "recordEvent" && call.stringAt(0) == "Share Image") {
                actions.push_back(call.stringAt(1));
            }
        }
        return actions;
    }

    // Counts requests that reached the service, not stages stored. At the creation limit there is
    // one save here although nothing was stored.
    std::vector<test_support::TestWebService::Received> saves() const
    {
        return service.received("v1/craft/stage/save");
    }

    // References to each scene opened by openPlay, released in TearDown.
    platform::Vector<platform::Scene*> kept;
    // The default stage of openPlay, carrying the id the store gave it.
    stage::remote::Information stored;
};

TEST_F(CraftPlayRoadTest, AClearLogsOnceInTheWindowWritesTheClearImageAndOpensTheResult)
{
    // The messages are compared as whole strings, so the order of the keys and the missing spaces
    // count as well.
    const std::string challenge = R"({"stageId":")" + stored.stageId + R"(","type":"challenge"})";
    const std::string success = R"({"stageId":")" + stored.stageId + R"(","type":"success"})";
    CraftGameScene* play = openPlay(craft::source::STAGE_SELECT);
    EXPECT_EQ(play->getPlayState(), CraftGameScene::PLAYING);
    // A play from the stage select has no KEEP_COLOR button; a test play does, as a later test
    // checks.
    EXPECT_FALSE(play->getMenuLayer()->hasButton(GameMenuLayer::KEEP_COLOR));
    CraftGameResultScene* result = finishUntilResult(play, true);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(std::filesystem::exists(writableDir / "clearImage.png"));
    // The challenge is published when the play opens and the success when it is cleared, hence
    // this order.
    EXPECT_EQ(publishedLogs(), (std::vector<std::string> {challenge, success}));

    // Within the service's window of four dates the same stage logs nothing again; after
    // it, its challenge again.
    finishUntilResult(openPlay(craft::source::STAGE_SELECT), true);
    // The second play opened and cleared the same stage, yet the total is still 2.
    EXPECT_EQ(publishedLogs().size(), 2u);
    // Moves the fixed clock on by 4 * 24 * 60 * 60 = 345600 seconds, which is four days.
    platform::Clock::advance(4 * 24 * 60 * 60);
    // This play is opened but not finished, so it adds its challenge alone: 2 + 1 = 3. It also
    // comes from another source and folder than the first two.
    openPlay(craft::source::STAGE_LINK, Folder::BASIC);
    EXPECT_EQ(publishedLogs().back(), challenge);
    EXPECT_EQ(publishedLogs().size(), 3u);
}

TEST_F(CraftPlayRoadTest, PublishingSignedInSavesCountsUploadsOffersTheShareThenTheHub)
{
    CraftPublishConfirmPopup* confirm = clearTestPlay();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getCloseButton(), nullptr);
    // Without the sign-in ALLOW opens the login popup on top of the question. Closing that popup
    // uncovers the same question, so its ALLOW can be tapped a second time.
    javaSide->gameServices().setConnected(false);
    tapOn(confirm->getAllowButton());
    EXPECT_NE(topPopup<GameCenterLoginPopup>(), nullptr) << "only ALLOW asks for the sign-in";
    PopupManager::getInstance()->close(topPopup<GameCenterLoginPopup>());
    runFrames(48); // the closed popup takes the touches until its 0.7 s close animation removed it
    javaSide->gameServices().setConnected(true);
    // Read after the refused attempt and before the second ALLOW, so the difference of one comes
    // from the publishing that went through.
    const int published = UserDataManager::getInstance()->getPublishingStageCount();
    tapOn(confirm->getAllowButton());
    ASSERT_TRUE(runFramesUntil([] { return topPopup<SharePopup>() != nullptr; }));
    auto* share = topPopup<SharePopup>();
    // ALLOW was tapped twice but one save arrived: the tap without the sign-in sent nothing.
    ASSERT_EQ(saves().size(), 1u);
    EXPECT_EQ(saves().front().parameters.at("status"), "1");
    EXPECT_EQ(UserDataManager::getInstance()->getPublishingStageCount(), published + 1);
    const auto uploads = javaSide->objectStorage().getUploads();
    ASSERT_EQ(uploads.size(), 1u);
    const std::string prefix = "users/" + UserDataManager::getInstance()->getId() + "/stages/";
    // Searching backwards from position 0 can match nowhere but at the start, so this checks that
    // the key begins with the prefix.
    ASSERT_EQ(uploads.front().key.rfind(prefix, 0), 0u);
    // Cuts the stage's id out of the upload key by dropping the prefix and the last four
    // characters. With the player id me the prefix users/me/stages/ has 16 characters, so a key of
    // 30 would leave 30 - 16 - 4 = 10 for the id.
    const std::string savedId =
        uploads.front().key.substr(prefix.size(), uploads.front().key.size() - prefix.size() - 4);
    EXPECT_TRUE(AWSUtil::isValidId(savedId));
    // The shared link must name the same stage as the uploaded image, so both are compared through
    // the id cut from the key.
    EXPECT_EQ(share->getContent().getUrl(), ShareUtil::stageUrl(savedId));
    EXPECT_EQ(share->getContent().getTags(), (std::vector<std::string> {"Plinkora", "Plinkora_Builder"}));
    // The hub comes after the share popup is closed. settle waits for the requests still open and
    // the 40 frames cover the change of scene.
    tapOn(share->getCloseButton());
    settle();
    runFrames(40);
    EXPECT_NE(dynamic_cast<LevelSelectScene*>(director->getRunningScene()), nullptr);
}

TEST_F(CraftPlayRoadTest, SharingThePublishedStageOrAPlayResultRecordsItsShare)
{
    javaSide->gameServices().setConnected(true);
    tapOn(clearTestPlay()->getAllowButton());
    ASSERT_TRUE(runFramesUntil([] { return topPopup<SharePopup>() != nullptr; }));
    shareFromTopPopup();
    EXPECT_EQ(imageShareEvents(), std::vector<std::string> {"Share Craft Stage,"});
    // The next part looks for its share popup on top, so those left from the publishing are closed
    // first.
    PopupManager::getInstance()->closeAll();

    CraftGameResultScene* result = finishUntilResult(openPlay(craft::source::STAGE_SELECT), true);
    ASSERT_NE(result, nullptr);
    // Drops the event of the first share; otherwise the list below would hold two entries.
    javaSide->registry().clearLog();
    // Opens the share popup from the result directly, without going through the menu's button.
    result->shareImage();
    shareFromTopPopup();
    EXPECT_EQ(imageShareEvents(), std::vector<std::string> {"Share Craft Play Result,"});
}

TEST_F(CraftPlayRoadTest, PublishingAtTheLimitLeadsBackToTheEditorAndAFailureOffersARetry)
{
    javaSide->gameServices().setConnected(true);
    // A limit of 0 refuses even the player's first stage.
    store.setStageCreationLimit(0);
    tapOn(clearTestPlay()->getAllowButton());
    auto* play = dynamic_cast<CraftGameScene*>(director->getRunningScene());
    ASSERT_NE(play, nullptr);
    // Taken while the play is still running, because YES replaces the scene. The editor's data is
    // compared with it afterwards.
    const std::string edited = play->getData()->getStageJson();
    ASSERT_TRUE(runFramesUntil([] { return topPopup<LimitCreateStagePopup>() != nullptr; }));
    auto* limit = topPopup<LimitCreateStagePopup>();
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->getDeleteButton(), nullptr) << "YES only";
    EXPECT_FALSE(LoadingManager::getInstance()->isShown());
    // Nothing was stored: YES leads back to the editor with the edits, not to the hub.
    tapOn(limit->getYesButton());
    runFrames(60);
    auto* editor = dynamic_cast<EditorScene*>(director->getRunningScene());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getData()->getStageJson(), edited);
    PopupManager::getInstance()->closeAll();

    // The limit of 0 is still set, but a service that is down cannot report it, so the second
    // publishing ends in the retry popup and not in the limit popup.
    setServiceUp(false);
    tapOn(clearTestPlay()->getAllowButton());
    ASSERT_TRUE(runFramesUntil([] { return topPopup<CraftPublishRetryPopup>() != nullptr; }));
    auto* retry = topPopup<CraftPublishRetryPopup>();
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->getCloseButton(), nullptr);
}

TEST_F(CraftPlayRoadTest, LeavingAnEditedTestPlayAsksToSaveAndDenyReturnsAfterAMoment)
{
    UserDefaultUtil::setBoolForKey(user_default::Key::CRAFT_TUTORIAL_FINISHED, true);
    // This stage already has an id in the store. The question depends on the edited mark, not on
    // whether the stage was stored before.
    CraftGameScene* play = openPlay(craft::source::TEST_PLAY, Folder::MYSTAGE);
    play->getData()->setEdited(true);
    view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), true);
    view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), false);
    runFrames(2);
    auto* confirm = topPopup<CraftSaveConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    tapOn(confirm->getDenyButton());
    // The popup closes at once while the scene change waits. Six frames later the play must still
    // be running, and 40 more are enough to reach the hub.
    EXPECT_EQ(topPopup<CraftSaveConfirmPopup>(), nullptr);
    runFrames(6);
    EXPECT_EQ(director->getRunningScene(), play) << "the hub follows 0.2 s later";
    runFrames(40);
    EXPECT_NE(dynamic_cast<LevelSelectScene*>(director->getRunningScene()), nullptr);
    // DENY leaves without a single request to the save address.
    EXPECT_TRUE(saves().empty());
}

TEST_F(CraftPlayRoadTest, SavingAtTheLimitOrWithAFailedReloadKeepsThePlayerOnTheTestPlay)
{
    // Each case sets one fault, finds the button that answers the popup it leads to, and says
    // whether the stage was stored in spite of it. answer gives null when the expected popup is
    // not on top.
    struct Case {
        const char* name;
        std::function<void()> fault;
        std::function<platform::Node*()> answer;
        bool stored;
    };
    // The limit refuses the save itself, so nothing is stored. In the other case the save goes
    // through and the reload of the player's stages fails after it, so the stage is stored
    // although an error is shown.
    const Case cases[] = {
        {"creation limit", [this] { store.setStageCreationLimit(0); },
         [] {
             auto* limit = topPopup<LimitCreateStagePopup>();
             return limit != nullptr ? limit->getYesButton() : nullptr;
         },
         false},
        {"reload fails",
         [this] { service.fault("v1/craft/stage/self/stages", test_support::TestWebService::Fault::STATUS_CODE); },
         [] {
             auto* error = topPopup<ErrorPopup>();
             return error != nullptr ? error->getAllowButton() : nullptr;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by both cases, so the requests of the first must be forgotten
        // before the count of one save is checked again.
        service.clearReceived();
        c.fault();
        CraftGameScene* play = saveEditedTestPlay();
        // A stored stage is followed by the reload of the player's stages, so the requests are
        // waited for twice before the popup is looked up.
        ASSERT_TRUE(settle());
        ASSERT_TRUE(settle());
        platform::Node* answer = c.answer();
        ASSERT_NE(answer, nullptr);
        EXPECT_FALSE(LoadingManager::getInstance()->isShown());
        tapOn(answer);
        runFrames(60);
        // After 60 frames the same play still runs. In the DENY test above the hub had already
        // taken over after fewer.
        EXPECT_EQ(director->getRunningScene(), play);
        EXPECT_EQ(saves().size(), 1u);
        // The id was empty at the start and is filled in the play's own data once the service has
        // stored the stage, so it shows whether the save took hold.
        EXPECT_EQ(!play->getData()->getStageData()->getRemoteInformation().stageId.empty(), c.stored);
        // Back asks again only while the edits are not stored.
        pressBack();
        EXPECT_EQ(topPopup<CraftSaveConfirmPopup>() != nullptr, !c.stored);
        PopupManager::getInstance()->closeAll();
        // Both faults are lifted after each case. With the limit left at 0, the second case would
        // fail at the save and never get to the reload.
        service.clearFault("v1/craft/stage/self/stages");
        store.setStageCreationLimit(24);
    }
}

TEST_F(CraftPlayRoadTest, BackAgainWhileTheSaveRunsStoresTheNewStageOnce)
{
    // The held save answers only when let go.
    PlinkoraRequest::TIMEOUT_SECONDS = 30;
    // HOLD keeps the save unanswered, and the long timeout set above keeps the request from giving
    // up while back is pressed again.
    service.fault("v1/craft/stage/save", test_support::TestWebService::Fault::HOLD);
    saveEditedTestPlay();
    // The second back must fall into the time when the save is on its way, so the test first waits
    // until the service has received it.
    ASSERT_TRUE(runFramesUntil([this] { return saves().size() == 1u; }));
    // No question should open now. If one did, allowIfAsked would answer it and the second save
    // would show in the count below.
    pressBack();
    allowIfAsked();
    EXPECT_EQ(PopupManager::getInstance()->getOpenedPopupCount(), 0u);
    // Lets the held save be answered, after which the play can go on to the hub.
    service.clearFault("v1/craft/stage/save");
    ASSERT_TRUE(settle());
    ASSERT_TRUE(settle());
    EXPECT_EQ(saves().size(), 1u);
    runFrames(60);
    EXPECT_NE(dynamic_cast<LevelSelectScene*>(director->getRunningScene()), nullptr);
}

TEST_F(CraftPlayRoadTest, ATestPlayLogsNothingAndOffersThePenFromTwoCategoriesUntilTheFirstTouch)
{
    CraftGameScene* play = openPlay(craft::source::TEST_PLAY, Folder::MYSTAGE);
    EXPECT_TRUE(play->getMenuLayer()->hasButton(GameMenuLayer::KEEP_COLOR));
    EXPECT_FALSE(play->getMenuLayer()->hasButton(GameMenuLayer::CRAFT)) << "fewer than two categories";
    play->getLevel()->getEventListener()->onLevelFinished(true);
    runFrames(180);
    // The same clear in a play from the stage select publishes two messages; a test play publishes
    // none.
    EXPECT_TRUE(publishedLogs().empty());
    EXPECT_EQ(play->getPlayState(), CraftGameScene::FINISHED);

    // With a second category the pen button shows until the first touch-down on the paper.
    // The pen catalogue from the build's data files.
    files()->addSearchPath(std::string(PLINKORA_RESOURCE_ROOT) + "/res/");
    PenFactory::loadCategoryData();
    PenFactory::loadPenData();
    // The button needs two owned categories. The ASSERT below makes sure that number is reached,
    // so a missing button cannot be put down to the pen data.
    UserDataManager::getInstance()->ownCategory(1);
    UserDataManager::getInstance()->ownCategory(3);
    ASSERT_EQ(PenFactory::getOwnAllCategorySize(), 2);
    // A new play is opened for the new count; the first one was opened with fewer than two
    // categories.
    CraftGameScene* second = openPlay(craft::source::TEST_PLAY, Folder::MYSTAGE);
    EXPECT_TRUE(second->getMenuLayer()->hasButton(GameMenuLayer::CRAFT));
    // Only the touch-down is sent before the check, so the pen button must be gone while the
    // finger is still on the paper. KEEP_COLOR stays, and the touch is lifted at the end.
    view->handleTouch(platform::TouchPhase::BEGAN, 0, platform::Vec2(300.0f, 450.0f));
    runFrames(1);
    EXPECT_FALSE(second->getMenuLayer()->hasButton(GameMenuLayer::CRAFT));
    EXPECT_TRUE(second->getMenuLayer()->hasButton(GameMenuLayer::KEEP_COLOR));
    view->handleTouch(platform::TouchPhase::ENDED, 0, platform::Vec2(300.0f, 450.0f));
}

TEST_F(CraftPlayRoadTest, TheResultShowsItsLogoCardsAndButtonsWithinTheScreen)
{
    // A reward video ready: the column's fourth card, the coins.
    javaSide->network().setStatus(1);
    javaSide->ads().setVideoReady(true);
    // Both outcomes are measured with the video ready, so the column has its full four cards and
    // leaves the least room.
    for (bool cleared : {true, false}) {
        SCOPED_TRACE(cleared ? "cleared" : "failed");
        CraftGameResultScene* result = finishUntilResult(openPlay(craft::source::STAGE_SELECT), cleared);
        ASSERT_NE(result, nullptr);
        // The cards and buttons need time to come in; boxes measured earlier could catch them on
        // the way.
        runFrames(240);
        ResultMenuLayer* menu = result->getResultMenu();
        ASSERT_NE(menu, nullptr);
        const platform::Rect screen(0, 0, 1136, 640);
        const platform::Rect buttons = test_support::drawnBox(menu->getButtonRow());
        EXPECT_TRUE(test_support::liesInside(buttons, screen));
        ASSERT_NE(menu->getTitleLogo(), nullptr);
        const platform::Rect logo = test_support::drawnBox(menu->getTitleLogo());
        EXPECT_TRUE(test_support::liesInside(logo, screen)) << "logo top " << logo.getMaxY();
        ASSERT_EQ(menu->getCards().size(), 4u) << "builder, like, favourite and coins";
        // The column stands between the button row and the logo, all of it on the screen.
        for (ResultCard* card : menu->getCards()) {
            // With y growing upwards, each card has to start above the button row and end below
            // the logo. If the buttons end at 110 and the logo starts at 520, a card from 120 to
            // 200 passes and one from 110 to 190 fails, because touching does not count.
            SCOPED_TRACE(card->getType());
            const platform::Rect box = test_support::drawnBox(card);
            EXPECT_GT(box.getMinY(), buttons.getMaxY()) << "card from " << box.getMinY() << " to " << box.getMaxY();
            EXPECT_LT(box.getMaxY(), logo.getMinY()) << "card from " << box.getMinY() << " to " << box.getMaxY();
        }
    }
}

TEST_F(CraftPlayRoadTest, ResultLikesOnlyOnTheServicesYesAndTellsTheCatalogueOnLeaving)
{
    CraftGameResultScene* result = finishUntilResult(openPlay(craft::source::STAGE_SELECT), false);
    ASSERT_NE(result, nullptr);
    // The refusal comes first, on an unchanged stage, so a result that marked the like before the
    // answer would be caught by isReviewChanged.
    setServiceUp(false);
    result->requestLikeAPI(toggle::FIRST);
    settle();
    EXPECT_FALSE(result->isReviewChanged()) << "a refused like changes nothing";
    setServiceUp(true);
    // The second call comes while the first is unanswered and sends nothing. With the refused
    // like, which the service also counts, that makes 1 + 1 = 2 requests.
    result->requestLikeAPI(toggle::FIRST);
    result->requestLikeAPI(toggle::FIRST);
    settle();
    EXPECT_EQ(service.received("v1/craft/stage/like/add").size(), 2u) << "the refused one and one more";
    EXPECT_TRUE(result->isReviewChanged());
    // The record started with 7 likes, so one accepted like gives 7 + 1 = 8; a doubled one would
    // give 9.
    const stage::remote::Information latest = result->getLatestStageInfo();
    EXPECT_TRUE(latest.like);
    EXPECT_EQ(latest.likeCount, 8);

    // Here each request is answered before the next is made, so both the switch on and the switch
    // off take effect and the favourite ends where it began.
    result->requestFavAPI(toggle::FIRST);
    settle();
    result->requestFavAPI(toggle::SECOND);
    settle();
    EXPECT_FALSE(result->getLatestStageInfo().favorite) << "on then off is no change";

    // Leaves with a changed like. The 120 frames cover the change of scene, and the message names
    // the scene that is running if it is not the hub.
    result->onBackButtonTouched();
    runFrames(120);
    platform::Scene* running = director->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_NE(dynamic_cast<LevelSelectScene*>(running), nullptr) << typeid(*running).name();
}

} // namespace
