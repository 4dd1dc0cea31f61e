/*
 * Drives the hub's festival button from the folder view into the festival table and back. A test
 * announces a festival, opens the layer, sets what the info route will answer and taps the button;
 * it then runs frames until the loading level is back at 0 and looks at the mode, the popups and
 * the button. Announcing comes before opening, and serving before the tap, because the tap sends
 * the request. Time passes by running frames, so the waits in seconds cover countdowns, card
 * flights and closing popups.
 */
#include "app/common/SpriteFrameManager.h"
#include "app/common/UserDefaultUtil.h"
#include "festival/data/FestivalTerm.h"
#include "festival/data/FestivalUnlockedStagesData.h"
#include "festival/hub/FestivalFolder.h"
#include "festival/hub/FestivalLevelCard.h"
#include "festival/hub/FestivalTable.h"
#include "festival/popup/FestivalProfilePopup.h"
#include "festival/popup/FestivalTermOverPopup.h"
#include "festival/popup/FestivalUnlockAreaPopup.h"
#include "festival/popup/FestivalVersionUpPopup.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/text/Label.h"
#include "player/data/UserDataManager.h"
#include "tests/festival/FestivalFixture.h"
#include "ui/menu/Button.h"

#include <string>
#include <vector>

using namespace platform;
using game_service::FestivalRoutes;
using test_support::TestWebService;

namespace {

constexpr int FESTIVAL = 4;
constexpr int FESTIVAL_PEN_CATEGORY = 67;
// Frames run while an answer is awaited, so the festival runs long enough for any test.
const char* const RUNNING = R"({"festival_id":4,"status":1,"remain":{"begin_sec":0,"end_sec":8640000}})";

// The hub with festival 4 announced through the global information; the festival info
// route answers what each test serves.
class StageSelectLayerFestivalTest : public festival_test::FestivalFixture {
protected:
    // The cleared stages go into the shared LevelManager, so they are written after the base
    // fixture has set up and before a test opens the layer.
    void SetUp() override
    {
        FestivalFixture::SetUp();
        clearStoryStages(StageSelectLayer::BEGINNER_CLEAR_COUNT);
    }

    void tapFestivalButton() { press(layer->getFestivalFolderButton()); }

    // The answer arrives on the engine thread; the loading overlay ends with it.
    void receiveAnswer()
    {
        // The tap raises the loading level to 1 before it returns, so waiting for 0 can't end
        // ahead of the answer. A failed ASSERT_TRUE leaves this helper alone; the calling test
        // goes on to its own checks.
        ASSERT_TRUE(runFramesUntil([] { return loadingLevel() == 0; }));
    }

    std::string folderText() const { return layer->getFestivalFolderButton()->getTimeLabel()->getString(); }

    // Cards in flight are direct children of the layer, while those that have landed belong to the
    // table, so looking at the layer's own children counts just the flying ones.
    int flyingCards() const
    {
        int count = 0;
        for (Node* child : layer->getChildren()) {
            count += dynamic_cast<FestivalLevelCard*>(child) != nullptr ? 1 : 0;
        }
        return count;
    }

    void openTable(const std::string& pack)
    {
        routes.servePack(pack);
        tapFestivalButton();
        receiveAnswer();
        ASSERT_EQ(layer->getMode(), LevelSelect::FESTIVAL_TABLE);
    }
};

TEST_F(StageSelectLayerFestivalTest, TheFolderCountsDownOnceASecondThenTheButtonHides)
{
    announce(R"({"festival_id":4,"status":1,"remain":{"begin_sec":0,"end_sec":3}})");
    open(Folder::BASIC, LevelSelect::FOLDER_SELECT);
    FestivalFolder* button = layer->getFestivalFolderButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getType(), FESTIVAL);
    EXPECT_TRUE(button->isVisible());

    // The first text is read before any time has run, so three steps of one second give four
    // texts, from 00:00:03 down to 00:00:00.
    std::vector<std::string> texts {folderText()};
    for (int second = 0; second < 3; ++second) {
        runFor(1.0f);
        texts.push_back(folderText());
    }
    EXPECT_EQ(texts, (std::vector<std::string> {"00:00:03", "00:00:02", "00:00:01", "00:00:00"}));
    runFor(0.5f);
    EXPECT_FALSE(layer->getFestivalFolderButton()->isVisible()) << "the ended festival's button shrinks away";
}

