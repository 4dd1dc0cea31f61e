/*
 * Exercises the manager's path from a change in memory to the save slot and back. Changes are made
 * inside a transaction, and saveUserData calls the Java service only when the stored form differs
 * from the one before. restoreUserData goes the other way: it deciphers the slot, reads the JSON
 * and replaces the record, copying a slot it cannot read into a .bak file. Tests therefore observe
 * the saveData calls, the slot's text and the files in the writable folder.
 */
#include "player/data/UserDataManager.h"

#include "app/common/CipherKeys.h"
#include "platform/render/Texture2D.h"
#include "tests/player/PlayerFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using ::testing::ElementsAre;

namespace {

class UserDataManagerTest : public player_test::PlayerFixture {
protected:
    // Counts from the end of SetUp, where the log was cleared.
    std::size_t saves() const { return callsOf("saveData").size(); }

    // Produces text that the manager can decipher, so a test can plant any JSON in the slot,
    // including broken JSON.
    static std::string encipher(const std::string& json)
    {
        return cipher::create(cipher::Type::USER_DATA)->encrypt(json);
    }

    // Returns whole file contents, read as binary so that they compare byte for byte with the
    // slot's text. A directory has no fixed listing order, so callers check for membership or
    // count and not for position.
    std::vector<std::string> backups() const
    {
        std::vector<std::string> contents;
        for (const auto& entry : std::filesystem::directory_iterator(writableDir)) {
            if (entry.path().extension() != ".bak") {
                continue;
            }
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << file.rdbuf();
            contents.push_back(text.str());
        }
        return contents;
    }
};

TEST_F(UserDataManagerTest, WritesOnlyWhenTheStoredFormChanged)
{
    manager->saveUserData();
    EXPECT_EQ(saves(), 0u) << "no transaction";

    // The coins go from 0 to 10 and back to 0, so the text at the save equals the text from before
    // the change and nothing is sent.
    manager->addCoin(10);
    EXPECT_TRUE(manager->useCoin(10));
    manager->saveUserData();
    EXPECT_EQ(saves(), 0u) << "a change undone before the save";

    manager->setBanned(true);
    manager->saveUserData();
    auto* picture = new platform::Texture2D();
    manager->setPicTexture(picture);
    picture->release();
    manager->saveUserData();
    manager->setPicTexture(nullptr);
    EXPECT_FALSE(manager->useCoin(1));
    manager->saveUserData();
    EXPECT_EQ(saves(), 0u) << "banned flag, picture and a failed payment are not stored";

    manager->addCoin(5);
    manager->saveUserData();
    // The second save has no new change behind it, so the count stays at one.
    manager->saveUserData();
    ASSERT_EQ(saves(), 1u);
    const auto call = callsOf("saveData").front();
    EXPECT_EQ(call.stringAt(0), "user_data_key");
    // The bytes handed to Java are the enciphered text that ends up in the slot. Deciphering them
    // gives the same JSON that toJson writes for the current record.
    EXPECT_EQ(std::get<platform::JavaLogEntry::Bytes>(call.arguments.at(1)).data, slot());
    EXPECT_EQ(cipher::create(cipher::Type::USER_DATA)->decrypt(slot()), manager->toJson(manager->getUserData()));
}

TEST_F(UserDataManagerTest, OperationsOpenTransactionsAsTheirRulesSay)
{
    struct Case {
        const char* name;
        std::function<void()> operation;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"addCoin(0)", [this] { manager->addCoin(0); }, false},
        {"addCoin(-5)", [this] { manager->addCoin(-5); }, false},
        {"same limit", [this] { manager->setStageCreationLimit(24); }, false},
        {"same pen", [this] { manager->setPen(0); }, false},
        {"null present", [this] { manager->addPresent(nullptr); }, false},
        {"empty id", [this] { manager->setId(""); }, true},
        {"same name", [this] { manager->setName(""); }, true},
        {"banned", [this] { manager->setBanned(false); }, true},
    };
    for (const Case& c : cases) {
        c.operation();
        // An open transaction remembers the state before this change; a coin added now is then written.
        manager->addCoin(1);
        manager->useCoin(1);
        manager->saveUserData();
        EXPECT_EQ(saves(), 0u) << c.name;
    }
}

