// Opening a user-made stage from a link: the id and player checks, the fetch, the
// start-failure popup, and the play that follows.
#include "craft/play/CraftUtil.h"
#include "app/common/UserDefaultUtil.h"
#include "craft/play/CraftFailToStartStagePopup.h"
#include "craft/play/CraftGameScene.h"
#include "craft/play/CraftGameSceneData.h"
#include "game/area/LevelManager.h"
#include "game/scene/StageData.h"
#include "service/cloud/AWSUtil.h"
#include "tests/select/HubFixture.h"
#include "tests/support/StageServiceFixture.h"
#include "ui/menu/RoundButton.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace result = craft::deep_link::result;

// Keeps one stage in the store and lets a test choose how the service answers for it. attempt()
// then plays the part of a launch from a link and reports how it ended.
class CraftUtilTest : public test_support::WithStageService<select_test::HubFixture> {
protected:
    void SetUp() override
    {
        WithStageService::SetUp();
        stage::remote::Information stage;
        stage.structure = R"([{"type":12,"position":[400,300]},{"type":13,"position":[700,300]}])";
        stage.user.userId = "builder";
        stage.stageId = "123";
        // The id returned by the store is the one to ask for later; the tests do not assume that
        // it equals the "123" set above.
        storedId = store.addStage({stage, 0});
    }

    // The service answers the detail path with the status, or with nothing.
    void answerDetail(int status)
    {
        // Zero is no HTTP status but this helper's sign for a connection closed without an answer.
        if (status == 0) {
            service.fault(DETAIL, test_support::TestWebService::Fault::CLOSE);
        } else if (status == 200) {
            // A fault stays in force until it is cleared, so a normal answer has to remove the one
            // an earlier call set.
            service.clearFault(DETAIL);
        } else {
            service.fault(DETAIL, test_support::TestWebService::Fault::STATUS_CODE, status);
        }
    }

    static constexpr const char* DETAIL = "v1/craft/stage/detail";
    std::string storedId;

    // Clears the story stages from 1 up to the count. The area is opened before its stage is
    // marked as cleared, and repeating the call for the same numbers is harmless to the tests.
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
        // True when the callback ran inside the call itself, so the decision needed no answer from
        // the service.
        bool atOnce = false;
    };
    // Stores the id as a launch would, tries to play it and waits for the outcome. The stored id
    // must be gone afterwards whatever the outcome was, so every test that uses this helper checks
    // it too.
    Attempt attempt(const std::string& stageId)
    {
        UserDefaultUtil::setStringForKey(user_default::Key::URL_LAUNCH_STAGE_ID, stageId);
        Attempt heard;
        CraftUtil::tryToPlayCraftStageWithStageId(stageId, [&heard](result::Type outcome) { heard.outcome = outcome; });
        // Has to be read before the first frame runs; afterwards an outcome from the service would
        // look the same.
        heard.atOnce = heard.outcome.has_value();
        runFramesUntil([&heard] { return heard.outcome.has_value(); });
        runFrames(2);
        EXPECT_EQ(UserDefaultUtil::getStringForKey(user_default::Key::URL_LAUNCH_STAGE_ID), "");
        return heard;
    }
};

// The rows also fix the order of the checks. "12a" from a beginner gives BAD_STAGE_ID, so the id
// is judged before the player. "7 -8" passes the character check, is sent to the service and only
// then ends as a bad id.
TEST_F(CraftUtilTest, EachAttemptEndsInItsOutcomeAndClearsTheStoredLink)
{
    struct Case {
        std::string id;
        bool beginner;
        int answer;
        result::Type outcome;
        bool atOnce;
        bool retry;
    };
    // The beginner's cases first: the others clear the story stages a beginner lacks.
    const Case cases[] = {
        {"12a", true, 200, result::BAD_STAGE_ID, true, false},
        {"123", true, 200, result::YET_BEGINNER, true, false},
        {"12a", false, 200, result::BAD_STAGE_ID, true, false},
        {"", false, 200, result::BAD_STAGE_ID, true, false},
        {"404", false, 404, result::BAD_STAGE_ID, false, false},
        {"503", false, 503, result::NETWORK_ERROR, false, true},
        {"no answer", false, 0, result::NETWORK_ERROR, false, true},
        {"7 -8", false, 200, result::BAD_STAGE_ID, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + (c.beginner ? " beginner" : ""));
        if (!c.beginner) {
            // Twelve cleared stages are enough to stop being a beginner. They stay cleared for the
            // rows that follow.
            clearStoryStages(12);
        }
        answerDetail(c.answer);
        // Forgets earlier requests, so that the check below counts only those of this row.
        service.clearReceived();
        // "no answer" is just the row's name for the trace. Its letters would fail the id check
        // before any request, so a numeric id is sent instead.
        const std::string id = c.id == "no answer" ? std::string("77") : c.id;
        const Attempt heard = attempt(id);
        EXPECT_EQ(service.received(DETAIL).empty(), c.atOnce) << "a request only when the id and player pass";
        ASSERT_TRUE(heard.outcome.has_value());
        EXPECT_EQ(*heard.outcome, c.outcome);
        EXPECT_EQ(heard.atOnce, c.atOnce) << "decided without a request";
        auto* failure = topPopup<CraftFailToStartStagePopup>();
        ASSERT_NE(failure, nullptr);
        // Only a network error is worth another try; a bad id or a beginner would meet the same
        // refusal again.
        EXPECT_EQ(failure->getRetryButton() != nullptr, c.retry);
        popups()->closeAll();
    }
}

TEST_F(CraftUtilTest, NoAnswerOffersARetryThatTriesAgainAndAnAnswerPlaysAfterTheTurnBack)
{
    clearStoryStages(12);
    // Both preconditions matter: an id refused at the start would never reach the service, and the
    // 503 below would not be seen.
    ASSERT_TRUE(AWSUtil::isValidId(storedId));
    ASSERT_EQ(storedId.find_first_not_of(CraftUtil::ID_CHARACTERS), std::string::npos) << "the store's ids are numbers";
    answerDetail(503);
    EXPECT_EQ(attempt(storedId).outcome, result::NETWORK_ERROR);
    auto* failure = topPopup<CraftFailToStartStagePopup>();
    ASSERT_NE(failure, nullptr);
    // The service has to recover before the press, because the retry sends its request again.
    answerDetail(200);
    press(failure->getRetryButton());
    settle();
    runFor(0.8f);
    auto* play = dynamic_cast<CraftGameScene*>(director->getRunningScene());
    ASSERT_NE(play, nullptr);
    // A stage from a link is played as the first stage of the basic folder, and the source type is
    // what still tells where it came from.
    EXPECT_EQ(play->getData()->getSourceType(), craft::source::STAGE_LINK);
    EXPECT_EQ(play->getData()->getFolderType(), Folder::BASIC);
    EXPECT_EQ(play->getData()->getStageData()->getIndex(), stage::Index(0, 1));
    EXPECT_EQ(popups()->getOpenedPopupCount(), 0u);
}

} // namespace
