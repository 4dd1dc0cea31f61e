/*
 * Pins down the JSON form of the saved record: what toJson writes, and how toData treats members
 * that are missing, of another type or out of range. The reading tests mostly take the new
 * player's document, change one member through withMember, and look at the resulting record. The
 * pen lists are the exception to this flow. They live in the manager and not in the record, so
 * toJson takes them from there and toData changes them there as a side effect.
 */
#include "player/data/UserDataManager.h"

#include "tests/player/PlayerFixture.h"

#include <gmock/gmock.h>

#include <limits>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The members stand in alphabetical order because picojson keeps an object in a sorted map, and
// the comparison is of exact text. Numbers are written as decimal strings.
constexpr const char* NEW_PLAYER =
    R"({"area":["1"],"available":["1","0","0"],"coin":"0","country_code":"","festival_progress":["0"],"id":"",)"
    R"("name":"","owned":["1","0","0"],"pen_index":"0","presents":[],"progress":["0"],)"
    R"("publishing_stage_count":"-10000","stage_creation_limit":"24","unlocked_objects":[]})";

class SaveDataJsonTest : public player_test::PlayerFixture {
protected:
    // A document that is the new player's with one member replaced or (null) removed.
    static std::string withMember(const std::string& key, const char* json)
    {
        picojson::value document;
        picojson::parse(document, NEW_PLAYER);
        auto& object = document.get<picojson::object>();
        // Erasing first serves both cases: with null the key simply stays out, and otherwise
        // object[key] creates a fresh value for the parser to fill.
        object.erase(key);
        if (json != nullptr) {
            picojson::parse(object[key], json);
        }
        return document.serialize();
    }
};

TEST_F(SaveDataJsonTest, NewPlayerWritesTheExactDocument)
{
    EXPECT_EQ(manager->toJson(UserData::create()), NEW_PLAYER);
    // The same text is expected from the record that the fixture restored, not just from one newly
    // created.
    EXPECT_EQ(manager->toJson(manager->getUserData()), NEW_PLAYER);
}

TEST_F(SaveDataJsonTest, FullRecordRoundTrips)
{
    rapidjson::Document json;
    json.Parse(R"({"id":"p1","text_type":"2","item_pack":{"type":2,"category":7},"received":true})");
    UserData::Presents presents;
    presents.pushBack(PresentData::create(json));
    // The largest 64-bit value shows why words travel as strings: a JSON number read as a double
    // could not hold 18446744073709551615 exactly. The quote in the id and the line break in the
    // name test the escaping.
    UserData* record = UserData::create("u\"1", "Ann\n", "JP", 7, 63, 30, 4, {33554431, 4095}, {4095, 0, 7}, presents,
                                        {5, 3}, {std::numeric_limits<std::uint64_t>::max(), 0});
    manager->setPenPossession({5, 0, 16});
    manager->setPenAvailable({});
    const std::string written = manager->toJson(record);
    EXPECT_EQ(manager->toJson(record), written);

    // Other lists are put in place before reading, so the matches below can only come from the
    // document. The empty available list must replace {1, 0, 0}, since an empty array is a value
    // and not a missing member.
    manager->setPenPossession({1, 0, 0});
    manager->setPenAvailable({1, 0, 0});
    const UserData* read = manager->toData(written);
    EXPECT_EQ(manager->toJson(read), written);
    EXPECT_EQ(read->getId(), "u\"1");
    EXPECT_EQ(read->getName(), "Ann\n");
    EXPECT_EQ(read->getCoin(), 7);
    EXPECT_EQ(read->getPenIndex(), 63);
    EXPECT_THAT(manager->getPenPossession(), ElementsAre(5u, 0u, 16u));
    EXPECT_THAT(manager->getPenAvailable(), IsEmpty());
    ASSERT_EQ(read->getPresents().size(), 1u);
    EXPECT_TRUE(read->getPresents().at(0)->isReceived());
}