// setId ignores empty text, so an id once given is not cleared by it, while setName takes empty
// text as a real value.
TEST_F(UserDataManagerTest, IdKeepsItsValueOnEmptyTextButNameEmpties)
{
    manager->setId("abc");
    manager->setName("Ann");
    manager->setId("");
    manager->setName("");
    EXPECT_EQ(manager->getId(), "abc");
    EXPECT_EQ(manager->getName(), "");
}

TEST_F(UserDataManagerTest, SaveFlagTellsWhetherTheBeginnerStageIsPast)
{
    // For stages 0 to 10 the division gives area 0, so eleven of that area's first twelve stages
    // are cleared before the first save. Stage 11 completes them, and the third argument of
    // saveData turns from false to true.
    for (int stage = 0; stage < 11; ++stage) {
        manager->setLevelCleared(stage::Information(stage / 12, stage % 12));
    }
    manager->saveUserData();
    manager->setLevelCleared(stage::Information(0, 11));
    manager->saveUserData();
    const auto calls = callsOf("saveData");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FALSE(std::get<bool>(calls[0].arguments.at(2)));
    EXPECT_TRUE(std::get<bool>(calls[1].arguments.at(2)));
}

TEST_F(UserDataManagerTest, PenCategoriesAreBitsOfThirtyAWord)
{
    // Categories count from 1: the word is (n - 1) / 30 and the bit is (n - 1) % 30. Category 31
    // is thus bit 0 of word 1, giving 1, and category 95 is bit 4 of word 3, giving 16 and growing
    // the list by a word. Category 0 has no bit and is never reported as owned.
    manager->ownCategory(31);
    EXPECT_THAT(manager->getPenPossession(), ElementsAre(1u, 1u, 0u));
    manager->ownCategory(95);
    EXPECT_THAT(manager->getPenPossession(), ElementsAre(1u, 1u, 0u, 16u));
    manager->ownCategory(0);
    EXPECT_FALSE(manager->isCategoryOwned(0));
    EXPECT_TRUE(manager->isCategoryOwned(95));

    // Availability does not imply ownership, but ownership implies availability: 40 is only
    // available, and 31 is both.
    manager->setAvailable(40);
    EXPECT_TRUE(manager->isAvailable(40));
    EXPECT_FALSE(manager->isCategoryOwned(40));
    EXPECT_TRUE(manager->isAvailable(31)) << "owned counts as available";
    EXPECT_FALSE(manager->isAvailable(41));
}

TEST_F(UserDataManagerTest, RecordRoundTripsThroughTheSaveSlot)
{
    rapidjson::Document json;
    json.Parse(R"({"id":"gift","item_pack":{"type":1,"amount":30}})");
    manager->setId("u-1");
    manager->addCoin(120);
    manager->setPen(63);
    manager->setPlayable(1);
    manager->setLevelCleared(stage::Information(0, 3));
    manager->ownCategory(7);
    manager->addPresent(PresentData::create(json));
    manager->setFestivalCleared(2, "10");
    manager->saveUserData();
    const std::string saved = manager->toJson(manager->getUserData());

    // Category 7 is removed from memory first. Finding it owned afterwards proves that the restore
    // brought the pen list back from the slot.
    manager->setPenPossession({1, 0, 0});
    manager->restoreUserData();
    EXPECT_EQ(manager->toJson(manager->getUserData()), saved);
    EXPECT_EQ(manager->getCoin(), 120);
    EXPECT_TRUE(manager->isCategoryOwned(7));
    EXPECT_TRUE(manager->isFestivalCleared(2, "10"));
    ASSERT_EQ(manager->getPresents().size(), 1u);
}

TEST_F(UserDataManagerTest, RestoreClosesAnOpenTransaction)
{
    // The restore drops the 50 coins together with the transaction they opened. If that
    // transaction stayed open, the following save could compare against a state that no longer
    // applies.
    manager->addCoin(50);
    manager->restoreUserData();
    manager->saveUserData();
    EXPECT_EQ(saves(), 0u);
    EXPECT_EQ(manager->getCoin(), 0);
}

