// Saved games: bytes through a direct buffer, loads copied out, change notices on the engine thread.
#include "core/bridge/GameDataManager.h"
#include "core/bridge/GamePlatformManager.h"
#include "tests/core/bridge/BridgeFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using zf::core::GameDataManager;
using Names = std::vector<std::string>;

namespace {

// Change notices may outlive a test in the singleton, so they land here.
std::optional<Names>& noticed()
{
    // The optional tells "no notice came" (no value) from "a notice with no names came" (an empty
    // list).
    static std::optional<Names> names;
    return names;
}

// The manager is a singleton and keeps its callback between tests, so the slot is emptied before
// each test and the callback is removed after it.
class GameDataManagerTest : public BridgeFixture {
protected:
    GameDataManagerTest() { noticed().reset(); }
    ~GameDataManagerTest() override { data->unregisterChangedExternallyCallback(); }

    GameDataManager* data = GameDataManager::getInstance();
};

TEST_F(GameDataManagerTest, SavedBytesComeBackAsTheyWentAndAnEmptyOrMissingSaveLoadsEmpty)
{
    // The explicit length keeps all four bytes; without it the string would end at the zero byte
    // and hold just "a". The zero and 0xff show that the data is handled as bytes, not as text.
    const std::string bytes("a\0b\xff", 4);
    data->saveData("user_data_key", bytes, false);
    EXPECT_EQ(standIns.gameServices().getSavedData("user_data_key"), bytes) << "the Java side copied the buffer";
    EXPECT_EQ(data->loadData("user_data_key"), bytes);

    data->saveData("cleared", "", true);
    EXPECT_EQ(standIns.gameServices().getSavedData("cleared"), std::string());
    EXPECT_EQ(data->loadData("cleared"), "") << "a buffer of capacity 0";
    // A key that was never saved loads the same empty string as an empty save, so a caller of
    // loadData can't tell the two apart.
    EXPECT_EQ(data->loadData("never-saved"), "") << "no buffer at all";

    data->removeData("user_data_key");
    EXPECT_EQ(data->loadData("user_data_key"), "");
}

TEST_F(GameDataManagerTest, ChangeNoticesReachTheLatestCallbackOnALaterFrameUntilUnregistered)
{
    // There is one callback slot, so the second registration takes the place of the first.
    data->registerChangedExternallyCallback([](const Names&) { noticed() = Names {"replaced"}; });
    data->registerChangedExternallyCallback([](const Names& names) { noticed() = names; });
    standIns.gameServices().notifyChangedExternally({"user_data_key", "other"});
    // The notice is only queued at this point; the callback waits for a frame.
    EXPECT_FALSE(noticed().has_value());
    deliverAnswers();
    EXPECT_EQ(noticed(), (Names {"user_data_key", "other"}));

    // Without this reset the names from the first notice would still be there, and the check below
    // could not show what the second one brought.
    noticed().reset();
    standIns.gameServices().notifyChangedExternally({});
    deliverAnswers();
    EXPECT_EQ(noticed(), Names {}) << "an empty notice arrives as an empty list";

    noticed().reset();
    data->unregisterChangedExternallyCallback();
    // The notice is still sent, but with the slot empty it must be dropped quietly when its frame
    // comes.
    standIns.gameServices().notifyChangedExternally({"user_data_key"});
    deliverAnswers();
    EXPECT_FALSE(noticed().has_value());
}

TEST_F(GameDataManagerTest, TheSignInStateAndPlayerAreAskedOfThePlatformEachTime)
{
    zf::core::GamePlatformManager* platformManager = zf::core::GamePlatformManager::getInstance();
    standIns.gameServices().setConnected(false);
    EXPECT_FALSE(platformManager->isConnected());
    standIns.gameServices().setConnected(true);
    standIns.gameServices().setPlayerId("g42");
    standIns.gameServices().setPlayerName("Ann");
    // The same manager object answered false a moment ago and nothing refreshed it in between, so
    // the state must not be cached.
    EXPECT_TRUE(platformManager->isConnected());
    EXPECT_EQ(platformManager->getId(), "g42");
    EXPECT_EQ(platformManager->getName(), "Ann");
    platformManager->unlockAchievement("first", 100.0f);
    EXPECT_EQ(standIns.gameServices().getUnlockedAchievements(), std::vector<std::string> {"first"});
}

} // namespace
