/*
 * Checks how a present is read from served JSON, stored, found in the data file and put into
 * words. A served present needs a string id and an item pack of a known kind; its other fields
 * fall back to defaults. The stored form goes through picojson and has to read back equal. The
 * wording tests write their own string file first, since the text is looked up by text type and,
 * for type 0, by the present's id.
 */
#include "player/present/PresentData.h"

#include "app/common/LocalizeManager.h"

#include "player/present/ItemPackCoin.h"
#include "player/present/ItemPackPen.h"
#include "tests/player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class PresentDataTest : public player_test::PlayerFixture {
protected:
    // Makes the given string-file lines the English texts in force.
    void useEnglishTexts(const std::string& lines)
    {
        std::filesystem::create_directories(writableDir + "lang");
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the strings are reloaded below.
        std::ofstream(writableDir + "lang/en.txt") << lines;
        // Replaces the search paths, so from here on files are looked up in the writable folder,
        // where this string file lies. The reload must come after it.
        files()->setSearchPaths({writableDir});
        LocalizeManager::getInstance()->reloadLocalLocalizedStrings();
    }
};

PresentData* readServed(const char* text)
{
    rapidjson::Document json;
    json.Parse(text);
    return PresentData::create(json);
}

TEST_F(PresentDataTest, ServedPresentsAreReadByTheirRules)
{
    struct Case {
        const char* json;
        bool accepted;
        int textType;
        bool received;
    };
    // The text type counts only as a string: the number 1 reads as 0, while "1" reads as 1. "
    // 2abc" gives 2, as the leading blank is skipped and reading stops at the first letter, and
    // "x" gives 0. The received flag must be a JSON true, so "yes" leaves it false. A coin pack
    // without an amount is still accepted.
    for (const Case& c : {
             Case {R"({"id":"a","item_pack":{"type":1,"amount":5}})", true, 0, false},
             Case {R"({"id":"a","text_type":1,"item_pack":{"type":1,"amount":5}})", true, 0, false},
             Case {R"({"id":"a","text_type":"1","item_pack":{"type":1,"amount":5}})", true, 1, false},
             Case {R"({"id":"a","text_type":" 2abc","item_pack":{"type":2,"category":3},"received":true})", true, 2,
                   true},
             Case {R"({"id":"a","text_type":"x","item_pack":{"type":1},"received":"yes"})", true, 0, false},
             Case {R"({"id":"a"})", false, 0, false},
             Case {R"({"id":"a","item_pack":[1]})", false, 0, false},
             Case {R"({"id":7,"item_pack":{"type":1,"amount":5}})", false, 0, false},
             // A present whose item has no known kind gives nothing and is left out.
             Case {R"({"id":"a","item_pack":{"type":9,"amount":5}})", false, 0, false},
             Case {R"(["a"])", false, 0, false},
         }) {
        const PresentData* present = readServed(c.json);
        if (!c.accepted) {
            EXPECT_EQ(present, nullptr) << c.json;
            continue;
        }
        ASSERT_NE(present, nullptr) << c.json;
        EXPECT_EQ(present->getPresentId(), "a");
        EXPECT_EQ(present->getTextType(), c.textType) << c.json;
        EXPECT_EQ(present->isReceived(), c.received) << c.json;
        ASSERT_NE(present->getItemPack(), nullptr);
    }
}

TEST_F(PresentDataTest, StoredFormIsExactAndReadsBackEqual)
{
    PresentData* present = readServed(R"({"id":"gift \"1\"","text_type":"2","item_pack":{"type":2,"category":7}})");
    ASSERT_NE(present, nullptr);
    present->setReceived(true);
    const picojson::value stored(present->toJson());
    // The text type is written as the string "2", since a number would read back as 0. Keys come
    // out sorted, and the quotes in the id are escaped again.
    EXPECT_EQ(stored.serialize(),
              R"({"id":"gift \"1\"","item_pack":{"category":7,"type":2},"received":true,"text_type":"2"})");

    // This create takes a picojson value, the form of the saved data, where readServed passes a
    // rapidjson one.
    const PresentData* again = PresentData::create(stored);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(picojson::value(again->toJson()).serialize(), stored.serialize());
    EXPECT_EQ(PresentData::create(picojson::value("not an object")), nullptr);
}

TEST_F(PresentDataTest, TextFollowsTheTextType)
{
    useEnglishTexts("PRESENT_TEXT_ID_untold=\"own %d\"\n"
                    "PRESENT_TEXT_EVENT_RANKING=\"ranking\"\n"
                    "PRESENT_TEXT_OPERATION=\"operation\"\n");

    struct Case {
        const char* textType;
        std::string text;
    };
    // Type 0 looks up the text made for the id "untold" and puts the amount 10 in place of %d.
    // Types 1 and 2 have one fixed text each, and an unknown type such as 3 gives an empty text.
    for (const Case& c : {Case {"0", "own 10"}, Case {"1", "ranking"}, Case {"2", "operation"}, Case {"3", ""}}) {
        const std::string json =
            std::string(R"({"id":"untold","item_pack":{"type":1,"amount":10},"text_type":")") + c.textType + "\"}";
        const PresentData* present = readServed(json.c_str());
        ASSERT_NE(present, nullptr);
        EXPECT_EQ(present->getPresentText(), c.text) << c.textType;
    }
}

TEST_F(PresentDataTest, CoinAmountFillsTheTemplateOfItsOwnText)
{
    useEnglishTexts("PRESENT_TEXT_ID_gift=\"%d coins for you\"\n"
                    "PRESENT_TEXT_ID_pen=\"A pen for %d\"\n"
                    "PRESENT_TEXT_ID_odd=\"%s coins\"\n");

    struct Case {
        const char* json;
        std::string text;
    };
    // Only a coin pack's amount is filled in, and only for %d: the pen's template keeps its %d,
    // and a template with %s comes back unchanged instead of having a number formatted as a
    // string.
    for (const Case& c : {Case {R"({"id":"gift","item_pack":{"type":1,"amount":10}})", "10 coins for you"},
                          Case {R"({"id":"pen","item_pack":{"type":2,"category":4}})", "A pen for %d"},
                          Case {R"({"id":"odd","item_pack":{"type":1,"amount":10}})", "%s coins"}}) {
        const PresentData* present = readServed(c.json);
        ASSERT_NE(present, nullptr);
        EXPECT_EQ(present->getPresentText(), c.text) << c.json;
    }
}

TEST_F(PresentDataTest, DataFileEntriesAreFoundById)
{
    const PresentData* welcome = PresentData::createFromDataFile("welcome");
    ASSERT_NE(welcome, nullptr);
    ASSERT_EQ(welcome->getItemPack()->getType(), item::pack::COIN);
    // Any positive amount will do, so the figure in the data file can change without touching this
    // test.
    EXPECT_GT(static_cast<const ItemPackCoin*>(welcome->getItemPack())->getAmount(), 0);

    const PresentData* pen = PresentData::createFromDataFile("operation_crayon");
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->getItemPack()->getType(), item::pack::PEN);
    EXPECT_EQ(pen->getTextType(), PresentData::TEXT_OPERATION);

    EXPECT_EQ(PresentData::createFromDataFile("no such present"), nullptr);
    // With the search path moved to the writable folder the data file is out of reach, and even
    // "welcome", found a moment ago, must give null.
    files()->setSearchPaths({writableDir});
    EXPECT_EQ(PresentData::createFromDataFile("welcome"), nullptr);
}

} // namespace