TEST_F(SaveDataJsonTest, UnreadableTextGivesTheDefaultRecordAndKeepsPenLists)
{
    manager->setPenPossession({3});
    // The last three texts are valid JSON but not objects, and they must end in the same default
    // record as text that does not parse. The owned list stays at 3 because no document replaced
    // it.
    for (const char* text : {"", "{", "[]", "\"text\"", "null"}) {
        const UserData* record = manager->toData(text);
        EXPECT_EQ(manager->toJson(record),
                  R"({"area":["1"],"available":["1","0","0"],"coin":"0",)"
                  R"("country_code":"","festival_progress":["0"],"id":"","name":"",)"
                  R"("owned":["3"],"pen_index":"0","presents":[],"progress":["0"],)"
                  R"("publishing_stage_count":"-10000","stage_creation_limit":"24",)"
                  R"("unlocked_objects":[]})")
            << text;
    }
}

TEST_F(SaveDataJsonTest, ScalarsReadDecimalStringsAndWhereAllowedNumbers)
{
    struct Case {
        const char* key;
        const char* json;
        int expected;
    };
    const auto scalar = [](const UserData* record, const std::string& key) {
        if (key == "coin") {
            return record->getCoin();
        }
        if (key == "pen_index") {
            return record->getPenIndex();
        }
        if (key == "stage_creation_limit") {
            return record->getStageCreationLimit();
        }
        return record->getPublishingStageCount();
    };
    for (const Case& c : {
             // Coins accept strings and numbers, but the two overflow differently: the string
             // "2147483648" does not fit an int and gives 0, while the number 1e12 is held at the
             // int maximum. Fractions are cut, so 12.9 gives 12. The stage limit and the
             // publishing count accept strings only, so the number 30 leaves the limit at its
             // default of 24 while "30" is taken.
             Case {"coin", R"("12")", 12},
             Case {"coin", "12", 12},
             Case {"coin", "12.9", 12},
             // Coins are never negative.
             Case {"coin", "-3.7", 0},
             Case {"coin", R"(" -4x")", 0},
             Case {"coin", R"("x")", 0},
             Case {"coin", R"("2147483648")", 0},
             Case {"coin", "1e12", std::numeric_limits<int>::max()},
             Case {"coin", "true", 0},
             Case {"coin", nullptr, 0},
             Case {"pen_index", "63", 63},
             Case {"pen_index", R"("104")", 104},
             Case {"stage_creation_limit", "30", 24},
             Case {"stage_creation_limit", R"("30")", 30},
             Case {"stage_creation_limit", nullptr, 24},
             Case {"publishing_stage_count", "3", -10000},
             Case {"publishing_stage_count", R"("-2147483648")", std::numeric_limits<int>::min()},
         }) {
        const UserData* record = manager->toData(withMember(c.key, c.json));
        EXPECT_EQ(scalar(record, c.key), c.expected) << c.key << " " << (c.json ? c.json : "missing");
    }
}

TEST_F(SaveDataJsonTest, WordArraysAreTakenWholeOrNotAtAll)
{
    struct Case {
        const char* json;
        UserData::Words area;
    };
    for (const Case& c : {
             // A first word of exactly 33554432 (bit 25 alone) is read as 33554431 (bits 0 to 24).
             // The same value in the second word stays, and so does a larger first word such as
             // 4294967295. Numbers are cut and held at zero, so 7.9 gives 7 and -2 gives 0, but
             // the string "-1" makes the whole array unreadable.
             Case {"[]", {}},
             Case {R"(["33554432","1"])", {33554431, 1}},
             Case {"[33554432]", {33554431}},
             Case {R"(["1","33554432"])", {1, 33554432}},
             Case {R"(["4294967295", 7.9, -2])", {4294967295u, 7, 0}},
             // Missing or unreadable: the new player's first area, never no area at all.
             Case {nullptr, {1}},
             Case {R"("1")", {1}},
             Case {R"(["1","x"])", {1}},
             Case {R"(["4294967296"])", {1}},
             Case {R"(["-1"])", {1}},
             Case {"[true]", {1}},
         }) {
        const UserData* record = manager->toData(withMember("area", c.json));
        EXPECT_EQ(record->getAreaProgress(), c.area) << (c.json ? c.json : "missing");
    }
    // A missing progress list gives ten zero words, unlike the single zero word that a new
    // player's document carries.
    EXPECT_EQ(manager->toData(withMember("progress", nullptr))->getStageProgress(), UserData::Words(10, 0));
}

