// Opening a user-made stage from a link: the id and player checks, the fetch, the
// start-failure popup, and the play that follows.
#include "app/UserDefaultUtil.h"
#include "craft/play/CraftFailToStartStagePopup.h"
#include "craft/play/CraftGameScene.h"
#include "craft/play/CraftGameSceneData.h"
#include "craft/play/CraftUtil.h"
#include "game/area/LevelManager.h"
#include "game/scene/StageData.h"
#include "select/standin/StageCraftManager.h"
#include "tests/select/HubFixture.h"
#include "ui/RoundButton.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace result = craft::deep_link::result;

class CraftUtilTest : public select_test::HubFixture {
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        StageCraftManager::destroyInstance();
        catalogue()->setServiceAvailable(true);
        stage::remote::Information stage;
        stage.stageId = "123";
        stage.structure = R"([{"type":12,"position":[400,300]},{"type":13,"position":[700,300]}])";
        catalogue()->serveStageDetail("123", stage);
        catalogue()->serveStageDetail("7 -8", stage::remote::Information());
        catalogue()->serveStageDetailFailure("404", 404);
        catalogue()->serveStageDetailFailure("503", 503);
    }

    void TearDown() override
    {
        StageCraftManager::destroyInstance();
        HubFixture::TearDown();
    }

    static StageCraftManager* catalogue() { return StageCraftManager::getInstance(); }

    static void clearStoryStages(int count)
    {
        LevelManager* levels = LevelManager::getInstance();
        for (int number = 1; number <= count; ++number) {
            const stage::Information stage = LevelManager::convertToStageInformationFromNumber(number);
            levels->setPlayable(stage.area);
            levels->setLevelCleared(stage);
        }
    }

    // The outcome of one attempt, and whether it came before any frame ran.
    struct Attempt {
        std::optional<result::Type> outcome;
        bool atOnce = false;
    };
    Attempt attempt(const std::string& stageId)
    {
        UserDefaultUtil::setStringForKey(user_default::Key::URL_LAUNCH_STAGE_ID, stageId);
        Attempt heard;
        CraftUtil::tryToPlayCraftStageWithStageId(stageId, [&heard](result::Type outcome) { heard.outcome = outcome; });
        heard.atOnce = heard.outcome.has_value();
        runFrames(2);
        EXPECT_EQ(UserDefaultUtil::getStringForKey(user_default::Key::URL_LAUNCH_STAGE_ID), "");
        return heard;
    }
};

TEST_F(CraftUtilTest, EachAttemptEndsInItsOutcomeAndClearsTheStoredLink)
{
    struct Case {
        std::string id;
        bool beginner;
        result::Type outcome;
        bool atOnce;
        bool retry;
    };
    // The beginner's cases first: the others clear the story stages a beginner lacks.
    const Case cases[] = {
        {"12a", true, result::BAD_STAGE_ID, true, false},
        {"123", true, result::YET_BEGINNER, true, false},
        {"12a", false, result::BAD_STAGE_ID, true, false},
        {"", false, result::BAD_STAGE_ID, true, false},
        {"404", false, result::BAD_STAGE_ID, false, false},
        {"503", false, result::NETWORK_ERROR, false, true},
        {"7 -8", false, result::BAD_STAGE_ID, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + (c.beginner ? " beginner" : ""));
        if (!c.beginner) {
            clearStoryStages(12);
        }
        const Attempt heard = attempt(c.id);
        ASSERT_TRUE(heard.outcome.has_value());
        EXPECT_EQ(*heard.outcome, c.outcome);
        EXPECT_EQ(heard.atOnce, c.atOnce) << "decided without a request";
        auto* failure = topPopup<CraftFailToStartStagePopup>();
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->getRetryButton() != nullptr, c.retry);
        popups()->closeAll();
    }
}

TEST_F(CraftUtilTest, NoAnswerOffersARetryThatTriesAgainAndAnAnswerPlaysAfterTheTurnBack)
{
    clearStoryStages(12);
    catalogue()->setServiceAvailable(false);
    EXPECT_EQ(attempt("123").outcome, result::NETWORK_ERROR);
    auto* failure = topPopup<CraftFailToStartStagePopup>();
    ASSERT_NE(failure, nullptr);
    catalogue()->setServiceAvailable(true);
    failure->getRetryButton()->activate();
    runFor(0.8f);
    auto* play = dynamic_cast<CraftGameScene*>(director->getRunningScene());
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getData()->getSourceType(), craft::source::STAGE_LINK);
    EXPECT_EQ(play->getData()->getFolderType(), Folder::BASIC);
    EXPECT_EQ(play->getData()->getStageData()->getIndex(), stage::Index(0, 1));
    EXPECT_EQ(popups()->getOpenedPopupCount(), 0u);
}

} // namespace
