#include "festival/FestivalDisplayData.h"
#include "festival/FestivalCondition.h"
#include "festival/FestivalFolder.h"
#include "festival/FestivalLevelCard.h"
#include "festival/FestivalPackData.h"
#include "festival/FestivalRemainData.h"
#include "festival/FestivalStageData.h"
#include "festival/FestivalTable.h"
#include "festival/FestivalTermOverPopup.h"
#include "festival/FestivalUnlockAreaPopup.h"
#include "festival/FestivalUnlockedStagesData.h"
#include "festival/ServiceFestivalInfoResponse.h"
#include "app/UserDefaultUtil.h"
#include "tests/select/StageSelectLayerFixture.h"
#include "ui/Button.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int FESTIVAL = 4;
constexpr int FESTIVAL_SECONDS = 100;

FestivalDisplayData* displayData(int festivalId)
{
    rapidjson::Document json;
    json.Parse(("{\"festival_id\":" + std::to_string(festivalId) + ",\"status\":1}").c_str());
    return FestivalDisplayData::create(json);
}

// A pack of `count` unlocked stages whose ids are their 1-based numbers.
FestivalPackData* pack(int festivalId, int count, const Vector<FestivalCondition*>& conditions = {},
                       const std::vector<std::string>& unlockedIds = {})
{
    Vector<FestivalStageData*> stages;
    for (int position = 0; position < count; ++position) {
        stage::remote::Information record;
        record.stageId = std::to_string(position + 1);
        record.structure = "{}";
        stages.pushBack(FestivalStageData::create(record, position, festival::stage::UNLOCKED));
    }
    FestivalRemainData* remain = FestivalRemainData::create(0, FESTIVAL_SECONDS);
    return FestivalPackData::create(festivalId, displayData(festivalId), remain, stages, conditions,
                                    FestivalUnlockedStagesData::create(unlockedIds));
}

// A festival announced from the start, whose packs the service answers with.
class StageSelectLayerFestivalTest : public select_test::StageSelectLayerFixture {
protected:
    void SetUp() override
    {
        StageSelectLayerFixture::SetUp();
        clearStoryStages(StageSelectLayer::BEGINNER_CLEAR_COUNT);
        FestivalManager::getInstance()->setDisplayData(displayData(FESTIVAL),
                                                       FestivalRemainData::create(0, FESTIVAL_SECONDS));
    }

    void answerWith(FestivalPackData* answer)
    {
        FestivalService::setStandInAnswer(ServiceFestivalInfoResponse::create(
            answer != nullptr ? Vector<FestivalPackData*>{answer} : Vector<FestivalPackData*>()));
    }

    void tapFestivalButton()
    {
        ASSERT_NE(layer->getFestivalFolderButton(), nullptr);
        tap(onScreen(layer->getFestivalFolderButton()));
    }

    // The service's answer comes on the engine thread's next scheduler tick.
    void receiveAnswer() { runFrames(3); }

    int flyingCards() const
    {
        int count = 0;
        for (Node* child : layer->getChildren()) {
            count += dynamic_cast<FestivalLevelCard*>(child) != nullptr ? 1 : 0;
        }
        return count;
    }
};

TEST_F(StageSelectLayerFestivalTest, TheFestivalButtonFollowsTheCountdown)
{
    FestivalManager::getInstance()->setDisplayData(displayData(FESTIVAL), FestivalRemainData::create(0, 3));
    open(Folder::BASIC, LevelSelect::FOLDER_SELECT);
    FestivalFolder* button = layer->getFestivalFolderButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->getType(), FESTIVAL);

    layer->onRemainDataChanged(5, FestivalRemainData::create(0, 50));
    ASSERT_NE(layer->getFestivalFolderButton(), nullptr);
    EXPECT_EQ(layer->getFestivalFolderButton()->getType(), 5) << "another festival gets its own button";

    runFor(3.5f);
    EXPECT_FALSE(layer->getFestivalFolderButton()->isVisible()) << "the ended festival's button shrinks away";
    EXPECT_FALSE(layer->getFestivalFolderButton()->isEnabled());
}

