/*
 * Checks how festival JSON becomes pack and display data, what those objects then answer, and how
 * the festival utilities behave at the edges of their input. Small JSON texts go through the
 * create functions, and the getters show which elements were kept, skipped or replaced by
 * defaults. Tests that need cleared stages or stage states first make the pack the manager's
 * current one. The last test reads packs through the data file instead, and narrows the file
 * search paths midway, so its steps depend on their order.
 */
#include "app/common/CipherKeys.h"
#include "festival/FestivalUtil.h"
#include "festival/data/FestivalCondition.h"
#include "festival/data/FestivalDisplayData.h"
#include "festival/data/FestivalPresentData.h"
#include "festival/data/FestivalPresentStageClearCondition.h"
#include "festival/data/FestivalRemainData.h"
#include "festival/data/FestivalStageData.h"
#include "festival/data/FestivalUnlockedStagesData.h"
#include "player/present/ItemPackCoin.h"
#include "tests/festival/FestivalFixture.h"

#include <filesystem>
#include <string>
#include <vector>

using festival_test::FestivalFixture;

namespace {

class FestivalPackDataTest : public FestivalFixture {
protected:
    static FestivalDisplayData* display(const std::string& json)
    {
        rapidjson::Document document;
        document.Parse(json.c_str());
        return FestivalDisplayData::create(document);
    }

    // Keeps the order and repeats of the list, so one comparison checks both content and sequence.
    static std::vector<std::string> idsOf(const platform::Vector<FestivalStageData*>& stages)
    {
        std::vector<std::string> ids;
        for (FestivalStageData* stage : stages) {
            ids.push_back(stage->getStageId());
        }
        return ids;
    }
};

// The nested objects exist even when the JSON has none of their keys, which is why they are used
// here without a null check. The defaults differ: a pack's festival id is 0, that of its display
// data -1.
TEST_F(FestivalPackDataTest, AnEmptyObjectGivesAPackOfDefaultsThatCannotBeShown)
{
    FestivalPackData* pack = packOf("{}");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->getFestivalId(), 0);
    EXPECT_TRUE(pack->getConditions().empty());
    EXPECT_TRUE(pack->getStages().empty());
    EXPECT_TRUE(pack->getUnlockedStages()->getStages().empty());
    EXPECT_TRUE(pack->getPresents().empty());
    EXPECT_EQ(pack->getDisplayData()->getFestivalId(), -1);
    EXPECT_EQ(pack->getDisplayData()->getStatus(), -1);
    EXPECT_FALSE(pack->getDisplayData()->canDisplay());
}

TEST_F(FestivalPackDataTest, MistypedValuesReadAsTheirDefaults)
{
    // Neither value is an unsigned integer in the JSON: -5 is negative and 12.0 is a
    // floating-point number, so both read as 0 instead of being converted.
    EXPECT_EQ(display(R"({"remain":{"begin_sec":-5,"end_sec":12.0}})")->getRemainData()->getBeginSec(), 0u);
    EXPECT_EQ(display(R"({"remain":{"begin_sec":-5,"end_sec":12.0}})")->getRemainData()->getEndSec(), 0u);
    FestivalPackData* pack = packOf(R"({"festival_id":4,"stages":[{"stage_id":7},3,{"stage_id":"2"}],
        "presents":[{"item_pack":{"type":1,"amount":100}},null,{"item_pack":{"type":9},"condition":{"clear_count":2}}],
        "conditions":[{"type":0},{"type":5},{"value":1},{"type":1,"value":0}]})");
    EXPECT_EQ(idsOf(pack->getStages()), (std::vector<std::string> {"", "2"}))
        << "an element that is no object is skipped";
    // Stage "2" is second in the list but third in the JSON array, since the skipped 3 still used
    // up position 1.
    EXPECT_EQ(pack->getStages().at(1)->getIndex(), stage::Index(0, 2)) << "positions count every element";
    FestivalManager::getInstance()->setCurrentPackData(pack);
    EXPECT_EQ(FestivalManager::getInstance()->getState(""), festival::stage::LOCKED);
    // The null element is dropped, but a present whose item pack has an unknown type stays in the
    // list with a null item pack, so callers have to check for that.
    ASSERT_EQ(pack->getPresents().size(), 2u);
    EXPECT_EQ(pack->getPresents().at(0)->getCondition()->getStages(), -1) << "no condition";
    EXPECT_NE(pack->getPresents().at(0)->getItemPack(), nullptr);
    EXPECT_EQ(pack->getPresents().at(1)->getItemPack(), nullptr);
    // Types 0 and 1 remain; type 5 and the element without a type are gone.
    ASSERT_EQ(pack->getConditions().size(), 2u) << "unknown types are left out";
    EXPECT_FALSE(pack->getConditions().at(0)->isSatisfied()) << "a version condition without a value";
    EXPECT_TRUE(pack->getConditions().at(1)->isSatisfied());
}