TEST_F(StageSelectLayerFestivalTest, AFestivalEndingInItsTableSaysSoAndItsCloseReturnsToTheFolders)
{
    announce(RUNNING);
    open(Folder::BASIC, LevelSelect::FOLDER_SELECT);
    openTable(FestivalRoutes::pack({"1"}));
    runFor(0.6f);
    // Opening the table brings up the progress popup. It is closed here so that the term-over
    // popup is the only one in the list later.
    closePopups();

    rapidjson::Document ending;
    ending.Parse(R"({"festival_id":4,"status":1,"remain":{"begin_sec":0,"end_sec":2}})");
    // The long-running festival is replaced by the same one with 2 seconds left, after the table
    // is open; running 2.5 seconds then carries it past its end inside the table.
    FestivalManager::getInstance()->setDisplayData(FestivalDisplayData::create(ending));
    runFor(2.5f);
    ASSERT_EQ(openPopups(), std::vector<Popup::Type> {Popup::FESTIVAL_TERM_OVER});
    auto* termOver = dynamic_cast<FestivalTermOverPopup*>(PopupManager::getInstance()->getOpenPopups().at(0));
    ASSERT_NE(termOver, nullptr);
    press(termOver->getBottomCloseButton());
    runFor(1.2f);
    EXPECT_EQ(layer->getMode(), LevelSelect::FOLDER_SELECT);
    EXPECT_TRUE(layer->getFolderTable()->isVisible());
    EXPECT_FALSE(layer->getFestivalBackButton()->isVisible());
}

TEST_F(StageSelectLayerFestivalTest, TheButtonPostsThePlatformAloneAndPack4OpensProgressAndTable)
{
    announce(RUNNING);
    open(Folder::BASIC, LevelSelect::FOLDER_SELECT);
    routes.servePack(FestivalRoutes::pack({"1", "2", "3"}));
    tapFestivalButton();
    EXPECT_EQ(loadingLevel(), 1);
    receiveAnswer();

    const std::vector<TestWebService::Received> posted = service.received("v1/festival/info");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].plainText, "platform=2");
    ASSERT_EQ(layer->getMode(), LevelSelect::FESTIVAL_TABLE);
    EXPECT_EQ(openPopups(), std::vector<Popup::Type> {Popup::FESTIVAL_PROGRESS});
    FestivalPackData* current = FestivalManager::getInstance()->getCurrentPackData();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getFestivalId(), FESTIVAL);
    // The ids handed to pack() name the unlocked stages, not the stages of the pack: three ids
    // give 3 unlocked out of 12.
    EXPECT_EQ(current->getStages().size(), 12u);
    EXPECT_EQ(current->getUnlockedStages()->getStages().size(), 3u);
    EXPECT_FALSE(current->getPresents().empty());
    EXPECT_NE(current->getTerm()->getEndTime(), 0);
}

TEST_F(StageSelectLayerFestivalTest, TheFocusedPagesCardsFlyIntoTheTableAndATapReportsTheCard)
{
    announce(RUNNING);
    open(Folder::BASIC, LevelSelect::FOLDER_SELECT);
    const std::string pack = FestivalRoutes::pack({"3", "12"});
    routes.servePack(pack);
    // The focus is set before the tap, as it decides which page the table opens on. Position 11 is
    // stage 12, and 11 / 6 gives page 1, the second one.
    layer->setFestivalFocusStageData(packOf(pack)->getStages().at(11));

    tapFestivalButton();
    receiveAnswer();
    ASSERT_EQ(layer->getMode(), LevelSelect::FESTIVAL_TABLE);
    FestivalTable* table = layer->getFestivalTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getFocusIdx(), 1) << "six a page at 640 high";
    EXPECT_EQ(flyingCards(), 6);
    runFor(0.6f);
    EXPECT_EQ(flyingCards(), 0);
    EXPECT_FALSE(table->isAnimating());
    // The card is looked up after the flight, when the table is at rest, and the layer's focus
    // card has to be this very object.
    auto* focused = dynamic_cast<FestivalLevelCard*>(table->getStageCard(stage::Index(0, 11)));
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(layer->getFocusStageCard(), focused);

    // The progress popup opened along with the table, so it is closed first to let the touch reach
    // the card.
    closePopups();
    press(focused);
    EXPECT_EQ(events, std::vector<std::string> {"festival 12"});
}

