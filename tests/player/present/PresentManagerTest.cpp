/*
 * Checks how the present manager merges, adds and hands out presents, and which of these steps
 * reach the saved slot. The presents themselves lie in the user data manager; the present manager
 * works on that list. To tell saved from unsaved state, the tests call restoreUserData, which
 * replaces the list in memory with the one last saved, or count the saveData calls on the Java
 * side.
 */
#include "tests/player/PlayerFixture.h"

#include "player/present/PresentData.h"
#include "player/present/PresentManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Presents = PresentManager::Presents;

class PresentManagerTest : public player_test::PlayerFixture {
protected:
    static PresentData* present(const std::string& id, bool received,
                                const std::string& pack = R"({"type":1,"amount":5})")
    {
        rapidjson::Document document;
        // The id and the pack go into the text unescaped, so the pack has to be valid JSON and the
        // id free of quotes.
        document.Parse(
            ("{\"id\":\"" + id + "\",\"received\":" + (received ? "true" : "false") + ",\"item_pack\":" + pack + "}")
                .c_str());
        return PresentData::create(document);
    }

    static std::vector<std::string> ids(const Presents& presents)
    {
        std::vector<std::string> result;
        for (const PresentData* item : presents) {
            result.push_back(item->getPresentId());
        }
        return result;
    }

    // A shared singleton that the fixture does not own; the player's state behind it belongs to
    // the user data manager.
    PresentManager* presents = PresentManager::getInstance();
};

TEST_F(PresentManagerTest, MergeKeepsUnreceivedAndStillListedLocalPresentsThenAddsNewOnes)
{
    PresentData* a = present("A", true);
    PresentData* b = present("B", false);
    PresentData* c = present("C", true);
    PresentData* serverC = present("C", false);
    PresentData* d = present("D", false);

    // A is received and no longer listed by the server, so it goes. B is not received and stays
    // although the server does not list it. C is received but still listed, so it stays, and D is
    // new.
    const Presents merged = presents->mergePresents({a, b, c}, {serverC, d});
    ASSERT_EQ(ids(merged), (std::vector<std::string> {"B", "C", "D"}));
    // The local C wins over the server's copy. Taking the server's, which is not marked as
    // received, would let the player receive it a second time.
    EXPECT_EQ(merged.at(1), c);
    EXPECT_TRUE(merged.at(1)->isReceived());
    EXPECT_EQ(merged.at(2), d);

    EXPECT_EQ(ids(presents->mergePresents({a, b, c}, {})), (std::vector<std::string> {"B"}));
    EXPECT_EQ(ids(presents->mergePresents({}, {serverC, d})), (std::vector<std::string> {"C", "D"}));
}

TEST_F(PresentManagerTest, ReceivingGivesTheItemOnceInOneSave)
{
    manager->setPresents(
        {present("coins", false), present("pen", false, R"({"type":2,"category":31})"), present("old", true)});
    manager->saveUserData();
    ASSERT_EQ(ids(presents->getReceivablePresents()), (std::vector<std::string> {"coins", "pen"}));
    // Counted after the setup's own save, so the differences below come from receivePresent alone.
    const std::size_t saves = callsOf("saveData").size();

    EXPECT_TRUE(presents->receivePresent("coins"));
    // Coins and received flag go out in a single save, so the slot cannot hold one without the
    // other.
    EXPECT_EQ(callsOf("saveData").size(), saves + 1);
    EXPECT_EQ(manager->getCoin(), 5);
    EXPECT_TRUE(presents->receivePresent("pen"));
    EXPECT_TRUE(manager->isCategoryOwned(31));

    // An id received just now, one received earlier and an unknown one are all refused, without
    // coins and without a save: the count stays at the two successful calls.
    for (const char* id : {"coins", "old", "missing"}) {
        EXPECT_FALSE(presents->receivePresent(id)) << id;
    }
    EXPECT_EQ(manager->getCoin(), 5);
    EXPECT_EQ(callsOf("saveData").size(), saves + 2);
    EXPECT_TRUE(presents->getReceivablePresents().empty());

    // The received flags are in the saved slot: a restore still has nothing to receive.
    manager->restoreUserData();
    EXPECT_TRUE(presents->getReceivablePresents().empty());
    EXPECT_EQ(manager->getCoin(), 5);
}

TEST_F(PresentManagerTest, ReceivingAnAlreadyOwnedCategoryStillMarksThePresent)
{
    manager->ownCategory(1);
    manager->setPresents({present("pen", false, R"({"type":2,"category":1})")});
    manager->saveUserData();

    // The category brings nothing new, yet the call succeeds and marks the present; otherwise it
    // would stay receivable for good.
    EXPECT_TRUE(presents->receivePresent("pen"));
    manager->restoreUserData();
    EXPECT_TRUE(manager->getPresents().at(0)->isReceived());
}

TEST_F(PresentManagerTest, AddingSkipsAnIdAlreadyThere)
{
    presents->addPresent(present("A", false));
    presents->addPresent(present("A", false, R"({"type":1,"amount":9})"));
    presents->addPresent(present("B", false));

    EXPECT_EQ(ids(manager->getPresents()), (std::vector<std::string> {"A", "B"}));
    // The test makes no save of its own, so finding both ids after the restore shows that
    // addPresent saves.
    manager->restoreUserData();
    EXPECT_EQ(ids(manager->getPresents()), (std::vector<std::string> {"A", "B"}));
}

TEST_F(PresentManagerTest, KeeperMergeStoresTheMergedBoxWithoutSaving)
{
    presents->addPresent(present("A", true));
    presents->addPresent(present("B", false));

    manager->mergePresents({present("C", false)});
    // A is received and missing from the incoming list, so it is dropped, while the unreceived B
    // stays and C is added behind it.
    EXPECT_EQ(ids(manager->getPresents()), (std::vector<std::string> {"B", "C"}));
    manager->restoreUserData(); // the merge alone wrote nothing
    EXPECT_EQ(ids(manager->getPresents()), (std::vector<std::string> {"A", "B"}));
}

} // namespace