TEST_F(FestivalPackDataTest, DisplayDataShowsOnlyWhileItsFestivalRuns)
{
    // The first case is shown and the others each fail on one point: not yet begun, already over,
    // another status, and a precondition that is not met.
    const struct {
        const char* json;
        bool shown;
    } cases[] = {
        {R"({"status":1,"remain":{"begin_sec":0,"end_sec":3600}})", true},
        {R"({"status":1,"remain":{"begin_sec":10,"end_sec":3600}})", false},
        {R"({"status":1,"remain":{"begin_sec":0,"end_sec":0}})", false},
        {R"({"status":2,"remain":{"begin_sec":0,"end_sec":3600}})", false},
        {R"({"status":1,"remain":{"end_sec":3600},"pre_conditions":[{"type":1,"value":9999}]})", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(display(c.json)->canDisplay(), c.shown) << c.json;
    }
}

TEST_F(FestivalPackDataTest, UnlockedIdsNameTheEarliestStageOfTheirIdInTheirOwnOrder)
{
    FestivalPackData* pack = packOf(R"({"stages":[{"stage_id":"1"},{"stage_id":"3"},{"stage_id":"3"}],
        "unlocked_stages":["3","9",1,"1"]})");
    // "9" names no listed stage and the bare 1 is no string, so both are dropped and "3" stays
    // ahead of "1".
    EXPECT_EQ(idsOf(pack->getUnlockedStages()->getStages()), (std::vector<std::string> {"3", "1"}));
    // Compares pointers: the unlocked list refers to the pack's own stage object, here the first
    // of the two with id "3".
    EXPECT_EQ(pack->getUnlockedStages()->getStages().at(0), pack->getStages().at(1));
    EXPECT_EQ(pack->getStageData("3"), pack->getStages().at(1));
    // Stricter than the manager's getState, which takes "03" as stage 3.
    EXPECT_EQ(pack->getStageData("03"), nullptr) << "ids match byte for byte";
}

// Without an argument isSatisfied asks for equality with the current cleared count, so the reward
// for 5 clears is receivable at 5 and no longer at 6. Given a count, it asks for at least that
// many: 6 satisfies it and 4 does not.
TEST_F(FestivalPackDataTest, ARewardIsReceivableExactlyAtItsClearCount)
{
    FestivalPackData* pack = browse({"12"}, R"([{"item_pack":{"type":1,"amount":100},"condition":{"clear_count":5}}])");
    FestivalPresentData* reward = pack->getPresents().at(0);
    for (int cleared = 1; cleared <= 6; ++cleared) {
        FestivalManager::getInstance()->clear(std::to_string(cleared));
        EXPECT_EQ(reward->isSatisfied(), cleared == 5) << cleared;
        EXPECT_EQ(pack->getReceivablePresents().size(), cleared == 5 ? 1u : 0u) << cleared;
    }
    EXPECT_TRUE(reward->isSatisfied(6));
    EXPECT_FALSE(reward->isSatisfied(4));
}

TEST_F(FestivalPackDataTest, UtilitiesFallBackOutsideTheirTables)
{
    EXPECT_EQ(FestivalUtil::getFestivalBackgroundColor(3), platform::Color3B(0, 1, 32));
    EXPECT_EQ(FestivalUtil::getFestivalBackgroundColor(4), platform::Color3B(192, 215, 215));
    EXPECT_EQ(FestivalUtil::getFestivalBackgroundColor(7), platform::Color3B(255, 255, 255));
    EXPECT_EQ(FestivalUtil::getGraphPaperType(festival::folder::CHRISTMAS), GraphPaper::FESTIVAL_0);
    EXPECT_EQ(FestivalUtil::getGraphPaperType(static_cast<festival::folder::Type>(3)), GraphPaper::STANDARD);
    EXPECT_EQ(festival::folder::toString(festival::folder::LOVE), "love");
    EXPECT_EQ(festival::folder::toString(static_cast<festival::folder::Type>(1)), "");
    // The numeric cases fit a table indexed by (n - 1) / 6, rounded toward zero: 6, 0 and -4 give
    // 0, 7 gives 1 and 48 gives 7, while 49 gives 8 and -5 gives -1, both outside it. The smallest
    // int would overflow in that subtraction, yet has to give the fallback too. "6x" must not be
    // read as 6.
    const struct {
        const char* stage;
        platform::Vec2 gravity;
    } gravities[] = {{"6", {0, 500}},  {"7", {500, 0}},  {"48", {500, 500}}, {"49", {0, -500}},
                     {"0", {0, 500}},  {"-4", {0, 500}}, {"-5", {0, -500}},  {"-2147483648", {0, -500}},
                     {"x", {0, -500}}, {"6x", {0, -500}}};
    for (const auto& g : gravities) {
        EXPECT_EQ(FestivalUtil::getGravityVector(g.stage), g.gravity) << g.stage;
    }
}

TEST_F(FestivalPackDataTest, TheShippedDataFileIsTheAuthoredPackAndAnUnreadableOneGivesAnEmptyPack)
{
    // Has to come before the search paths change, as the shipped file is found through the
    // original ones.
    FestivalPackData* shipped = FestivalUtil::loadPackDataFromFile();
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->getFestivalId(), 4);
    EXPECT_EQ(shipped->getStages().size(), 12u);
    ASSERT_FALSE(shipped->getPresents().empty());
    EXPECT_NE(dynamic_cast<ItemPackCoin*>(shipped->getPresents().at(0)->getItemPack()), nullptr);

    // From here on files are looked up in the writable folder alone. It holds no data file yet, so
    // the next load finds none, and later the file written below is the one that is read.
    files()->setSearchPaths({writableDir});
    FestivalPackData* missing = FestivalUtil::loadPackDataFromFile();
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getFestivalId(), 0);
    EXPECT_TRUE(missing->getStages().empty());

    // Nesting far past any pack's reads as unreadable, without exhausting the stack.
    std::filesystem::create_directories(writableDir + "/data");
    // Enciphered with the data file's own cipher, so that the text survives deciphering and the
    // 300000 open brackets reach the JSON reader.
    files()->writeStringToFile(cipher::create(cipher::Type::DATA_FILE)->encrypt(std::string(300000, '[')),
                               writableDir + "/" + FestivalUtil::DATA_FILE);
    FestivalPackData* nested = FestivalUtil::loadPackDataFromFile();
    ASSERT_NE(nested, nullptr);
    EXPECT_TRUE(nested->getStages().empty());
}

} // namespace
