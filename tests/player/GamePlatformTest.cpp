#include "service/GamePlatformUtil.h"
#include "tests/player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class GamePlatformTest : public player_test::PlayerFixture {
protected:
    // The wait comes first: frames run before the Java thread has answered could find nothing to
    // deliver.
    void deliverAnswers()
    {
        javaSide->waitForJavaThread();
        runFrames(3);
    }
};

TEST_F(GamePlatformTest, SigningInFillsAnInvalidCountryAndAnEmptyNameBeforeReporting)
{
    javaSide->gameServices().setPlayerName("Mika");
    platform::DeviceStandIn::Facts device;
    device.countryCode = "FR";
    javaSide->device().setFacts(device);
    manager->setName("");
    manager->setCountryCode("??");
    std::optional<bool> answer;
    std::string nameWhenReported;
    GamePlatformUtil::connect([&](bool signedIn) {
        answer = signedIn;
        // Read inside the callback, which proves that the name was filled before the report and
        // not merely by the end.
        nameWhenReported = manager->getName();
    });
    EXPECT_FALSE(answer.has_value()) << "the answer comes on a later frame";
    deliverAnswers();
    ASSERT_EQ(answer, std::optional<bool>(true));
    EXPECT_EQ(nameWhenReported, "Mika");
    EXPECT_EQ(manager->getCountryCode(), "FR");
}

TEST_F(GamePlatformTest, AKeptNameAndCountryOrARefusedSignInStayAsTheyAre)
{
    javaSide->gameServices().setPlayerName("Mika");
    manager->setName("Ren");
    manager->setCountryCode("JP");
    std::vector<bool> answers;
    GamePlatformUtil::connect([&](bool signedIn) { answers.push_back(signedIn); });
    deliverAnswers();
    EXPECT_EQ(manager->getName(), "Ren");
    EXPECT_EQ(manager->getCountryCode(), "JP");

    // With the name empty again it could be filled, so only the refusal keeps "Mika" out.
    manager->setName("");
    javaSide->gameServices().setConnectAnswer(platform::ScriptedAnswer<bool>::atOnce(false));
    GamePlatformUtil::connect([&](bool signedIn) { answers.push_back(signedIn); });
    deliverAnswers();
    EXPECT_EQ(answers, (std::vector<bool> {true, false}));
    EXPECT_EQ(manager->getName(), "");
}

} // namespace