TEST_F(SaveDataJsonTest, PenListsChangeOnlyWhenTheDocumentCarriesThem)
{
    // The returned record is ignored because the effect under test is on the manager. A string and
    // a number may be mixed in one list.
    manager->toData(withMember("owned", R"(["3", 1])"));
    EXPECT_THAT(manager->getPenPossession(), ElementsAre(3u, 1u));
    manager->toData(withMember("owned", nullptr));
    EXPECT_THAT(manager->getPenPossession(), ElementsAre(3u, 1u));
    // One bad entry refuses the whole list, so the 5 before it is not taken either.
    manager->toData(withMember("owned", R"(["5", "bad"])"));
    EXPECT_THAT(manager->getPenPossession(), ElementsAre(3u, 1u));
    manager->toData(withMember("available", "[]"));
    EXPECT_THAT(manager->getPenAvailable(), IsEmpty());
}

TEST_F(SaveDataJsonTest, StringOnlyListsRefuseNumbers)
{
    EXPECT_THAT(manager->toData(withMember("festival_progress", R"(["18446744073709551615"])"))->getFestivalProgress(),
                ElementsAre(std::numeric_limits<std::uint64_t>::max()));
    // The number is refused and the default of one zero word takes its place. For unlocked
    // objects, below, the default is an empty list.
    EXPECT_THAT(manager->toData(withMember("festival_progress", "[5]"))->getFestivalProgress(), ElementsAre(0u));
    EXPECT_THAT(manager->toData(withMember("unlocked_objects", R"(["5","2"])"))->getUnlockedObjects(),
                ElementsAre(5u, 2u));
    EXPECT_THAT(manager->toData(withMember("unlocked_objects", "[5]"))->getUnlockedObjects(), IsEmpty());
}

TEST_F(SaveDataJsonTest, PresentsThatDoNotReadAreLeftOut)
{
    // Entry b has no item pack and c has a pack of type 5. Both are skipped without disturbing
    // their neighbours, so a and d move together to positions 0 and 1.
    const UserData* record = manager->toData(
        withMember("presents",
                   R"([{"id":"a","item_pack":{"type":1,"amount":1}},{"id":"b"},)"
                   R"({"id":"c","item_pack":{"type":5}},{"id":"d","item_pack":{"type":2,"category":4}}])"));
    ASSERT_EQ(record->getPresents().size(), 2u);
    EXPECT_EQ(record->getPresents().at(0)->getPresentId(), "a");
    EXPECT_EQ(record->getPresents().at(1)->getPresentId(), "d");
}

TEST_F(SaveDataJsonTest, CountryCodeComesFromTheDeviceOnlyWhenMissing)
{
    auto facts = javaSide->device().getFacts();
    facts.countryCode = "FR";
    javaSide->device().setFacts(facts);
    // An empty string counts as present and is kept. Only a missing member or one that is not a
    // string, such as the number 1, falls back to the device's FR.
    EXPECT_EQ(manager->toData(withMember("country_code", R"("")"))->getCountryCode(), "");
    EXPECT_EQ(manager->toData(withMember("country_code", nullptr))->getCountryCode(), "FR");
    EXPECT_EQ(manager->toData(withMember("country_code", "1"))->getCountryCode(), "FR");
}

} // namespace
