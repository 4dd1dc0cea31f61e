/*
 * Checks achievement reports and game service sign-in by reading the calls logged on the Java side
 * and by scripting its answers. Reports are judged by the unlock calls they leave in the log.
 * Connects only pass their result on after deliverAnswers, so each test scripts an answer,
 * connects, delivers and then compares.
 */
#include "service/AchievementUtil.h"
#include "service/GamePlatformUtil.h"
#include "tests/service/ServiceFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using player_test::GAME_SERVICES;

class AchievementUtilTest : public service_test::ServiceFixture {
protected:
    // Covers the calls since the last clearLog, so a test has to clear the log to see a single
    // report.
    std::vector<std::string> unlockedIds() const
    {
        std::vector<std::string> ids;
        for (const auto& call : callsOf(GAME_SERVICES, "unlockAchievement")) {
            ids.push_back(call.stringAt(0));
        }
        return ids;
    }
};

TEST_F(AchievementUtilTest, EveryReachedMilestoneIsUnlockedAgainAtEachReport)
{
    struct Case {
        int cleared;
        std::size_t unlocks;
    };
    // Cleared stages only grow down the table.
    for (const Case& c : {Case {9, 0}, Case {10, 1}, Case {25, 2}, Case {200, 20}}) {
        SCOPED_TRACE(c.cleared);
        clearStoryStages(c.cleared);
        // Drops the unlocks of earlier rows. The expected counts are the cleared stages divided by
        // ten and rounded down: 9 gives 0, 25 gives 2, 200 gives 20.
        javaSide->registry().clearLog();
        AchievementUtil::reportStageClear();
        EXPECT_EQ(unlockedIds().size(), c.unlocks);
    }
    javaSide->registry().clearLog();
    AchievementUtil::reportStageClear();
    EXPECT_EQ(unlockedIds().size(), 20u) << "reported again";
    EXPECT_EQ(unlockedIds().front(), AchievementUtil::stageClearAchievements().begin()->first);

    javaSide->registry().clearLog();
    AchievementUtil::reportAreaAllClear();
    AchievementUtil::checkAchievementAreaAllClear();
    EXPECT_TRUE(unlockedIds().empty()) << "no area has an achievement";
}

TEST_F(AchievementUtilTest, EveryConnectSignsInAnewAndTheFirstAnswerReachesEveryCallerInOrder)
{
    // A sign-in that never answers does not keep a later connect from signing in.
    javaSide->gameServices().setConnectAnswer(platform::ScriptedAnswer<bool>::never());
    std::vector<std::string> heard;
    GamePlatformUtil::connect([&](bool signedIn) { heard.push_back("first " + std::to_string(signedIn)); });
    deliverAnswers();
    EXPECT_TRUE(heard.empty());

    javaSide->gameServices().setConnectAnswer(platform::ScriptedAnswer<bool>::atOnce(true));
    GamePlatformUtil::connect([&](bool signedIn) { heard.push_back("second " + std::to_string(signedIn)); });
    deliverAnswers();
    // The log is not cleared in this test, so the sign-in counts are running totals: 2 here, 3
    // after the third connect.
    EXPECT_EQ(callsOf(GAME_SERVICES, "signIn").size(), 2u);
    // The second sign-in's answer also serves the caller still waiting from the first, and the
    // earlier caller hears it first. std::to_string turns true into "1".
    EXPECT_EQ(heard, (std::vector<std::string> {"first 1", "second 1"})) << "once each";

    GamePlatformUtil::connect([&](bool signedIn) { heard.push_back("third " + std::to_string(signedIn)); });
    deliverAnswers();
    EXPECT_EQ(callsOf(GAME_SERVICES, "signIn").size(), 3u);
    EXPECT_EQ(heard.back(), "third 1");
}

TEST_F(AchievementUtilTest, ASignInCompletesAnInvalidCountryAndAnEmptyNameAndARefusalChangesNothing)
{
    javaSide->gameServices().setPlayerName("Mika");
    platform::DeviceStandIn::Facts device;
    device.countryCode = "FR";
    javaSide->device().setFacts(device);
    struct Case {
        bool signedIn;
        const char* country;
        const char* name;
        const char* countryAfter;
        const char* nameAfter;
    };
    const Case cases[] = {
        {true, "Z1", "", "Z1", "Mika"},
        {true, "", "Ren", "FR", "Ren"},
        {true, "??", "", "FR", "Mika"},
        {false, "??", "", "??", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + "/" + c.name);
        manager->setCountryCode(c.country);
        manager->setName(c.name);
        javaSide->gameServices().setConnectAnswer(platform::ScriptedAnswer<bool>::atOnce(c.signedIn));
        std::vector<bool> answers;
        GamePlatformUtil::connect([&](bool signedIn) { answers.push_back(signedIn); });
        deliverAnswers();
        EXPECT_EQ(answers, std::vector<bool> {c.signedIn});
        EXPECT_EQ(manager->getCountryCode(), c.countryAfter);
        EXPECT_EQ(manager->getName(), c.nameAfter);
    }
}

} // namespace