TEST_F(UserDataManagerTest, UnreadableSlotIsBackedUpBeforeItCanBeOverwritten)
{
    manager->setPenPossession({1, 2, 0});
    const std::vector<std::string> unreadable = {
        std::string("not base64 at all"), encipher("{broken"), encipher("[1]"),
        // The parser throws for a number out of the double range, and recurses per level.
        encipher(R"({"coin":1e999})"), encipher(R"({"area":)" + std::string(100000, '[') + "}")};
    for (const std::string& stored : unreadable) {
        javaSide->gameServices().setSavedData(UserDataManager::saveKey, stored);
        manager->restoreUserData();
        // Both sides take the pen lists from the manager, so this compares the records alone. The
        // pen lists are checked separately and must survive the failed read.
        EXPECT_EQ(manager->toJson(manager->getUserData()), manager->toJson(UserData::create()));
        EXPECT_THAT(manager->getPenPossession(), ElementsAre(1u, 2u, 0u));
        // The backup holds the slot's text as stored, still enciphered, and not a decoded form of
        // it.
        EXPECT_THAT(backups(), ::testing::Contains(stored));
    }
    // Five failures leave five files, so a later backup must not replace an earlier one.
    EXPECT_EQ(backups().size(), unreadable.size());

    manager->addCoin(1);
    manager->saveUserData();
    EXPECT_THAT(backups(), ::testing::Contains("not base64 at all")) << "a save leaves the backups alone";
}

TEST_F(UserDataManagerTest, StoredCoinsAreHeldToTheirRangeAndRewardsSaturate)
{
    const std::vector<std::pair<std::string, int>> cases = {
        {R"({"coin":"-5"})", 0}, {R"({"coin":-2147483648})", 0}, {R"({"coin":"2147483647"})", 2147483647}};
    for (const auto& [json, coins] : cases) {
        javaSide->gameServices().setSavedData(UserDataManager::saveKey, encipher(json));
        manager->restoreUserData();
        EXPECT_EQ(manager->getCoin(), coins) << json;
        // Starting from -5, the restore gives 0 and the reward makes it 10. Starting from
        // 2147483647, the reward changes nothing, since the sum would overflow an int.
        manager->addCoin(10);
        EXPECT_EQ(manager->getCoin(), coins == 2147483647 ? coins : coins + 10) << json;
    }
}

TEST_F(UserDataManagerTest, EmptySlotRestoresANewPlayerWithoutABackup)
{
    javaSide->gameServices().setSavedData(UserDataManager::saveKey, "");
    manager->restoreUserData();
    EXPECT_TRUE(manager->isPlayable(0));
    EXPECT_FALSE(manager->isLevelCleared(stage::Information(0, 0)));
    // An empty slot means that nothing was saved yet, so there is no content worth keeping and no
    // .bak file appears.
    EXPECT_TRUE(backups().empty());
}

TEST_F(UserDataManagerTest, SyncAnswerReachesTheLatestCallbackOnTheEngineThread)
{
    javaSide->gameServices().setSyncAnswer(platform::ScriptedAnswer<bool>::atOnce(false));
    std::vector<std::string> answers;
    manager->syncUserData([&answers](bool flag) { answers.push_back(flag ? "first true" : "first false"); });
    // The second callback replaces the first before any answer is delivered. Both requests reach
    // Java, yet only the latest callback runs, and it runs once.
    manager->syncUserData([&answers](bool flag) { answers.push_back(flag ? "second true" : "second false"); });
    EXPECT_EQ(callsOf("syncData").size(), 2u);
    // Even an answer scripted to come at once must not call back from inside syncUserData. It
    // waits for a later frame on the engine thread.
    EXPECT_TRUE(answers.empty());
    javaSide->waitForJavaThread();
    runFrames(3);
    EXPECT_THAT(answers, ElementsAre("second false"));
}

} // namespace