TEST_F(StageSelectLayerFestivalTest, NewlyUnlockedStagesAreAnnouncedOnceThenEveryThirdOpeningOffersThePenShare)
{
    announce(RUNNING);
    open(Folder::BASIC, LevelSelect::FOLDER_SELECT);
    routes.servePack(FestivalRoutes::pack({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    const auto openAndLand = [this] {
        tapFestivalButton();
        receiveAnswer();
        ASSERT_EQ(layer->getMode(), LevelSelect::FESTIVAL_TABLE);
        runFor(0.6f);
    };
    // Popups are closed on the way back so that the list after the next opening holds only what
    // that opening brought.
    const auto backToFolders = [this] {
        layer->closeFestivalAndShowFolderSelect();
        runFor(1.2f);
        closePopups();
    };

    openAndLand();
    // The list runs bottom first, so the unlock popup lies over the progress popup and is found at
    // position 1.
    ASSERT_EQ(openPopups(), (std::vector<Popup::Type> {Popup::FESTIVAL_PROGRESS, Popup::FESTIVAL_UNLOCK_AREA}));
    auto* unlock = dynamic_cast<FestivalUnlockAreaPopup*>(PopupManager::getInstance()->getOpenPopups().at(1));
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->getCards().size(), 6u);
    press(unlock->getChallengeButton());
    // Stage 10 is at position 9, and 9 / 6 gives page 1.
    EXPECT_EQ(layer->getFestivalTable()->getFocusIdx(), 1) << "the page of stage 10";
    EXPECT_EQ(UserDefaultUtil::getFestivalForSharePopup(FESTIVAL), 0) << "an announcement is no opening";
    backToFolders();

    // Every third opening offers the festival's pen for a share while the player lacks it;
    // the offer starts by loading the pen's share picture.
    const auto offered = [] {
        return platform::SpriteFrameCache::getInstance()->hasSpriteFrame("share_plinkora_pen_get_67.png");
    };
    for (int opening = 1; opening <= 6; ++opening) {
        SCOPED_TRACE(opening);
        // The picture loaded at opening 3 would stay in the frame cache and make offered() true at
        // opening 4, so it is removed there. Owning the category from then on is what keeps
        // opening 6 from loading it again.
        if (opening == 4) {
            // Takes back the offer's reference to the pen's sheet.
            SpriteFrameManager::getInstance()->removeThumbSpriteFrames(FESTIVAL_PEN_CATEGORY);
            UserDataManager::getInstance()->ownCategory(FESTIVAL_PEN_CATEGORY);
        }
        openAndLand();
        EXPECT_EQ(openPopups(), std::vector<Popup::Type> {Popup::FESTIVAL_PROGRESS}) << "announced once only";
        // The stored count wraps at three and reads 1, 2, 0, 1, 2, 0. The offer falls on the wrap
        // to 0 at opening 3; the wrap at opening 6 brings none because the category is owned by
        // then.
        EXPECT_EQ(UserDefaultUtil::getFestivalForSharePopup(FESTIVAL), opening % 3);
        EXPECT_EQ(offered(), opening == 3);
        backToFolders();
    }
}

TEST_F(StageSelectLayerFestivalTest, AnswersThatOpenNoFestivalTable)
{
    struct Case {
        std::string name;
        std::string festivals;
        bool failure;
        std::vector<Popup::Type> popups;
        bool buttonStays;
    };
    // serveFestivals takes the whole list of festivals, so the pack with its one condition is
    // wrapped in an array.
    const auto unmet = [](const std::string& condition) {
        return "[" + FestivalRoutes::pack({"1"}, "", "[" + condition + "]") + "]";
    };
    // An unmet condition, an unknown theme or a failed request leaves the button for another try,
    // with or without a popup. An answer that holds no usable pack hides it.
    const Case cases[] = {
        {"app version", unmet(R"({"type":0,"value":"999.0.0"})"), false, {Popup::FESTIVAL_VERSION_UP}, true},
        {"game platform", unmet(R"({"type":2})"), false, {Popup::FESTIVAL_PROFILE}, true},
        {"cleared stages", unmet(R"({"type":1,"value":9999})"), false, {}, true},
        {"theme outside 1 to 6",
         "[" + FestivalRoutes::authoredPack([](rapidjson::Document& pack) { pack["festival_id"] = 7; }) + "]",
         false,
         {},
         true},
        {"failure", "[]", true, {Popup::NETWORK_ERROR}, true},
        // The last two take the button away.
        {"an entry that is no object", "[5]", false, {}, false},
        {"no pack", "[]", false, {}, false},
    };
    // With game services disconnected, the condition of type 2 is not met and the profile popup is
    // due.
    javaSide->gameServices().setConnected(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh hub each time, with the button on it.
        announce(RUNNING);
        open(Folder::BASIC, LevelSelect::FOLDER_SELECT);
        routes.serveFestivals(c.festivals);
        if (c.failure) {
            service.fault("v1/festival/info", TestWebService::Fault::STATUS_CODE, 500);
        }
        tapFestivalButton();
        receiveAnswer();
        // The fault is lifted as soon as the answer is in, so it can't reach the request of the
        // next case.
        service.clearFault("v1/festival/info");
        EXPECT_EQ(layer->getMode(), LevelSelect::FOLDER_SELECT);
        EXPECT_EQ(openPopups(), c.popups);
        // The button goes away over a moment, so its visibility is read after a short wait.
        runFor(0.3f);
        EXPECT_EQ(layer->getFestivalFolderButton()->isVisible(), c.buttonStays);
        closeLayer();
    }
}

TEST_F(StageSelectLayerFestivalTest, TheFestivalVersionPromptClosesWithTheBackKey)
{
    announce(RUNNING);
    open(Folder::BASIC, LevelSelect::FOLDER_SELECT);
    routes.servePack(FestivalRoutes::pack({"1"}, "", R"([{"type":0,"value":"999.0.0"}])"));
    tapFestivalButton();
    receiveAnswer();
    ASSERT_EQ(openPopups(), std::vector<Popup::Type> {Popup::FESTIVAL_VERSION_UP});
    auto* prompt = dynamic_cast<FestivalVersionUpPopup*>(PopupManager::getInstance()->getOpenPopups().at(0));
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->getCloseButton()->isVisible());
    // The handler is called on the popup itself, without sending a key event, and the wait covers
    // the closing before the list is read.
    prompt->onAndroidBackKeyTouched();
    runFor(0.6f);
    EXPECT_TRUE(openPopups().empty());
}

} // namespace