TEST_F(StageSelectLayerFestivalTest, TheButtonTellsWholeDaysThenAClockTime)
{
    const std::pair<int, std::string> cases[] = {
        {3 * 86400 + 7200, "3 d"}, {86400, "1 d"},     {86399, "23:59:59"},
        {3661, "01:01:01"},       {59, "00:00:59"}, {0, "00:00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(FestivalFolder::remainText(seconds), text) << seconds;
    }
}

TEST_F(StageSelectLayerFestivalTest, TheFocusedCellsCardsFlyIntoTheTableAndAreGoneWhenTheyLand)
{
    FestivalPackData* festival = pack(FESTIVAL, 14);
    answerWith(festival);
    open(Folder::BASIC, LevelSelect::FOLDER_SELECT);
    layer->setFestivalFocusStageData(festival->getStages().at(13));

    tapFestivalButton();
    EXPECT_EQ(loadingLevel(), 1);
    receiveAnswer();
    EXPECT_EQ(loadingLevel(), 0);
    ASSERT_EQ(layer->getMode(), LevelSelect::FESTIVAL_TABLE);
    EXPECT_EQ(openPopups(), std::vector<Popup::Type>{Popup::FESTIVAL_PROGRESS});
    FestivalTable* table = layer->getFestivalTable();
    ASSERT_NE(table, nullptr);
    const int perCell = table->getStagePerCell();
    const int firstFlown = 13 / perCell * perCell;
    EXPECT_EQ(table->getFocusIdx(), 13 / perCell);
    EXPECT_EQ(flyingCards(), std::min(perCell, 14 - firstFlown)) << "the cards of the focus stage's cell fly";
    EXPECT_TRUE(table->isAnimating());

    runFor(0.6f);
    EXPECT_EQ(flyingCards(), 0);
    EXPECT_TRUE(table->isVisible());
    EXPECT_FALSE(table->isAnimating());
    ASSERT_NE(layer->getFestivalBackButton(), nullptr);
    EXPECT_TRUE(layer->getFestivalBackButton()->isVisible());
    EXPECT_FALSE(layer->getFolderButton()->isVisible());
    FestivalLevelCard* focused = table->getStageCard(stage::Index(1, 1));
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(layer->getFocusStageCard(), focused);

    closePopups();
    tap(onScreen(focused));
    EXPECT_EQ(events, std::vector<std::string>{"festival 14"});
}

TEST_F(StageSelectLayerFestivalTest, AFestivalEndingInItsViewSaysSoAndReturnsToTheFolders)
{
    answerWith(pack(FESTIVAL, 6));
    open(Folder::BASIC, LevelSelect::FOLDER_SELECT);
    tapFestivalButton();
    receiveAnswer();
    ASSERT_EQ(layer->getMode(), LevelSelect::FESTIVAL_TABLE);
    closePopups();

    layer->onRemainDataChanged(FESTIVAL, FestivalRemainData::create(0, 0));
    ASSERT_EQ(openPopups(), std::vector<Popup::Type>{Popup::FESTIVAL_TERM_OVER});
    auto* termOver = dynamic_cast<FestivalTermOverPopup*>(PopupManager::getInstance()->getOpenPopups().at(0));
    ASSERT_NE(termOver, nullptr);
    termOver->onTouchButton(nullptr);
    EXPECT_EQ(layer->getMode(), LevelSelect::FESTIVAL_TABLE);
    runFor(0.6f);
    EXPECT_EQ(layer->getMode(), LevelSelect::FOLDER_SELECT);
    runFor(0.6f);
    EXPECT_TRUE(layer->getFolderTable()->isVisible());
    EXPECT_FALSE(layer->getFestivalBackButton()->isVisible());
}

TEST_F(StageSelectLayerFestivalTest, NewlyUnlockedStagesComeFirstThenEveryThirdOpeningOffersTheShare)
{
    answerWith(pack(FESTIVAL, 24, {}, {"19", "20"}));
    open(Folder::BASIC, LevelSelect::FOLDER_SELECT);
    const auto openAndLand = [this] {
        tapFestivalButton();
        receiveAnswer();
        ASSERT_EQ(layer->getMode(), LevelSelect::FESTIVAL_TABLE);
        runFor(0.6f);
    };
    const auto backToFolders = [this] {
        layer->closeFestivalAndShowFolderSelect();
        runFor(1.2f);
        closePopups();
    };

    openAndLand();
    const std::vector<Popup::Type> shown = openPopups();
    ASSERT_EQ(shown, (std::vector<Popup::Type>{Popup::FESTIVAL_PROGRESS, Popup::FESTIVAL_UNLOCK_AREA}));
    auto* unlock = dynamic_cast<FestivalUnlockAreaPopup*>(PopupManager::getInstance()->getOpenPopups().at(1));
    ASSERT_NE(unlock, nullptr);
    unlock->choose(festival_unlock::CHALLENGE);
    EXPECT_EQ(layer->getFestivalTable()->getFocusIdx(), (20 - 1) / layer->getFestivalTable()->getStagePerCell());
    EXPECT_EQ(UserDefaultUtil::getFestivalForSharePopup(FESTIVAL), 0) << "an unlock announcement is no opening";
    backToFolders();

    const int expected[] = {1, 2, 0};
    for (int count : expected) {
        openAndLand();
        EXPECT_EQ(openPopups(), std::vector<Popup::Type>{Popup::FESTIVAL_PROGRESS}) << "announced once only";
        EXPECT_EQ(UserDefaultUtil::getFestivalForSharePopup(FESTIVAL), count);
        backToFolders();
    }
}

TEST_F(StageSelectLayerFestivalTest, AnswersThatOpenNoFestivalView)
{
    enum class Answer { PACK, NO_PACK, FAILURE };
    struct Case {
        std::string name;
        Answer answer;
        int festivalId;
        std::vector<FestivalCondition::Type> unmet;
        std::vector<Popup::Type> popups;
        bool buttonStays;
    };
    const Case cases[] = {
        {"app version", Answer::PACK, FESTIVAL, {FestivalCondition::APP_VERSION}, {Popup::FESTIVAL_VERSION_UP}, true},
        {"game platform", Answer::PACK, FESTIVAL, {FestivalCondition::GAME_PLATFORM}, {Popup::FESTIVAL_PROFILE}, true},
        {"cleared stages", Answer::PACK, FESTIVAL, {FestivalCondition::CLEARED_STAGES}, {}, true},
        {"unknown theme", Answer::PACK, 7, {}, {}, true},
        {"failure", Answer::FAILURE, FESTIVAL, {}, {Popup::NETWORK_ERROR}, true},
        // Last: the button is gone afterwards.
        {"no pack", Answer::NO_PACK, FESTIVAL, {}, {}, false},
    };
    open(Folder::BASIC, LevelSelect::FOLDER_SELECT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector<FestivalCondition*> conditions;
        for (FestivalCondition::Type type : c.unmet) {
            conditions.pushBack(FestivalCondition::create(type, false));
        }
        switch (c.answer) {
        case Answer::PACK:
            answerWith(pack(c.festivalId, 6, conditions));
            break;
        case Answer::NO_PACK:
            answerWith(nullptr);
            break;
        case Answer::FAILURE:
            FestivalService::setStandInAnswer(nullptr);
            break;
        }
        tapFestivalButton();
        receiveAnswer();
        EXPECT_EQ(loadingLevel(), 0);
        EXPECT_EQ(layer->getMode(), LevelSelect::FOLDER_SELECT);
        EXPECT_EQ(openPopups(), c.popups);
        runFor(0.3f);
        EXPECT_EQ(layer->getFestivalFolderButton()->isVisible(), c.buttonStays);
        closePopups();
    }
}

} // namespace
