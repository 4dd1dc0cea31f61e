/*
 * Tests the record on its own, without the manager or the Java side. Progress is kept as lists of
 * words whose bits stand for areas, stages or festival stages, and each kind has its own layout
 * and counting base. The tests set a bit through one method, look at the raw words, and ask the
 * matching query, which also shows what happens to numbers that have no bit.
 */
#include "player/data/UserData.h"

#include "platform/base/AutoreleasePool.h"

#include <gmock/gmock.h>

#include <limits>

using ::testing::ElementsAre;

namespace {

class UserDataTest : public ::testing::Test {
protected:
    // Records from create are held by the pool, so their raw pointers stay usable through the test
    // and are let go here.
    void TearDown() override { platform::AutoreleasePool::getInstance().drain(); }
};

TEST_F(UserDataTest, NewRecordIsANewPlayer)
{
    const UserData* record = UserData::create();
    EXPECT_TRUE(record->isPlayable(0));
    EXPECT_FALSE(record->isPlayable(1));
    EXPECT_EQ(record->getLatestArea(), 0);
    for (int area = 0; area <= UserData::LAST_AREA; ++area) {
        EXPECT_EQ(record->getClearedLevelCount(area), 0) << area;
    }
    EXPECT_EQ(record->getCoin(), 0);
    EXPECT_EQ(record->getStageCreationLimit(), 24);
    EXPECT_EQ(record->getPublishingStageCount(), -10000);
    EXPECT_THAT(record->getStageProgress(), ElementsAre(0u));
    EXPECT_THAT(record->getAreaProgress(), ElementsAre(1u));
    EXPECT_THAT(record->getFestivalProgress(), ElementsAre(0u));
}

TEST_F(UserDataTest, FullCreateKeepsAreaAndStageWordsApart)
{
    // The lists carry different values so that a swapped argument would show. The festival word 8
    // is bit 3 of the second word, which is stage 4 of festival 2.
    const UserData* record = UserData::create("id", "name", "JP", 5, 7, 30, 2, {3}, {9, 1}, {}, {4, 2}, {0, 8});
    EXPECT_THAT(record->getAreaProgress(), ElementsAre(3u));
    EXPECT_THAT(record->getStageProgress(), ElementsAre(9u, 1u));
    EXPECT_EQ(record->getStageCreationLimit(), 30);
    EXPECT_EQ(record->getPublishingStageCount(), 2);
    EXPECT_THAT(record->getUnlockedObjects(), ElementsAre(4u, 2u));
    EXPECT_TRUE(record->isFestivalCleared(2, "4"));
}

TEST_F(UserDataTest, ClearedStagesGrowTheListWordByArea)
{
    UserData* record = UserData::create();
    // An area has one word and its stages count from 0: area 7 is word 7, and stage 5 is bit 5,
    // giving 32. The list grows to eight words with zeros in between.
    record->setLevelCleared(stage::Information(7, 5));
    EXPECT_THAT(record->getStageProgress(), ElementsAre(0u, 0u, 0u, 0u, 0u, 0u, 0u, 32u));
    EXPECT_TRUE(record->isLevelCleared(stage::Information(7, 5)));
    EXPECT_FALSE(record->isLevelCleared(stage::Information(7, 4)));
    // Area 9 lies beyond the list, and asking about it gives false without growing the list.
    EXPECT_FALSE(record->isLevelCleared(stage::Information(9, 5)));
    EXPECT_EQ(record->getClearedLevelCount(7), 1);

    // Numbers without a bit change nothing.
    for (const stage::Information stage :
         {stage::Information(-1, 0), stage::Information(0, -1), stage::Information(0, 32)}) {
        record->setLevelCleared(stage);
        EXPECT_FALSE(record->isLevelCleared(stage));
    }
    EXPECT_EQ(record->getStageProgress().size(), 8u);
}

TEST_F(UserDataTest, PlayableAreasUseThirtyBitsAWord)
{
    UserData* record = UserData::create();
    // Areas count from 0, so area 42 is word 42 / 30 = 1 and bit 42 % 30 = 12, giving 4096.
    record->setPlayable(42);
    EXPECT_THAT(record->getAreaProgress(), ElementsAre(1u, 4096u));
    EXPECT_TRUE(record->isPlayable(42));
    // The bit for area 43 is stored (bit 13, giving 8192), yet isPlayable still answers false. The
    // limit is applied when asking, not when setting.
    record->setPlayable(43);
    EXPECT_THAT(record->getAreaProgress(), ElementsAre(1u, 4096u | 8192u));
    EXPECT_FALSE(record->isPlayable(43));
    record->setPlayable(-1);
    EXPECT_FALSE(record->isPlayable(-1));
}

TEST_F(UserDataTest, LatestAreaStopsAtTheFirstGap)
{
    UserData* record = UserData::create();
    // Area 3 is missing, so the count from area 0 upwards stops at 2 although area 4 is open. With
    // no area open at all the answer is still 0, not -1.
    for (const int area : {1, 2, 4}) {
        record->setPlayable(area);
    }
    EXPECT_EQ(record->getLatestArea(), 2);
    record->setAreaProgress({0});
    EXPECT_EQ(record->getLatestArea(), 0);
}

TEST_F(UserDataTest, CoinsArePaidOnlyFromASufficientBalance)
{
    struct Case {
        int balance;
        int price;
        bool paid;
        int left;
    };
    for (const Case& c :
         {Case {99, 100, false, 99}, Case {100, 100, true, 0}, Case {5, 0, true, 5}, Case {5, -3, false, 5}}) {
        UserData* record = UserData::create();
        record->setCoin(c.balance);
        EXPECT_EQ(record->useCoin(c.price), c.paid) << c.balance << " " << c.price;
        EXPECT_EQ(record->getCoin(), c.left) << c.balance << " " << c.price;
    }
}

TEST_F(UserDataTest, AddedCoinsSaturate)
{
    UserData* record = UserData::create();
    record->setCoin(std::numeric_limits<int>::max() - 5);
    // The sum would pass the int maximum by 5, so it is held there instead of overflowing.
    record->addCoin(10);
    EXPECT_EQ(record->getCoin(), std::numeric_limits<int>::max());
    record->setCoin(3);
    record->addCoin(-2);
    EXPECT_EQ(record->getCoin(), 3);
}

TEST_F(UserDataTest, FestivalStagesAreBitsOfTheirFestivalWord)
{
    UserData* record = UserData::create();
    // Festivals and their stages both count from 1: festival 3 is word 2, and stage "5" is bit 4,
    // giving 16.
    record->setFestivalCleared(3, "5");
    EXPECT_THAT(record->getFestivalProgress(), ElementsAre(0u, 0u, 16u));
    EXPECT_TRUE(record->isFestivalCleared(3, "5"));
    EXPECT_FALSE(record->isFestivalCleared(4, "5"));
    EXPECT_EQ(record->getFestivalProgress().size(), 3u);

    record->setFestivalCleared(1, "64");
    // The one is made 64 bits wide before the shift, because stage 64 uses the top bit of the
    // word.
    EXPECT_EQ(record->getFestivalProgress()[0], std::uint64_t {1} << 63);

    UserData* other = UserData::create();
    other->setFestivalCleared(0, "1");
    EXPECT_THAT(other->getFestivalProgress(), ElementsAre(0u));
    for (const char* stageId : {"", "65", "0", "abc"}) {
        other->setFestivalCleared(2, stageId);
        EXPECT_FALSE(other->isFestivalCleared(2, stageId)) << stageId;
    }
    // The refused stage ids set no bit, but the list has still grown to reach festival 2's word.
    // Festival 0, by contrast, left it at one word.
    EXPECT_THAT(other->getFestivalProgress(), ElementsAre(0u, 0u));
}

TEST_F(UserDataTest, PresentBoxHoldsItsPresents)
{
    rapidjson::Document json;
    json.Parse(R"({"id":"p","item_pack":{"type":1,"amount":5}})");
    PresentData* present = PresentData::create(json);
    ASSERT_NE(present, nullptr);
    UserData* record = UserData::create();
    record->addPresent(present);
    record->addPresent(nullptr);
    ASSERT_EQ(record->getPresents().size(), 1u);
    // One reference belongs to the pool that holds the new present and one to the record's list.
    // The null present added no entry.
    EXPECT_EQ(present->getReferenceCount(), 2u);
}

} // namespace
